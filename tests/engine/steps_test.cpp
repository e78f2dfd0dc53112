#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "platform/fakes/recording_services.h"
#include "tests/support/board_text.h"
#include "tests/support/shaped_boards.h"

using test_support::CShapedStep;
using test_support::Disable;
using test_support::SHAPED_STEPS;
using testing_support::BoardFromGivens;

namespace {

// The texts that running one step in STEP_SHOW mode puts in message boxes.
std::vector<std::string> ShowTexts(CBoard& board, const std::function<bool(CBoard&, int)>& step) {
    platform::fakes::CFakePlatform fakes;
    step(board, STEP_SHOW);
    for (const auto& box : fakes.messageBox.shown) EXPECT_EQ(box.nHelpContext, 64u);
    return fakes.messageBox.Texts();
}

TEST(Steps, HiddenSingleTakesTheLargestDigit) {
    // Row 0: digit 4 only at column 2, digit 7 only at column 6.
    CBoard board = SHAPED_STEPS[test_support::HIDDEN_SINGLES_IN_ROW].Board();
    EXPECT_EQ(board.FindHiddenSingle(0, 0, 1, 9, STEP_TEST), 7);
    EXPECT_EQ(board.m_aCells[6], 0) << "test mode writes nothing";
    EXPECT_EQ(board.FindHiddenSingle(0, 0, 1, 9, STEP_APPLY), 7);
    EXPECT_EQ(board.m_aCells[6], 7);
    EXPECT_EQ(board.FindHiddenSingle(0, 0, 1, 9, STEP_APPLY), 4);
    EXPECT_EQ(board.m_aCells[2], 4);
}

TEST(Steps, FullBoardHasNoStepAndNoHint) {
    CBoard board = BoardFromGivens(
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    for (int nStep = 1; nStep <= 12; ++nStep) EXPECT_FALSE(board.RunStep(nStep, STEP_APPLY));
    EXPECT_EQ(board.ApplyEasiestStep(), 0);
    platform::fakes::CFakePlatform fakes;
    EXPECT_FALSE(board.GiveHint(STEP_SHOW));
    ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
    EXPECT_EQ(fakes.messageBox.shown[0].strText, "Sorry, no hints aviable!");
    EXPECT_EQ(fakes.messageBox.shown[0].nHelpContext, 0u);
}

TEST(Steps, DisabledCandidatesMakeANakedSingle) {
    // Cell (1,1) has {2,5,8} from the givens; with 2 and 8 switched off only 5 is left.
    const CShapedStep& shaped = SHAPED_STEPS[test_support::NAKED_SINGLE];
    CBoard board = shaped.Board();
    EXPECT_EQ(ShowTexts(board, &CBoard::FindNakedSingle), std::vector<std::string>{shaped.szText});
    EXPECT_TRUE(board.FindNakedSingle(STEP_APPLY));
    EXPECT_EQ(board.m_aCells[1 * 9 + 1], 5);
}

// One elimination step on a shaped board: its message and the one flag it clears.
struct EliminationCase {
    const char* szName;
    std::function<void(CBoard&)> shape;
    std::function<bool(CBoard&, int)> step;
    int nStep;  // what ApplyEasiestStep takes first: its number, or an easier step's
    std::string strText;
    int nCell, nDigit;  // the flag cleared by STEP_APPLY
};

// A case of the table from a shared shaped board, whose first find is the step's own.
EliminationCase Shaped(test_support::EShapedBoard eBoard,
                       std::function<bool(CBoard&, int)> step) {
    const CShapedStep& shaped = SHAPED_STEPS[eBoard];
    return {shaped.szName, shaped.shape, std::move(step), shaped.nStep, shaped.szText,
            shaped.nCell,  shaped.nDigit};
}

TEST(Steps, EliminationTable) {
    const EliminationCase aCases[] = {
        Shaped(test_support::LINE_BOX_ON_A_ROW,
               [](CBoard& b, int m) { return b.FindLineBox(true, m); }),
        Shaped(test_support::LINE_BOX_ON_A_COLUMN,
               [](CBoard& b, int m) { return b.FindLineBox(false, m); }),
        Shaped(test_support::BOX_LINE_ON_A_ROW,
               [](CBoard& b, int m) { return b.FindBoxLineAll(m); }),
        Shaped(test_support::BOX_LINE_ON_A_COLUMN,
               [](CBoard& b, int m) { return b.FindBoxLine(0, 0, 3, m); }),
        {"box-line: one cell of the box holds the digit, the row is tried first",
         [](CBoard& b) {
             for (int r = 6; r < 9; ++r)
                 for (int c = 6; c < 9; ++c)
                     if (r != 7 || c != 8) Disable(b, r, c, {9});
             for (int c = 0; c < 5; ++c) Disable(b, 7, c, {9});
         },
         [](CBoard& b, int m) { return b.FindBoxLine(6, 6, 3, m); }, 2,  // a hidden single too
         "In block (3,3), all 9-digits belong to the same row", 7 * 9 + 5, 9},
        {"covered pair in the first row: {3,8} {3,8} {1,3}",
         [](CBoard& b) {
             const int anGiven[] = {2, 4, 5, 6, 7, 9};
             for (int c = 3; c < 9; ++c) b.m_aCells[c] = b.m_aSolution[c] = anGiven[c - 3];
             for (int c = 3; c < 9; ++c) b.m_abGiven[c] = true;
             Disable(b, 0, 0, {1});
             Disable(b, 0, 1, {1});
         },
         [](CBoard& b, int m) { return b.FindSubsetInLines(2, m); }, 3,  // 1 is a hidden single
         "In a certain region, 2 cells are covered by {3,8}. Do some disabling", 2, 3},
    };
    for (const EliminationCase& test : aCases) {
        CBoard board;
        test.shape(board);
        CBoard before = board;
        EXPECT_TRUE(test.step(board, STEP_TEST)) << test.szName;
        std::vector<std::string> texts = ShowTexts(board, test.step);
        EXPECT_EQ(texts, std::vector<std::string>{test.strText}) << test.szName;
        EXPECT_EQ(0, std::memcmp(&board, &before, sizeof board))
            << test.szName << ": show changed the board";
        ASSERT_TRUE(test.step(board, STEP_APPLY)) << test.szName;
        int nCleared = 0;
        for (int i = 0; i < 81; ++i)
            for (int d = 1; d <= 9; ++d)
                if (board.m_abEnabled[i][d] != before.m_abEnabled[i][d]) {
                    ++nCleared;
                    EXPECT_EQ(d, test.nDigit) << test.szName;
                    EXPECT_EQ(i, test.nCell) << test.szName;
                }
        EXPECT_EQ(nCleared, 1) << test.szName;
        CBoard easiest = before;
        EXPECT_EQ(easiest.ApplyEasiestStep(), test.nStep) << test.szName;
    }
}

TEST(Steps, BoxLineWithOneCellTriesTheRowOnly) {
    // The only 9 of the bottom-right box is at (7,8); row 7 has no other 9 but column 8 has.
    CBoard board;
    for (int r = 6; r < 9; ++r)
        for (int c = 6; c < 9; ++c)
            if (r != 7 || c != 8) Disable(board, r, c, {9});
    for (int c = 0; c < 8; ++c) Disable(board, 7, c, {9});
    EXPECT_FALSE(board.FindBoxLine(6, 6, 3, STEP_TEST));
}

TEST(Steps, CellsWithMoreThanNCandidatesTakeNoPart) {
    // Row 0 leaves {1,3,8} free in three cells: as a triple they cover everything and nothing
    // is left to clear; no pair exists since every cell has three candidates.
    CBoard board;
    const int anGiven[] = {2, 4, 5, 6, 7, 9};
    for (int c = 3; c < 9; ++c) board.m_aCells[c] = anGiven[c - 3];
    EXPECT_FALSE(board.FindSubsetInRect(2, 0, 0, 1, 9, STEP_TEST));
    EXPECT_FALSE(board.FindSubsetInRect(3, 0, 0, 1, 9, STEP_TEST));
}

}  // namespace
