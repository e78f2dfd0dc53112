// The program's images: the application icon and the toolbar buttons (18 x 17 pixels).
#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

namespace art {

constexpr int TOOL_WIDTH = 18;
constexpr int TOOL_HEIGHT = 17;

wxBitmap AppIcon(int nSize);
wxIconBundle AppIcons();
// The button image of a toolbar command.
wxBitmap ToolBitmap(int nId);

}  // namespace art
