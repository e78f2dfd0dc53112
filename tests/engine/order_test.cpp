// The solving order that BuildOrder leaves pending until it is read: whatever is read, whenever,
// and through whichever copy, must be what the literal BuildOrder leaves, stale tail included,
// with the generator in the same state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/random.h"
#include "tests/reference/literal_board.h"
#include "tests/support/board_text.h"

using reference::CLiteralBoard;
using testing_support::GridFromText;

namespace {

const char* const FULL_GRID =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const char* const CLASSIC =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

void ExpectSameOrder(const CBoard& fast, const CLiteralBoard& slow, const char* szWhen) {
    ASSERT_EQ(fast.m_nOrderCount, slow.m_nOrderCount) << szWhen;
    for (int k = 0; k < 81; ++k) ASSERT_EQ(fast.m_aOrder[k], slow.m_aOrder[k]) << szWhen << " " << k;
}

// Grids of different lengths of order, built one after the other.
std::vector<std::string> Grids() {
    std::string strFewEmpty = FULL_GRID;
    for (int nCell : {3, 17, 40, 66}) strFewEmpty[nCell] = '.';
    return {CLASSIC, std::string(81, '.'), strFewEmpty, FULL_GRID, CLASSIC, strFewEmpty};
}

TEST(PendingOrder, ReadAfterEachBuildOrAfterSeveral) {
    const std::vector<std::string> grids = Grids();
    // Bit k of the pattern: read the order after build k. 0: read only at the end.
    for (unsigned nPattern = 0; nPattern < (1u << grids.size()); ++nPattern) {
        CBoard fast;
        CLiteralBoard slow;
        engine::Srand(nPattern + 1);
        uint64_t nStart = engine::GetRandState();
        for (size_t k = 0; k < grids.size(); ++k) {
            int aGrid[81];
            GridFromText(grids[k], aGrid);
            engine::SetRandState(nStart);
            slow.BuildOrder(aGrid);
            uint64_t nAfterSlow = engine::GetRandState();
            engine::SetRandState(nStart);
            fast.BuildOrder(aGrid);
            ASSERT_EQ(engine::GetRandState(), nAfterSlow) << "pattern " << nPattern << " build " << k;
            nStart = nAfterSlow;
            if (nPattern & (1u << k)) ExpectSameOrder(fast, slow, "between builds");
            // Reading the order leaves the generator where it is.
            ASSERT_EQ(engine::GetRandState(), nAfterSlow);
        }
        ExpectSameOrder(fast, slow, "at the end");
    }
}

TEST(PendingOrder, CopiesReadTheSameOrder) {
    int aGrid[81];
    GridFromText(CLASSIC, aGrid);
    CBoard fast;
    CLiteralBoard slow;
    engine::Srand(99);
    slow.BuildOrder(aGrid);
    engine::Srand(99);
    fast.BuildOrder(aGrid);
    engine::Srand(5);  // the generator moves on before anything reads the order
    CBoard copy = fast;
    const CBoard constCopy = fast;
    ExpectSameOrder(copy, slow, "copy");
    ExpectSameOrder(constCopy, slow, "const copy");
    ExpectSameOrder(fast, slow, "original");
    std::vector<CCellPos> read(std::begin(copy.m_aOrder), std::end(copy.m_aOrder));
    for (int k = 0; k < 81; ++k) EXPECT_EQ(read[k], slow.m_aOrder[k]);
}

TEST(PendingOrder, CountAndSolveNeedNoOrderButLeaveTheRightOne) {
    const std::string strEmpty(81, '.');
    for (const std::string& strPuzzle : {std::string(CLASSIC), strEmpty, std::string(FULL_GRID)}) {
        CBoard fast = testing_support::BoardFromGivens(strPuzzle);
        CLiteralBoard slow;
        std::memcpy(slow.m_aSolution, fast.m_aSolution, sizeof slow.m_aSolution);
        std::memcpy(slow.m_aCells, fast.m_aCells, sizeof slow.m_aCells);
        std::memcpy(slow.m_abGiven, fast.m_abGiven, sizeof slow.m_abGiven);
        engine::Srand(7);
        int nSlow = slow.CountGivenSolutions(2);
        slow.Solve();
        uint64_t nState = engine::GetRandState();
        engine::Srand(7);
        EXPECT_EQ(fast.CountGivenSolutions(2), nSlow);
        fast.Solve();
        EXPECT_EQ(engine::GetRandState(), nState);
        EXPECT_EQ(std::memcmp(fast.m_aSolution, slow.m_aSolution, sizeof fast.m_aSolution), 0);
        ExpectSameOrder(fast, slow, strPuzzle.c_str());
    }
}

}  // namespace
