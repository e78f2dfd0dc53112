// The board view's colours, one column per colour scheme (0 "blue", 1 "pink", 2 "3x3w"), as
// 0x00BBGGRR values.
#pragma once

#include <cstdint>

#include <wx/colour.h>

namespace view_colors {

constexpr uint32_t BACKGROUND[3] = {0xFFF0F0, 0xE6E6FF, 0xFFFFFF};
// Box separators, on screen and on paper.
constexpr uint32_t SEPARATOR[3] = {0xC8C8C8, 0xC8C8FF, 0x000000};
constexpr uint32_t BAND[3] = {0xF0D2D2, 0xBEBEF0, 0xF0D2D2};
// Board figures, palette, property lines and the printed givens.
constexpr uint32_t FIGURE[3] = {0x802020, 0x404080, 0x824650};
constexpr uint32_t HIGHLIGHT[3] = {0x4080FF, 0xFF0000, 0x4080FF};

constexpr uint32_t TINTED_BOX = 0xFFE1E1;   // the five tinted boxes of scheme 2
constexpr uint32_t DIMMED = 0xF0F0F0;       // palette and caption while the eye catcher is off
constexpr uint32_t MARKED_BACK = 0xC8FFFF;  // marked figures and the empty squares on paper
// Figures that repeat in a unit while conflicts are shown: the cell windows' red.
constexpr uint32_t CONFLICT = 0x0000FF;

inline wxColour ToColour(uint32_t clr) {
    return wxColour(clr & 0xFF, (clr >> 8) & 0xFF, (clr >> 16) & 0xFF);
}

// The scheme index made safe for the tables.
inline int Scheme(int nScheme) {
    return nScheme >= 0 && nScheme <= 2 ? nScheme : 2;
}

}  // namespace view_colors
