#include "app/art.h"

#include <wx/dcmemory.h>
#include <wx/icon.h>

#include "app/command_ids.h"

namespace art {
namespace {

// A small 3 x 3 board: the program's mark until the drawn icons arrive.
wxBitmap DrawBoardMark(int nSize) {
    wxBitmap bitmap(nSize, nSize, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(wxColour(40, 40, 120), std::max(1, nSize / 16)));
    dc.SetBrush(wxBrush(wxColour(200, 220, 250)));
    dc.DrawRectangle(0, 0, nSize, nSize);
    for (int i = 1; i < 3; ++i) {
        dc.DrawLine(i * nSize / 3, 0, i * nSize / 3, nSize);
        dc.DrawLine(0, i * nSize / 3, nSize, i * nSize / 3);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// A letter on a tinted square for every toolbar command.
struct CToolLook {
    int nId;
    const char* szLetter;
    unsigned char r, g, b;
};

const CToolLook g_aLooks[] = {
    {wxID_NEW, "N", 255, 255, 255},           {wxID_OPEN, "O", 250, 230, 160},
    {wxID_SAVE, "S", 170, 200, 250},          {wxID_PRINT, "P", 220, 220, 220},
    {wxID_UNDO, "<", 255, 255, 255},          {ID_EDIT_REDO, ">", 255, 255, 255},
    {ID_CONFIGURE, "C", 200, 200, 200},       {ID_GAME_PLAY, "P", 250, 190, 190},
    {ID_GAME_AUTO, "A", 200, 240, 200},       {ID_VIEW_CANDIDATES, "c", 240, 240, 200},
    {ID_VIEW_RED_LINES, "=", 250, 200, 200},  {ID_SCHEME_BLUE, "b", 180, 210, 250},
    {ID_SCHEME_PINK, "p", 250, 200, 220},     {ID_SCHEME_3X3W, "w", 255, 255, 255},
    {ID_VIEW_EYE_CATCHER, "e", 250, 220, 170},
};

}  // namespace

wxBitmap AppIcon(int nSize) { return DrawBoardMark(nSize); }

wxIconBundle AppIcons() {
    wxIconBundle bundle;
    for (int nSize : {16, 32, 48}) {
        wxIcon icon;
        icon.CopyFromBitmap(DrawBoardMark(nSize));
        bundle.AddIcon(icon);
    }
    return bundle;
}

wxBitmap ToolBitmap(int nId) {
    wxBitmap bitmap(TOOL_WIDTH, TOOL_HEIGHT, 24);
    wxMemoryDC dc(bitmap);
    wxColour clrFace(192, 192, 192);
    const char* szLetter = "?";
    for (const CToolLook& look : g_aLooks) {
        if (look.nId != nId) continue;
        clrFace = wxColour(look.r, look.g, look.b);
        szLetter = look.szLetter;
    }
    dc.SetBackground(wxBrush(wxColour(192, 192, 192)));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(clrFace));
    dc.DrawRectangle(2, 1, TOOL_WIDTH - 4, TOOL_HEIGHT - 2);
    dc.SetFont(wxFont(wxFontInfo(8).Bold()));
    wxSize sizeText = dc.GetTextExtent(szLetter);
    dc.DrawText(szLetter, (TOOL_WIDTH - sizeText.x) / 2, (TOOL_HEIGHT - sizeText.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

}  // namespace art
