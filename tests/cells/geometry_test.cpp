// The cell window's geometry: candidate flows, the digit rectangle, the tile's parts, hit tests.
#include <gtest/gtest.h>

#include <vector>

#include "cells/shield_geometry.h"

namespace {

// The two flag arrays the layout takes, indexed by digit. Digits are enabled unless listed as
// disabled, whether they are possible or not; index 0 stays false in both.
struct CFlags {
    bool abPossible[10] = {};
    bool abEnabled[10] = {};
    CFlags(const std::vector<int>& aPossible, const std::vector<int>& aDisabled) {
        for (int d = 1; d <= 9; ++d) abEnabled[d] = true;
        for (int d : aPossible) abPossible[d] = true;
        for (int d : aDisabled) abEnabled[d] = false;
    }
};

// One edge of the chosen rectangles in the order of aDigits, so that a whole flow can be compared
// with a plain list of numbers.
std::vector<int> Lefts(const CRect arc[10], const std::vector<int>& aDigits) {
    std::vector<int> a;
    for (int d : aDigits) a.push_back(arc[d].left);
    return a;
}
std::vector<int> Tops(const CRect arc[10], const std::vector<int>& aDigits) {
    std::vector<int> a;
    for (int d : aDigits) a.push_back(arc[d].top);
    return a;
}

const std::vector<int> ALL{1, 2, 3, 4, 5, 6, 7, 8, 9};

// Two widths on either side of a change in the row length. At 50 a fifth candidate would span 42
// to 52 and leave the cell, so it wraps; at 48 the cells are 9 wide, the fifth spans 38 to 47 and
// still fits.
TEST(CandidateLayout, RowsOfWidth50And48) {
    const struct {
        int nWidth;
        std::vector<int> anLeft;
        std::vector<int> anTop;
    } aCases[] = {
        // cw 10, ch 12: four per row.
        {50, {2, 12, 22, 32, 2, 12, 22, 32, 2}, {2, 2, 2, 2, 14, 14, 14, 14, 26}},
        // cw 9, ch 12: five per row.
        {48, {2, 11, 20, 29, 38, 2, 11, 20, 29}, {2, 2, 2, 2, 2, 14, 14, 14, 14}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nWidth);
        CFlags flags(ALL, {});
        CRect arc[10];
        LayoutCandidateRects(c.nWidth, c.nWidth, false, flags.abPossible, flags.abEnabled, arc);
        EXPECT_EQ(c.anLeft, Lefts(arc, ALL));
        EXPECT_EQ(c.anTop, Tops(arc, ALL));
        for (int d : ALL) {
            EXPECT_EQ(c.nWidth / 5, arc[d].Width());
            EXPECT_EQ(c.nWidth / 4, arc[d].Height());
        }
    }
}

TEST(CandidateLayout, DisabledCandidatesSinkToTheBottom) {
    // Candidate 9 disabled: alone in the bottom flow at H - ch - 2.
    CFlags flags(ALL, {9});
    // With height 50 and candidate height 12 the bottom row starts at 50 - 12 - 2 = 36. The
    // enabled eight keep the places they have when all nine are enabled.
    CRect arc[10];
    LayoutCandidateRects(50, 50, false, flags.abPossible, flags.abEnabled, arc);
    EXPECT_EQ((CRect{2, 36, 12, 48}), arc[9]);
    EXPECT_EQ((std::vector<int>{2, 2, 2, 2, 14, 14, 14, 14}), Tops(arc, {1, 2, 3, 4, 5, 6, 7, 8}));

    // Five disabled: the bottom flow wraps upwards.
    CFlags five(ALL, {1, 3, 5, 7, 9});
    // The fifth disabled candidate no longer fits beside the other four and goes one row up, to 36
    // - 12 = 24. The enabled 2, 4, 6 and 8 close up in the top row as if the others were not
    // there.
    LayoutCandidateRects(50, 50, false, five.abPossible, five.abEnabled, arc);
    EXPECT_EQ((std::vector<int>{2, 12, 22, 32, 2}), Lefts(arc, {1, 3, 5, 7, 9}));
    EXPECT_EQ((std::vector<int>{36, 36, 36, 36, 24}), Tops(arc, {1, 3, 5, 7, 9}));
    EXPECT_EQ((std::vector<int>{2, 12, 22, 32}), Lefts(arc, {2, 4, 6, 8}));
    EXPECT_EQ((std::vector<int>{2, 2, 2, 2}), Tops(arc, {2, 4, 6, 8}));
}

TEST(CandidateLayout, ImpossibleCandidatesAreZeroAndTakeNoPlace) {
    CFlags flags({2, 5, 9}, {});
    CRect arc[10];
    // Filled with a value the layout would not produce, so the checks below tell a rectangle set
    // to zero from one that was not touched.
    for (CRect& rc : arc) rc = CRect{7, 7, 9, 9};
    LayoutCandidateRects(50, 50, false, flags.abPossible, flags.abEnabled, arc);
    for (int d : {1, 3, 4, 6, 7, 8}) EXPECT_EQ(CRect{}, arc[d]) << d;
    EXPECT_EQ((std::vector<int>{2, 12, 22}), Lefts(arc, {2, 5, 9}));
    EXPECT_EQ((CRect{7, 7, 9, 9}), arc[0]) << "index 0 carries no meaning and is left alone";
}

TEST(CandidateLayout, PressedMovesEachRectangleNotTheFlow) {
    CFlags flags(ALL, {9});
    CRect arcUp[10], arcDown[10];
    LayoutCandidateRects(50, 50, false, flags.abPossible, flags.abEnabled, arcUp);
    LayoutCandidateRects(50, 50, true, flags.abPossible, flags.abEnabled, arcDown);
    // Candidate 1 goes from {2, 2, 12, 14} to {3, 3, 13, 15}, and the disabled 9 in the bottom
    // flow moves by the same single pixel.
    for (int d : ALL) EXPECT_EQ(arcUp[d].Offset(1, 1), arcDown[d]) << d;
}

TEST(CellGeometry, DigitInnerAndMarkRectangles) {
    // For width 50 the margins are 15 at the sides and 5 above and below, which leaves a digit 20
    // wide and 40 high; pressing shifts the whole rectangle by one pixel.
    EXPECT_EQ((CRect{15, 5, 35, 45}), DigitRectOf(50, 50, false));
    EXPECT_EQ((CRect{16, 6, 36, 46}), DigitRectOf(50, 50, true));
    // 48 does not divide evenly: its margins are 14 and 4, three tenths and one tenth of the width
    // rounded down.
    EXPECT_EQ((CRect{14, 4, 34, 44}), DigitRectOf(48, 48, false));
    // Margins come from the width alone.
    EXPECT_EQ((CRect{15, 5, 35, 55}), DigitRectOf(50, 60, false));
    // Left is a tenth of the width, top a quarter, and right and bottom stop 3 pixels short of the
    // edge: 5, 12 and 47 for 50, and 4, 12 and 45 for 48.
    EXPECT_EQ((CRect{5, 12, 47, 47}), InnerRectOf(50, 50));
    EXPECT_EQ((CRect{4, 12, 45, 45}), InnerRectOf(48, 48));
    EXPECT_EQ((CRect{25, 25, 47, 47}), ColorMarkRectOf(50, 50, false));
    EXPECT_EQ((CRect{26, 26, 48, 48}), ColorMarkRectOf(50, 50, true));
}

// Left and top edges belong to a rectangle, right and bottom edges do not. Candidate 1 covers x 2
// to 11 and y 2 to 13, so x = 12 is already candidate 2, and x = 42, just past candidate 4, hits
// nothing. A disabled candidate is still named as the digit, but does not count as an enabled
// find.
TEST(CellGeometry, HitTestsFindTheLastRectangleAndTheEnabledOnes) {
    CFlags flags(ALL, {6});
    CRect arc[10];
    LayoutCandidateRects(50, 50, false, flags.abPossible, flags.abEnabled, arc);
    const struct {
        int x, y;
        int nDigit;
        bool bEnabled;
    } aCases[] = {
        {2, 2, 1, true},     // top-left corner belongs to the rectangle
        {11, 13, 1, true},   // last pixel inside
        {12, 2, 2, true},    // the right edge belongs to the neighbour
        {42, 2, 0, false},   // right of the fourth candidate
        {2, 37, 6, false},   // disabled 6 at the bottom
        {49, 49, 0, false},  // bottom-right corner
        {-1, 5, 0, false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const CCandidateHit hit = HitCandidates(arc, flags.abEnabled, c.x, c.y);
        EXPECT_EQ(c.nDigit, hit.nDigit);
        EXPECT_EQ(c.bEnabled, hit.bEnabledFound);
    }
    // Overlapping rectangles: the later digit wins, the capture goes to any enabled one.
    arc[3] = arc[1];
    // Digits 1 and 3 now share a rectangle and only 1 is enabled. The point (3, 3) reports digit 3
    // as the later one, while the enabled find comes from 1, so the two results can stem from
    // different candidates.
    const bool abEnabled[10] = {false, true, true, false, true, true, true, true, true, true};
    const CCandidateHit hit = HitCandidates(arc, abEnabled, 3, 3);
    EXPECT_EQ(3, hit.nDigit);
    EXPECT_TRUE(hit.bEnabledFound);
}

}  // namespace
