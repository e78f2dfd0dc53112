/*
 * Pins how a board works out which digits a cell can still take, using small boards built from
 * 81-character texts. The flags in m_abEnabled, indexed by row times 9 plus column and then by
 * digit, are the state that most of the candidate tests turn: a cleared flag hides its digit from
 * the filtered queries, while the unfiltered form still lists it. The remaining tests cover what
 * resetting, clearing and constructing a board change or keep, and how digit sets count and print.
 */
#include <gtest/gtest.h>

#include "engine/board.h"
#include "tests/support/board_text.h"

using testing_support::BoardFromGivens;

namespace {

// Cell (1,1) sees 1 3 4 6 9 in its box and 7 in its column: free {2,5,8}.
const char* const PUZZLE_258 =
    "13......."
    "4.6......"
    "9........"
    "........."
    ".7......."
    "........."
    "........."
    "........."
    ".........";

TEST(Candidates, DisabledFlagHidesDigitOnlyFromTheFlaggedForm) {
    CBoard board = BoardFromGivens(PUZZLE_258);
    board.m_abEnabled[1 * 9 + 1][5] = false;
    int anOut[10] = {};
    ASSERT_EQ(board.GetCandidates(board.m_aCells, 1, 1, false, anOut), 2);
    EXPECT_EQ(anOut[0], 2);
    EXPECT_EQ(anOut[1], 8);
    ASSERT_EQ(board.GetCandidates(board.m_aCells, 1, 1, true, anOut), 3);
    EXPECT_EQ((std::vector<int>{anOut[0], anOut[1], anOut[2]}), (std::vector<int>{2, 5, 8}));
    // Without an output array even the filtered form counts the disabled 5 and returns 3, where
    // the same call with an array returned 2. The two counts are not interchangeable.
    EXPECT_EQ(board.GetCandidates(board.m_aCells, 1, 1, false, nullptr), 3);
}

TEST(Candidates, FilledCellHasNoneAndLeavesOutputAlone) {
    CBoard board = BoardFromGivens(PUZZLE_258);
    // 42 is no digit, so any write to the first entry would show.
    int anOut[10] = {42, 42};
    EXPECT_EQ(board.GetCandidates(board.m_aCells, 0, 0, true, anOut), 0);
    EXPECT_EQ(board.GetCandidates(board.m_aCells, 0, 0, true, nullptr), 0);
    EXPECT_EQ(anOut[0], 42);
}

TEST(Candidates, CellWhoseUnitsHoldEveryDigitHasNone) {
    CBoard board = BoardFromGivens(
        "12345678."
        "........9"
        "........."
        "........."
        "........."
        "........."
        "........."
        "........."
        ".........");
    // Cell (0,8) sees 1..8 in its row and 9 in its column.
    EXPECT_EQ(board.GetCandidates(board.m_aCells, 0, 8, true, nullptr), 0);
    // Zero stands for a filled cell, for no candidate and for several, so a caller cannot tell
    // these cases apart by the result.
    EXPECT_EQ(board.GetSingleCandidate(0, 8), 0);
}

TEST(Candidates, SingleCandidateOnlyForExactlyOneEnabledDigit) {
    CBoard board = BoardFromGivens(
        "12345678."
        "........."
        "........."
        "........."
        "........."
        "........."
        "........."
        "........."
        ".........");
    EXPECT_EQ(board.GetSingleCandidate(0, 8), 9);
    EXPECT_EQ(board.GetSingleCandidate(0, 0), 0);  // filled
    EXPECT_EQ(board.GetSingleCandidate(4, 4), 0);  // nine candidates
    board.m_abEnabled[8][9] = false;
    EXPECT_EQ(board.GetSingleCandidate(0, 8), 0);  // its only candidate disabled
    // A cell whose other candidates are disabled counts as a single.
    for (int d = 1; d <= 8; ++d) board.m_abEnabled[40][d] = false;
    // Index 40 is cell (4,4): of its nine candidates eight are now disabled, which leaves 9.
    EXPECT_EQ(board.GetSingleCandidate(4, 4), 9);
}

TEST(Board, ResetToGivensKeepsOnlyGivensAndEnablesEverything) {
    CBoard board = BoardFromGivens(PUZZLE_258);
    // The givens are decided by their flags, not by a nonzero solution: cell 80 must come out
    // empty on the board while its solution value stays.
    board.m_aSolution[80] = 9;  // a solved-for cell that is not a given
    board.m_aCells[40] = 5;
    board.m_abEnabled[10][2] = false;
    board.ResetToGivens();
    CBoard expected = BoardFromGivens(PUZZLE_258);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(board.m_aCells[i], expected.m_aCells[i]) << i;
        for (int d = 0; d <= 9; ++d) EXPECT_TRUE(board.m_abEnabled[i][d]);
    }
    EXPECT_EQ(board.m_aSolution[80], 9);
}

TEST(Board, ClearLeavesTheOrderAlone) {
    CBoard board = BoardFromGivens(PUZZLE_258);
    // The order is built first because an order still in its initial state could look the same
    // whether Clear kept it or reset it.
    board.BuildOrder(board.m_aSolution);
    CBoard before = board;
    board.m_aAux[3] = 7;
    board.m_abEnabled[3][4] = false;
    board.Clear();
    EXPECT_EQ(board.m_nOrderCount, before.m_nOrderCount);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(board.m_aOrder[i], before.m_aOrder[i]);
        EXPECT_EQ(board.m_aCells[i], 0);
        EXPECT_EQ(board.m_aSolution[i], 0);
        EXPECT_EQ(board.m_aAux[i], 0);
        EXPECT_FALSE(board.m_abGiven[i]);
        EXPECT_TRUE(board.m_abEnabled[i][4]);
    }
}

TEST(Board, ConstructionMarksEveryOrderEntryUnused) {
    CBoard board;
    for (const CCellPos& pos : board.m_aOrder) EXPECT_EQ(pos, (CCellPos{-1, -1}));
}

TEST(DigitSet, FormatsAscendingWithCommas) {
    CDigitSet set;
    set.Reset();
    EXPECT_EQ(set.Format(), "{}");
    set.Add(7);
    set.Add(2);
    // Adding 7 again changes neither the count nor the text.
    set.Add(7);
    EXPECT_EQ(set.m_nCount, 2);
    EXPECT_EQ(set.Format(), "{2,7}");
    CDigitSet other;
    other.Reset();
    other.Add(9);
    other.Add(2);
    // The shared 2 is counted once: {2,7} with {2,9} gives three digits, not four.
    set.Unite(other);
    EXPECT_EQ(set.m_nCount, 3);
    EXPECT_EQ(set.Format(), "{2,7,9}");
}

}  // namespace
