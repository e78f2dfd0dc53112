// The cell window's colours, one column per colour scheme (g_nColorScheme), as 0x00BBGGRR.
#pragma once

#include <cstdint>

struct CShieldSchemeColors {
    uint32_t clrBack;            // background, outside the bands
    uint32_t clrBackHighlight;   // background, inside the view's bands
    uint32_t clrInner;           // inner rectangle of a raised cell
    uint32_t clrInnerHighlight;  // the same inside the bands
    uint32_t clrShadow;          // right and bottom edges of a raised cell
    uint32_t clrFigure;          // the figure and the enabled candidates
    uint32_t clrHover;           // the hovered figure or candidate
};

constexpr int COLOR_SCHEMES = 3;
inline constexpr CShieldSchemeColors g_aShieldColors[COLOR_SCHEMES] = {
    // 0 "blue"
    {0xEBEBE1, 0xD7E1DC, 0xEBE6D2, 0xE1DCC8, 0xA5A58C, 0xBF6060, 0x4080FF},
    // 1 "pink"
    {0xDCE1F5, 0xD2D7E1, 0xD2D2E6, 0xC8C8DC, 0x8CA509, 0x4040C8, 0xFF0000},
    // 2 "3x3w"
    {0xEEEEEE, 0xDCE6E6, 0xFAFAFA, 0xF0F0F0, 0xA5A58C, 0xC84650, 0x4080FF},
};

constexpr uint32_t CLR_CAND_DISABLED = 0xC8C8C8;
constexpr uint32_t CLR_HOVER_BACK = 0xC8FFFF;
constexpr uint32_t CLR_EDGE_LIGHT = 0xFFFFFF;  // the white stock pen
// A figure that repeats in its unit: a pure red, unlike every scheme's figure colour.
constexpr uint32_t CLR_CONFLICT = 0x0000FF;
// The tile of the cell a hint names.
constexpr uint32_t CLR_HINT_TILE = 0xC8FFFF;

// The scheme's column; an out-of-range scheme falls back to "3x3w" rather than reading past the
// table.
inline const CShieldSchemeColors& ShieldColors(int nScheme) {
    return g_aShieldColors[nScheme >= 0 && nScheme < COLOR_SCHEMES ? nScheme : 2];
}

// The keyboard cursor's frame: the scheme's highlight, which stands out against every tile and
// figure of its scheme (black got lost among the separators of "3x3w").
inline uint32_t FocusFrameColor(int nScheme) {
    return ShieldColors(nScheme).clrHover;
}

constexpr uint8_t RedOf(uint32_t clr) {
    return clr & 0xFF;
}
constexpr uint8_t GreenOf(uint32_t clr) {
    return (clr >> 8) & 0xFF;
}
constexpr uint8_t BlueOf(uint32_t clr) {
    return (clr >> 16) & 0xFF;
}
