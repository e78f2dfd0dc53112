// The toolbar's pictures, 18 x 17 pixels, as XPM data that wxBitmap takes directly.
#pragma once

namespace resources {

// By name: "new", "open", "save", "print", "undo", "redo", "configure", "play", "auto",
// "candidates", "red_lines", "blue", "pink", "box3x3" (the 3x3 boxes) and "eye_catcher".
// Null for an unknown name.
const char* const* ToolbarXpm(const char* szName);

}  // namespace resources
