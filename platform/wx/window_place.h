// A top-level window's place as the window manager keeps it: the size of the window's own area,
// without the manager's frame, and a place given before the window is shown marked as the
// user's choice, which window managers keep rather than place the window themselves.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

namespace platform {

// The window's own area: what SetSize gives it before the manager has framed it.
wxSize InnerSize(const wxTopLevelWindow& window);
// Call after Move and before the window is first shown.
void MarkPlaceAsChosen(wxTopLevelWindow& window);

}  // namespace platform
