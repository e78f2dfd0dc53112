// The display switches that the view and all cell windows share, and the named colours of the
// cell menu's "Color" sub-menu. Colours are 0x00BBGGRR values.
#pragma once

#include <cstdint>
#include <string>

// Candidates (pencil marks) are shown; the view starts with false.
extern bool g_bShowCandidates;
// 0 "blue", 1 "pink", 2 "3x3w"; the view starts with 2.
extern int g_nColorScheme;

struct CNamedColor {
    std::string m_strName;
    uint32_t m_clr;  // 0x00BBGGRR
};
constexpr int NAMED_COLORS = 6;
extern const CNamedColor g_aNamedColors[NAMED_COLORS];
