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
constexpr uint32_t CLR_HINT_TILE = 0x8CFAFF;  // 255, 250, 140, apart from the units' colours

// A hint's pattern, written into the cell by the view: its candidates in three colours by role,
// a chip behind the digit and the digit darker (azure for the defining candidates and a chain's
// true nodes, violet for fins, pincers, a pattern's other end and a chain's false nodes, teal
// for a wing's pivot); the units it lives in, base units in mint and cover units in peach; what
// it eliminates on a rose chip, its digit and stroke in black. Each digit stands out of every
// cell background of every scheme and of its chip (tests/cells/hint_contrast_test.cpp measures
// it), and the chips differ in hue from each other and from the schemes' bands and marks.
enum : uint8_t {
    HINT_CAND_NONE = 0,
    HINT_CAND_FIRST = 1,
    HINT_CAND_SECOND = 2,
    HINT_CAND_STRUCK = 3,
    HINT_CAND_PIVOT = 4,
};
constexpr uint32_t CLR_HINT_FIRST_CHIP = 0xFFBE8C;    // 140, 190, 255
constexpr uint32_t CLR_HINT_FIRST_DIGIT = 0xAA3C00;   // 0, 60, 170
constexpr uint32_t CLR_HINT_SECOND_CHIP = 0xFFAAD2;   // 210, 170, 255
constexpr uint32_t CLR_HINT_SECOND_DIGIT = 0xA0006E;  // 110, 0, 160
constexpr uint32_t CLR_HINT_PIVOT_CHIP = 0xC8E178;    // 120, 225, 200
constexpr uint32_t CLR_HINT_PIVOT_DIGIT = 0x4B5A00;   // 0, 90, 75
constexpr uint32_t CLR_HINT_STRUCK_CHIP = 0xBEAAFF;   // 255, 170, 190
// Black: the candidates of every scheme are a middle blue or red, which a red stroke would not
// cross visibly in the pink scheme.
constexpr uint32_t CLR_HINT_STRIKE = 0x000000;
constexpr uint32_t CLR_HINT_UNIT_BACK = 0xC8EBBE;     // 190, 235, 200
constexpr uint32_t CLR_HINT_UNIT_INNER = 0xE4F8E1;    // 225, 248, 228
constexpr uint32_t CLR_HINT_COVER_BACK = 0x96C8FF;    // 255, 200, 150
constexpr uint32_t CLR_HINT_COVER_INNER = 0xB4D7FF;   // 255, 215, 180

inline uint32_t HintChipColor(uint8_t nRole) {
    switch (nRole) {
        case HINT_CAND_FIRST: return CLR_HINT_FIRST_CHIP;
        case HINT_CAND_SECOND: return CLR_HINT_SECOND_CHIP;
        case HINT_CAND_PIVOT: return CLR_HINT_PIVOT_CHIP;
        default: return CLR_HINT_STRUCK_CHIP;
    }
}

inline uint32_t HintDigitColor(uint8_t nRole) {
    switch (nRole) {
        case HINT_CAND_FIRST: return CLR_HINT_FIRST_DIGIT;
        case HINT_CAND_SECOND: return CLR_HINT_SECOND_DIGIT;
        case HINT_CAND_PIVOT: return CLR_HINT_PIVOT_DIGIT;
        default: return CLR_HINT_STRIKE;
    }
}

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
