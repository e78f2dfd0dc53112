// The slowest grids found keep their counts, and each one's property lines finish within a bound
// far above what they take (tens of milliseconds in a Release build) and far below what they took
// before (seconds to minutes), so a noisy machine does not fail the test but a return of the slow
// searches does.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "engine/board.h"
#include "engine/random.h"
#include "tests/engine/slow_grids.h"
#include "tests/support/board_text.h"

namespace {

constexpr double BOUND_SECONDS = 10.0;  // processor time, sanitizer builds included

double CpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A completion keeps the givens and gives every empty cell a digit no other cell of its row,
// column or box holds.
bool Completes(const int* aSolution, const std::string& strGivens) {
    for (int i = 0; i < 81; ++i) {
        if (strGivens[i] != '.') {
            if (aSolution[i] != strGivens[i] - '0') return false;
            continue;
        }
        for (int j = 0; j < 81; ++j) {
            bool bPeer = j != i && (j / 9 == i / 9 || j % 9 == i % 9 ||
                                    (j / 27 == i / 27 && j % 9 / 3 == i % 9 / 3));
            if (bPeer && aSolution[j] == aSolution[i]) return false;
        }
        if (aSolution[i] < 1 || aSolution[i] > 9) return false;
    }
    return true;
}

TEST(SlowGrids, PropertyLinesKeepTheirCountsWithinAGenerousBound) {
    for (const slow_grids::CSlowGrid& grid : slow_grids::SLOW_GRIDS) {
        const std::string strGrid = grid.szGrid;
        CBoard board = testing_support::BoardFromGivens(strGrid);
        engine::Srand(grid.nSeed);
        double fStart = CpuSeconds();
        int nCount = board.CountGivenSolutions(100);
        int nSolved = board.Solve();
        int nScore = 0;
        if (nCount == 1) board.Rate(&nScore);
        double fSeconds = CpuSeconds() - fStart;
        EXPECT_EQ(nCount, grid.nCount) << strGrid;
        EXPECT_EQ(nSolved, nCount > 0 ? 1 : 0) << strGrid;
        if (nSolved == 1) {
            EXPECT_TRUE(Completes(board.m_aSolution, strGrid)) << strGrid;
        }
        EXPECT_LT(fSeconds, BOUND_SECONDS) << strGrid;
        // A smaller cap agrees with the larger one.
        CBoard again = testing_support::BoardFromGivens(strGrid);
        int nTwo = again.CountGivenSolutions(2);
        if (grid.nCount <= 2)
            EXPECT_EQ(nTwo, grid.nCount) << strGrid;
        else
            EXPECT_GT(nTwo, 2) << strGrid;
    }
}

}  // namespace
