#include "app/art.h"

#include <wx/bmpbndl.h>
#include <wx/icon.h>

#include "view/commands/command_ids.h"
#include "resources/embedded.h"
#include "resources/toolbar/toolbar_images.h"

namespace art {
namespace {

struct CToolImage {
    int nId;
    const char* szName;
};

const CToolImage g_aToolImages[] = {
    {wxID_NEW, "new"},
    {wxID_OPEN, "open"},
    {wxID_SAVE, "save"},
    {wxID_PRINT, "print"},
    {wxID_UNDO, "undo"},
    {ID_EDIT_REDO, "redo"},
    {ID_CONFIGURE, "configure"},
    {ID_GAME_PLAY, "play"},
    {ID_GAME_AUTO, "auto"},
    {ID_VIEW_CANDIDATES, "candidates"},
    {ID_VIEW_RED_LINES, "red_lines"},
    {ID_SCHEME_BLUE, "blue"},
    {ID_SCHEME_PINK, "pink"},
    {ID_SCHEME_3X3W, "box3x3"},
    {ID_VIEW_EYE_CATCHER, "eye_catcher"},
};

}  // namespace

wxBitmap AppIcon(int nSize) {
    return wxBitmapBundle::FromSVG(resources::g_szAppIconSvg, wxSize(nSize, nSize))
        .GetBitmap(wxSize(nSize, nSize));
}

wxIconBundle AppIcons() {
    wxIconBundle bundle;
    for (int nSize : {16, 32, 48, 64}) {
        wxIcon icon;
        icon.CopyFromBitmap(AppIcon(nSize));
        bundle.AddIcon(icon);
    }
    return bundle;
}

wxBitmap ToolBitmap(int nId) {
    for (const CToolImage& image : g_aToolImages)
        if (image.nId == nId) return wxBitmap(resources::ToolbarXpm(image.szName));
    return wxBitmap(TOOL_WIDTH, TOOL_HEIGHT);
}

}  // namespace art
