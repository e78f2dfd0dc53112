#include "platform/wx/window_place.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace platform {

wxSize InnerSize(const wxTopLevelWindow& window) {
    GtkWidget* pWidget = window.GetHandle();
    if (!pWidget || !GTK_IS_WINDOW(pWidget)) return window.GetSize();
    int nWidth = 0, nHeight = 0;
    gtk_window_get_size(GTK_WINDOW(pWidget), &nWidth, &nHeight);
    return wxSize(nWidth, nHeight);
}

void MarkPlaceAsChosen(wxTopLevelWindow& window) {
    GtkWidget* pWidget = window.GetHandle();
    if (!pWidget || !GTK_IS_WINDOW(pWidget)) return;
    // Only the flag: GTK keeps the size hints it computes from the window's contents.
    GdkGeometry geometry{};
    gtk_window_set_geometry_hints(GTK_WINDOW(pWidget), nullptr, &geometry, GDK_HINT_USER_POS);
}

}  // namespace platform
