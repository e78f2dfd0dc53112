#include <gtest/gtest.h>

#include <cstring>

#include "engine/board.h"
#include "engine/random.h"
#include "tests/support/board_text.h"

using testing_support::BoardFromGivens;
using testing_support::GridFromText;
using testing_support::TextOf;

namespace {

const char* const UNIQUE_PUZZLE =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const char* const UNIQUE_SOLUTION =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// A full grid with the four corners of a rectangle emptied, where the corners hold a, b / b, a
// in two boxes of one band: exactly two completions.
std::string TwoSolutionPuzzle() {
    std::string str = UNIQUE_SOLUTION;
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < (r1 / 3) * 3 + 3; ++r2)
            for (int c1 = 0; c1 < 9; ++c1)
                for (int c2 = (c1 / 3) * 3 + 3; c2 < 9; ++c2)
                    if (str[r1 * 9 + c1] == str[r2 * 9 + c2] &&
                        str[r1 * 9 + c2] == str[r2 * 9 + c1]) {
                        for (int nCell : {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2})
                            str[nCell] = '.';
                        return str;
                    }
    ADD_FAILURE() << "no rectangle in the grid";
    return str;
}

struct CountCase {
    const char* szName;
    std::string strPuzzle;
    int nCap;
    int nExpected;  // -1: anything above the cap
};

TEST(Search, CountGivenSolutionsTable) {
    std::string strFull = UNIQUE_SOLUTION;
    // The solution with its first cell made equal to its second (a clash) and two far cells
    // emptied: each empty cell still has one digit free, so the clash does not stop the count.
    std::string strClash = UNIQUE_SOLUTION;
    strClash[0] = strClash[1];
    strClash[40] = strClash[80] = '.';
    std::string strDead = std::string("12345678.") + std::string(9, '.') + "........9" +
                          std::string(54, '.');  // cell 8 sees all nine digits
    const CountCase aCases[] = {
        {"unique", UNIQUE_PUZZLE, 100, 1},
        {"unique, cap 1", UNIQUE_PUZZLE, 1, 1},
        {"two solutions", TwoSolutionPuzzle(), 2, 2},
        {"two solutions, cap 100", TwoSolutionPuzzle(), 100, 2},
        {"two solutions, cap 1", TwoSolutionPuzzle(), 1, -1},
        {"no givens", std::string(81, '.'), 100, -1},
        {"full grid", strFull, 100, 1},
        {"cell without candidates", strDead, 100, 0},
        {"clashing givens still count their fillings", strClash, 5, 1},
    };
    for (const CountCase& test : aCases) {
        CBoard board = BoardFromGivens(test.strPuzzle);
        engine::Srand(1);
        int n = board.CountGivenSolutions(test.nCap);
        if (test.nExpected < 0) {
            EXPECT_GT(n, test.nCap) << test.szName;
        } else {
            EXPECT_EQ(n, test.nExpected) << test.szName;
        }
    }
}

TEST(Search, CountIgnoresThePlayersFiguresAndChangesNoArray) {
    CBoard board = BoardFromGivens(TwoSolutionPuzzle());
    for (int i = 0; i < 81; ++i)
        if (!board.m_abGiven[i]) board.m_aCells[i] = 1;  // wrong figures everywhere
    CBoard before = board;
    EXPECT_EQ(board.CountGivenSolutions(100), 2);
    EXPECT_EQ(0, std::memcmp(board.m_aCells, before.m_aCells, sizeof board.m_aCells));
    EXPECT_EQ(0, std::memcmp(board.m_aSolution, before.m_aSolution, sizeof board.m_aSolution));
}

TEST(Search, CountFromRestoresTheGridWhenCountingAll) {
    CBoard board;
    int aGrid[81], aBefore[81];
    GridFromText(TwoSolutionPuzzle(), aGrid);
    std::memcpy(aBefore, aGrid, sizeof aGrid);
    board.BuildOrder(aGrid);
    EXPECT_EQ(board.CountFrom(aGrid, 0, 100, true), 2);
    EXPECT_EQ(TextOf(aGrid), TextOf(aBefore));
    board.BuildOrder(aGrid);
    // From depth 1 the first ordered corner stays empty: the other three take a, b / b, a or
    // b, a / a, b along their row and column.
    EXPECT_EQ(board.CountFrom(aGrid, 1, 100, true), 2);
    EXPECT_EQ(TextOf(aGrid), TextOf(aBefore));
}

TEST(Search, SolveLeavesTheSolutionOrNothing) {
    CBoard board = BoardFromGivens(UNIQUE_PUZZLE);
    EXPECT_EQ(board.Solve(), 1);
    EXPECT_EQ(TextOf(board.m_aSolution), UNIQUE_SOLUTION);

    std::string strDead =
        std::string("12345678.") + std::string(9, '.') + "........9" + std::string(54, '.');
    CBoard dead = BoardFromGivens(strDead);
    EXPECT_EQ(dead.Solve(), 0);
    EXPECT_EQ(TextOf(dead.m_aSolution), TextOf(BoardFromGivens(strDead).m_aSolution));

    CBoard full = BoardFromGivens(UNIQUE_SOLUTION);
    EXPECT_EQ(full.Solve(), 1);
    EXPECT_EQ(full.m_nOrderCount, 0);
    EXPECT_EQ(TextOf(full.m_aSolution), UNIQUE_SOLUTION);
}

TEST(Search, SolveOfSeveralCompletionsLeavesOneOfThem) {
    CBoard board = BoardFromGivens(TwoSolutionPuzzle());
    EXPECT_EQ(board.Solve(), 1);
    CBoard check = BoardFromGivens(TextOf(board.m_aSolution));
    EXPECT_EQ(check.CountGivenSolutions(2), 1);
    for (int i = 0; i < 81; ++i)
        if (board.m_abGiven[i]) {
            EXPECT_EQ(board.m_aSolution[i], board.m_aCells[i]);
        }
}

TEST(Search, BuildOrderDrawsOncePerEmptyCellAndOrdersEachEmptyCellOnce) {
    CBoard board = BoardFromGivens(UNIQUE_PUZZLE);
    engine::Srand(99);
    board.BuildOrder(board.m_aSolution);
    uint64_t nAfter = engine::GetRandState();
    int nEmpty = 0;
    for (int nDigit : board.m_aSolution) nEmpty += nDigit == 0;
    ASSERT_EQ(board.m_nOrderCount, nEmpty);
    engine::Srand(99);
    engine::SkipRand(static_cast<uint64_t>(nEmpty));
    EXPECT_EQ(engine::GetRandState(), nAfter);
    bool abSeen[81] = {};
    for (int k = 0; k < board.m_nOrderCount; ++k) {
        int nCell = board.m_aOrder[k].m_nRow * 9 + board.m_aOrder[k].m_nCol;
        EXPECT_EQ(board.m_aSolution[nCell], 0);
        EXPECT_FALSE(abSeen[nCell]);
        abSeen[nCell] = true;
    }
}

TEST(Search, ConnectivityOutweighsACandidate) {
    // Cell (0,0) has three candidates and is a peer of the first four ordered cells; cell (8,8)
    // has two and none: after those four, (0,0) weighs about 1.8 and comes before (8,8) at 2.0.
    CCellWeight aWeights[81];
    for (CCellWeight& w : aWeights) w = {5.0f, false};
    aWeights[0] = {3.0f, false};
    aWeights[80] = {2.0f, false};
    CBoard board;
    for (int nCell : {1, 2, 9, 18}) {
        aWeights[nCell].m_bDone = true;
        board.LowerPeerWeights(aWeights, nCell / 9, nCell % 9);
    }
    EXPECT_LT(aWeights[0].m_fWeight, aWeights[80].m_fWeight);
    for (int i = 1; i < 80; ++i) aWeights[i].m_bDone = true;
    EXPECT_EQ(board.PickNextCell(aWeights), (CCellPos{0, 0}));
}

TEST(Search, PickNextCellTiesAndTheEnd) {
    CBoard board;
    CCellWeight aWeights[81];
    for (CCellWeight& w : aWeights) w = {0.0f, true};
    EXPECT_EQ(board.PickNextCell(aWeights), (CCellPos{-1, -1}));
    // Three tied cells: the draw modulo three picks among them in row-major order.
    for (int nCell : {7, 40, 77}) aWeights[nCell] = {1.5f, false};
    aWeights[50] = {2.5f, false};
    engine::Srand(3);
    int nDraw = engine::Rand();
    engine::Srand(3);
    const int anTies[3] = {7, 40, 77};
    int nCell = anTies[nDraw % 3];
    EXPECT_EQ(board.PickNextCell(aWeights), (CCellPos{nCell / 9, nCell % 9}));
}

TEST(Search, FillRandomMakesAValidFullGrid) {
    CBoard board;
    engine::Srand(17);
    board.BuildOrder(board.m_aSolution);
    ASSERT_EQ(board.m_nOrderCount, 81);
    ASSERT_TRUE(board.FillRandom(0));
    CBoard check = BoardFromGivens(TextOf(board.m_aSolution));
    EXPECT_EQ(check.CountGivenSolutions(2), 1);
    for (int nDigit : board.m_aSolution) EXPECT_NE(nDigit, 0);
}

}  // namespace
