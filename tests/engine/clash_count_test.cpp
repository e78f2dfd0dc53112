// Counting completions of grids whose givens clash. Such a grid is counted as the ways to fill
// its empty cells with digits that differ from every other cell of their row, column and box;
// the literal engine is the reference wherever it finishes. A count that hangs shows here as the
// test program running past its time limit.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "engine/board.h"
#include "engine/exact_counter.h"
#include "engine/random.h"
#include "tests/reference/literal_board.h"
#include "tests/support/board_text.h"

using reference::CLiteralBoard;
using testing_support::BoardFromGivens;
using testing_support::GridFromText;

namespace {

const char* const FULL_GRID =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::string Empty() {
    return std::string(81, '.');
}
std::string With(std::string str, std::initializer_list<std::pair<int, char>> aEdits) {
    for (auto [nCell, ch] : aEdits) str[nCell] = ch;
    return str;
}

// The count of the literal engine and of the fast one, for the givens of the text.
struct CCounts {
    int nLiteral;
    int nFast;
};
CCounts CountBoth(const CLiteralBoard& slow, int nCap) {
    CLiteralBoard literal = slow;
    CBoard fast;
    std::memcpy(fast.m_aSolution, literal.m_aSolution, sizeof fast.m_aSolution);
    std::memcpy(fast.m_aCells, literal.m_aCells, sizeof fast.m_aCells);
    std::memcpy(fast.m_abGiven, literal.m_abGiven, sizeof fast.m_abGiven);
    engine::Srand(3);
    int nLiteral = literal.CountGivenSolutions(nCap);
    engine::Srand(3);
    return {nLiteral, fast.CountGivenSolutions(nCap)};
}
CLiteralBoard LiteralFromGivens(const std::string& strPuzzle) {
    CLiteralBoard board;
    int aGrid[81];
    GridFromText(strPuzzle, aGrid);
    for (int i = 0; i < 81; ++i) {
        board.m_aSolution[i] = board.m_aCells[i] = aGrid[i];
        board.m_abGiven[i] = aGrid[i] != 0;
    }
    return board;
}

struct CClashCase {
    const char* szName;
    std::string strPuzzle;
};

TEST(ClashCount, SparseClashesWithoutCompletionsCountZero) {
    // Each clash leaves some clean unit a digit short of room, however empty the rest is.
    const CClashCase aCases[] = {
        {"two 1s side by side in a row", With(Empty(), {{0, '1'}, {1, '1'}})},
        {"two 5s side by side in a row", With(Empty(), {{0, '5'}, {1, '5'}})},
        {"two 5s across a box's diagonal", With(Empty(), {{0, '5'}, {10, '5'}})},
        {"two 9s far apart in a column", With(Empty(), {{4, '9'}, {76, '9'}})},
        {"a clash in each of two rows", With(Empty(), {{0, '1'}, {1, '1'}, {11, '2'}, {12, '2'}})},
        {"a clash beside valid givens",
         With(Empty(), {{0, '3'}, {8, '3'}, {20, '4'}, {40, '5'}, {60, '6'}, {80, '7'}})},
    };
    for (const CClashCase& test : aCases) {
        int aGrid[81];
        GridFromText(test.strPuzzle, aGrid);
        EXPECT_EQ(engine::CountCompletions(aGrid, 100), 0) << test.szName;
        CBoard board = BoardFromGivens(test.strPuzzle);
        EXPECT_EQ(board.CountGivenSolutions(100), 0) << test.szName;
        EXPECT_EQ(board.Solve(), 0) << test.szName;
    }
}

TEST(ClashCount, NearlyFullClashingGridsCountAsTheLiteralEngine) {
    std::string strFull = FULL_GRID;
    // Row 0 keeps only two equal givens; every column below is full but for row 0, so each
    // empty cell of row 0 is forced.
    std::string strRowOfTwins = strFull;
    for (int c = 2; c < 9; ++c) strRowOfTwins[c] = '.';
    strRowOfTwins[0] = strRowOfTwins[1];
    // A clash in the middle box with cells emptied around it and elsewhere.
    std::string strMiddle = With(strFull, {{40, strFull[30]},
                                           {31, '.'},
                                           {49, '.'},
                                           {39, '.'},
                                           {41, '.'},
                                           {0, '.'},
                                           {10, '.'},
                                           {80, '.'}});
    // A whole box emptied next to a clashing pair.
    std::string strBox = strFull;
    for (int nCell : {60, 61, 62, 69, 70, 71, 78, 79, 80}) strBox[nCell] = '.';
    strBox[0] = strBox[8];
    const CClashCase aCases[] = {
        {"full grid with a clash", With(strFull, {{0, strFull[1]}})},
        {"row of twins", strRowOfTwins},
        {"clash in the middle box", strMiddle},
        {"empty box beside a clash", strBox},
        {"two clashes, cells emptied in their units", With(strFull, {{0, strFull[1]},
                                                                     {80, strFull[79]},
                                                                     {2, '.'},
                                                                     {9, '.'},
                                                                     {78, '.'},
                                                                     {71, '.'},
                                                                     {44, '.'}})},
    };
    for (const CClashCase& test : aCases) {
        for (int nCap : {1, 2, 100}) {
            CCounts counts = CountBoth(LiteralFromGivens(test.strPuzzle), nCap);
            EXPECT_EQ(counts.nFast, counts.nLiteral) << test.szName << " cap " << nCap;
        }
    }
    // The table is only worth its name if clashing grids can be completed.
    EXPECT_EQ(CountBoth(LiteralFromGivens(strRowOfTwins), 100).nLiteral, 1);
}

TEST(ClashCount, RandomClashingGridsCountAsTheLiteralEngine) {
    std::mt19937 rng(20261215u);
    int nWithCompletions = 0, nWithout = 0;
    for (int nBoard = 0; nBoard < 400; ++nBoard) {
        CLiteralBoard board;
        engine::Srand(static_cast<uint32_t>(nBoard) * 104729u + 7u);
        board.BuildOrder(board.m_aSolution);
        ASSERT_TRUE(board.FillRandom(0));
        // One to three givens copied from a peer of the same row, column or box.
        int nClashes = 1 + static_cast<int>(rng() % 3);
        for (int k = 0; k < nClashes; ++k) {
            int nCell = static_cast<int>(rng() % 81);
            int r = nCell / 9, c = nCell % 9, nPeer = nCell;
            switch (rng() % 3) {
                case 0:
                    nPeer = r * 9 + static_cast<int>(c + 1 + rng() % 8) % 9;
                    break;
                case 1:
                    nPeer = static_cast<int>(r + 1 + rng() % 8) % 9 * 9 + c;
                    break;
                default: {
                    int nTop = r - r % 3, nLeft = c - c % 3, nIn = (r % 3) * 3 + c % 3;
                    nIn = static_cast<int>(nIn + 1 + rng() % 8) % 9;
                    nPeer = (nTop + nIn / 3) * 9 + nLeft + nIn % 3;
                }
            }
            board.m_aSolution[nCell] = board.m_aSolution[nPeer];
        }
        int nEmpty = 6 + static_cast<int>(rng() % 25);
        for (int k = 0; k < nEmpty; ++k) board.m_aSolution[rng() % 81] = 0;
        for (int i = 0; i < 81; ++i) {
            board.m_aCells[i] = board.m_aSolution[i];
            board.m_abGiven[i] = board.m_aSolution[i] != 0;
        }
        for (int nCap : {2, 100}) {
            CCounts counts = CountBoth(board, nCap);
            if (counts.nLiteral <= nCap) {
                ASSERT_EQ(counts.nFast, counts.nLiteral) << "board " << nBoard << " cap " << nCap;
            } else {
                ASSERT_GT(counts.nFast, nCap) << "board " << nBoard << " cap " << nCap;
            }
            if (nCap == 100) ++(counts.nLiteral > 0 ? nWithCompletions : nWithout);
        }
    }
    // Both outcomes must be common, or the comparison proves little.
    EXPECT_GT(nWithCompletions, 40);
    EXPECT_GT(nWithout, 40);
}

// Counts up to a thousand come from the clause solver, larger ones from the search once the
// solver has found more than a thousand: every cap on either side gives the literal count.
TEST(ClashCount, CapsAroundAThousandCountAsTheLiteralEngine) {
    const std::string strGrid =
        "4.38.........17......9.6..4....9..........9.3..9.7.48..3..21....98...6.22........";
    const CLiteralBoard literal = LiteralFromGivens(strGrid);
    for (int nCap : {2, 100, 999, 1000, 1001, 1852, 1853, 1854, 100000}) {
        CCounts counts = CountBoth(literal, nCap);
        if (counts.nLiteral <= nCap)
            EXPECT_EQ(counts.nFast, counts.nLiteral) << "cap " << nCap;
        else
            EXPECT_GT(counts.nFast, nCap) << "cap " << nCap;
    }
    int aGrid[81];
    GridFromText(strGrid, aGrid);
    EXPECT_EQ(engine::CountCompletions(aGrid, 100000), 1853);
}

// Solve on clashing grids with several completions walks the order and asks the counter about
// digits below the completion in hand: it must leave the completion, the order and the generator
// exactly as the literal search does.
TEST(ClashCount, SolveLeavesTheLiteralCompletion) {
    std::mt19937 rng(4711u);
    int nSeveral = 0;
    for (int nBoard = 0; nBoard < 1500; ++nBoard) {
        CLiteralBoard slow;
        engine::Srand(static_cast<uint32_t>(nBoard) * 7919u + 3u);
        slow.BuildOrder(slow.m_aSolution);
        ASSERT_TRUE(slow.FillRandom(0));
        int nCell = static_cast<int>(rng() % 81), nPeer = nCell / 9 * 9 + (nCell % 9 + 1) % 9;
        slow.m_aSolution[nCell] = slow.m_aSolution[nPeer];
        // The clashing row has room to spare, so emptying much of it leaves completions.
        for (int c = 0; c < 9; ++c)
            if (nCell / 9 * 9 + c != nCell && nCell / 9 * 9 + c != nPeer && rng() % 3 != 0)
                slow.m_aSolution[nCell / 9 * 9 + c] = 0;
        int nEmpty = 4 + static_cast<int>(rng() % 14);
        for (int k = 0; k < nEmpty; ++k) slow.m_aSolution[rng() % 81] = 0;
        for (int i = 0; i < 81; ++i) {
            slow.m_aCells[i] = slow.m_aSolution[i];
            slow.m_abGiven[i] = slow.m_aSolution[i] != 0;
        }
        CBoard fast;
        std::memcpy(fast.m_aSolution, slow.m_aSolution, sizeof fast.m_aSolution);
        std::memcpy(fast.m_aCells, slow.m_aCells, sizeof fast.m_aCells);
        std::memcpy(fast.m_abGiven, slow.m_abGiven, sizeof fast.m_abGiven);
        engine::Srand(static_cast<uint32_t>(nBoard));
        int nCount = slow.CountGivenSolutions(2);
        int nSlow = slow.Solve();
        uint64_t nState = engine::GetRandState();
        engine::Srand(static_cast<uint32_t>(nBoard));
        ASSERT_EQ(fast.CountGivenSolutions(2), nCount) << "board " << nBoard;
        ASSERT_EQ(fast.Solve(), nSlow) << "board " << nBoard;
        ASSERT_EQ(engine::GetRandState(), nState) << "board " << nBoard;
        ASSERT_EQ(std::memcmp(fast.m_aSolution, slow.m_aSolution, sizeof fast.m_aSolution), 0)
            << "board " << nBoard;
        ASSERT_EQ(fast.m_nOrderCount, slow.m_nOrderCount);
        for (int k = 0; k < slow.m_nOrderCount; ++k) ASSERT_EQ(fast.m_aOrder[k], slow.m_aOrder[k]);
        nSeveral += nCount > 1 ? 1 : 0;
    }
    EXPECT_GE(nSeveral, 20);  // the walk past a first completion is what this is about
}

}  // namespace
