// The colours of a hint against what they lie on, as contrast ratios (the luminance of sRGB,
// (L1 + 0.05) / (L2 + 0.05)), in every colour scheme: the plain candidates, each role's digit and
// the strike at least 3:1 against every cell background a hint can give them, each role's digit
// 4.5:1 against its own chip; the chains' branch colours; and the role chips, the strike's chip and the two kinds of unit
// told apart by colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "cells/hint_overlay.h"
#include "cells/shield_colors.h"

namespace {

double Linear(uint32_t nChannel) {
    const double c = nChannel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// 0x00BBGGRR, as the tables hold them.
double Luminance(uint32_t clr) {
    return 0.2126 * Linear(clr & 0xFF) + 0.7152 * Linear((clr >> 8) & 0xFF) + 0.0722 * Linear((clr >> 16) & 0xFF);
}

double Contrast(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The largest difference of one channel: colours that differ in hue, not only in lightness.
int ChannelDistance(uint32_t a, uint32_t b) {
    int n = 0;
    for (int nShift = 0; nShift < 24; nShift += 8)
        n = std::max(n, std::abs(static_cast<int>((a >> nShift) & 0xFF) - static_cast<int>((b >> nShift) & 0xFF)));
    return n;
}

// Every background an empty cell's candidates can lie on while a hint is shown: the tile and its
// inner rectangle, in and out of the bands, and in a base or a cover unit.
std::vector<uint32_t> CellBackgrounds(int nScheme) {
    const CShieldSchemeColors& colors = ShieldColors(nScheme);
    return {colors.clrBack,      colors.clrBackHighlight,   colors.clrInner,          colors.clrInnerHighlight,
            CLR_HINT_UNIT_BACK, CLR_HINT_UNIT_INNER, CLR_HINT_COVER_BACK, CLR_HINT_COVER_INNER};
}

const uint8_t ROLES[] = {HINT_CAND_FIRST, HINT_CAND_SECOND, HINT_CAND_PIVOT};

TEST(HintContrast, CandidatesRolesAndStrikeStandOutOfEveryCellBackground) {
    for (int nScheme = 0; nScheme < COLOR_SCHEMES; ++nScheme)
        for (uint32_t clrBack : CellBackgrounds(nScheme)) {
            EXPECT_GE(Contrast(ShieldColors(nScheme).clrFigure, clrBack), 3.0) << nScheme << " " << std::hex << clrBack;
            EXPECT_GE(Contrast(CLR_HINT_STRIKE, clrBack), 3.0) << nScheme << " " << std::hex << clrBack;
            for (uint8_t nRole : ROLES)
                EXPECT_GE(Contrast(HintDigitColor(nRole), clrBack), 3.0) << nScheme << " role " << int(nRole);
        }
}

TEST(HintContrast, TheStrikeStandsOutOfTheCandidatesAndEachDigitOfItsChip) {
    for (int nScheme = 0; nScheme < COLOR_SCHEMES; ++nScheme)
        EXPECT_GE(Contrast(CLR_HINT_STRIKE, ShieldColors(nScheme).clrFigure), 3.0) << nScheme;
    EXPECT_GE(Contrast(CLR_HINT_STRIKE, HintChipColor(HINT_CAND_STRUCK)), 4.5);
    for (uint8_t nRole : ROLES) EXPECT_GE(Contrast(HintDigitColor(nRole), HintChipColor(nRole)), 4.5) << int(nRole);
}

// A chain's lines and node badges in its branch's colour: each stands out of every cell background
// and chip it can cross, carries its white number at 4.5:1, and the branches differ in hue.
TEST(HintContrast, BranchColoursStandOutAndDiffer) {
    std::vector<uint32_t> aUnder = {HintChipColor(HINT_CAND_FIRST), HintChipColor(HINT_CAND_SECOND),
                                    HintChipColor(HINT_CAND_PIVOT), HintChipColor(HINT_CAND_STRUCK), CLR_HINT_TILE};
    for (int nScheme = 0; nScheme < COLOR_SCHEMES; ++nScheme)
        for (uint32_t clr : CellBackgrounds(nScheme)) aUnder.push_back(clr);
    for (int i = 0; i < HINT_BRANCH_COLOURS; ++i) {
        for (uint32_t clrUnder : aUnder)
            EXPECT_GE(Contrast(HintBranchColor(i), clrUnder), 3.0) << HintBranchColorName(i) << " " << std::hex << clrUnder;
        EXPECT_GE(Contrast(HintBranchColor(i), 0xFFFFFF), 4.5) << HintBranchColorName(i);
        for (int j = i + 1; j < HINT_BRANCH_COLOURS; ++j)
            EXPECT_GE(ChannelDistance(HintBranchColor(i), HintBranchColor(j)), 60) << i << " " << j;
    }
}

TEST(HintContrast, RolesAndUnitsAreToldApart) {
    const uint32_t aChips[] = {HintChipColor(HINT_CAND_FIRST), HintChipColor(HINT_CAND_SECOND),
                               HintChipColor(HINT_CAND_PIVOT), HintChipColor(HINT_CAND_STRUCK), CLR_HINT_UNIT_INNER,
                               CLR_HINT_COVER_INNER, CLR_HINT_TILE};
    for (size_t i = 0; i < std::size(aChips); ++i)
        for (size_t j = i + 1; j < std::size(aChips); ++j)
            EXPECT_GE(ChannelDistance(aChips[i], aChips[j]), 40) << i << " " << j;
    EXPECT_GE(ChannelDistance(CLR_HINT_UNIT_BACK, CLR_HINT_COVER_BACK), 40);
    const uint32_t aDigits[] = {HintDigitColor(HINT_CAND_FIRST), HintDigitColor(HINT_CAND_SECOND),
                                HintDigitColor(HINT_CAND_PIVOT), CLR_HINT_STRIKE};
    for (size_t i = 0; i < std::size(aDigits); ++i)
        for (size_t j = i + 1; j < std::size(aDigits); ++j)
            EXPECT_GE(ChannelDistance(aDigits[i], aDigits[j]), 80) << i << " " << j;
}

}  // namespace
