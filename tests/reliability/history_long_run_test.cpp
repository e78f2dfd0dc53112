// A long random game: thousands of moves, undos, redos and mode changes on one document, checking
// the history's invariants after every step. Deterministic: the seed is fixed.
#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "document/doc_sudoku.h"
#include "platform/fakes/recording_services.h"
#include "tests/reliability/doc_snapshot.h"
#include "tests/reliability/sud_samples.h"

namespace {

::testing::AssertionResult HistoryHolds(const CDocSuDoKu& doc) {
    if (!(0 <= doc.m_nHistoryPos && doc.m_nHistoryPos <= doc.m_nHistoryCount &&
          doc.m_nHistoryCount <= HISTORY_SIZE))
        return ::testing::AssertionFailure() << "pos " << doc.m_nHistoryPos << ", count "
                                             << doc.m_nHistoryCount;
    for (int k = 0; k < doc.m_nHistoryCount; ++k) {
        const CMove& m = doc.m_aHistory[k];
        const bool bDigit = m.m_nKind == MOVE_DIGIT && m.m_nValue >= 0 && m.m_nValue <= 9;
        const bool bCandidate = (m.m_nKind == MOVE_ENABLE || m.m_nKind == MOVE_DISABLE) &&
                                m.m_nValue >= 1 && m.m_nValue <= 9;
        if (m.m_nRow < 0 || m.m_nRow > 8 || m.m_nCol < 0 || m.m_nCol > 8 || !(bDigit || bCandidate))
            return ::testing::AssertionFailure() << "entry " << k << " is out of range";
    }
    for (int i = 0; i < 81; ++i) {
        if (doc.m_board.m_aCells[i] < 0 || doc.m_board.m_aCells[i] > 9 ||
            doc.m_board.m_aSolution[i] < 0 || doc.m_board.m_aSolution[i] > 9)
            return ::testing::AssertionFailure() << "cell " << i << " left the digits";
        if (doc.m_board.m_abGiven[i] &&
            (doc.m_board.m_aCells[i] == 0 || doc.m_board.m_aCells[i] != doc.m_board.m_aSolution[i]))
            return ::testing::AssertionFailure() << "given " << i << " lost its digit";
    }
    return ::testing::AssertionSuccess();
}

// With bModeChanges the run also goes through Erase All (configure mode, the history stays) and
// Play. Every digit then comes from the puzzle's solution: in configure mode each write and each
// undone move recounts the givens' solutions, and givens that contradict each other make that
// count search the whole tree (seconds per move). Without mode changes the digits are arbitrary.
void RunRandomGame(bool bModeChanges, unsigned nSeed, int nSteps) {
    platform::fakes::CFakePlatform fakes;
    CDocSuDoKu doc;
    ASSERT_TRUE(doc.LoadBytes(ValidSudSamples()[2].bytes));
    int aSolution[81];
    std::copy(std::begin(doc.m_board.m_aSolution), std::end(doc.m_board.m_aSolution), aSolution);
    std::mt19937 random(nSeed);
    auto pick = [&random](int nLow, int nHigh) {
        return std::uniform_int_distribution<int>(nLow, nHigh)(random);
    };

    int nFullSeen = 0, nUndoRedoChecked = 0, nModeChanges = 0;
    for (int nStep = 0; nStep < nSteps; ++nStep) {
        const int nKind = pick(0, 99);
        if (nKind < 45) {
            const int nRow = pick(0, 8), nCol = pick(0, 8);
            const int nDigit = bModeChanges ? pick(0, 1) * aSolution[nRow * 9 + nCol] : pick(0, 9);
            doc.SetDigit(nRow, nCol, nDigit);
        } else if (nKind < 70) {
            doc.SetCandidate(pick(0, 8), pick(0, 8), pick(1, 9), pick(0, 1) == 1);
        } else if (nKind < 84) {
            // Undo, and Redo at once must put back exactly the board that was there.
            const CDocSnapshot before = CDocSnapshot::Of(doc);
            const bool bCould = doc.CanUndo();
            doc.OnEditUndo();
            ASSERT_TRUE(HistoryHolds(doc)) << "step " << nStep;
            if (bCould && pick(0, 1) == 0) {
                doc.OnEditRedo();
                const CDocSnapshot after = CDocSnapshot::Of(doc);
                ASSERT_TRUE(after.SameBoard(before)) << "undo then redo changed the board, step " << nStep;
                ASSERT_EQ(after.nHistoryPos, before.nHistoryPos);
                ASSERT_EQ(after.nHistoryCount, before.nHistoryCount);
                ++nUndoRedoChecked;
            }
        } else if (nKind < 97) {
            const CDocSnapshot before = CDocSnapshot::Of(doc);
            const bool bCould = doc.CanRedo();
            doc.OnEditRedo();
            ASSERT_TRUE(HistoryHolds(doc)) << "step " << nStep;
            if (bCould && pick(0, 1) == 0) {
                doc.OnEditUndo();
                ASSERT_TRUE(CDocSnapshot::Of(doc).SameBoard(before))
                    << "redo then undo changed the board, step " << nStep;
            }
        } else if (nKind < 98) {
            if (!bModeChanges) continue;
            // Configure mode is entered the way the program enters it: Erase All (the history
            // stays), and left with Play.
            if (doc.m_bConfigure)
                doc.SetConfigureMode(false);
            else
                doc.OnEditEraseAll();
            ++nModeChanges;
        } else {
            // Out-of-range requests must be ignored.
            const CDocSnapshot before = CDocSnapshot::Of(doc);
            const int nRow = pick(-3, 12), nCol = pick(-3, 12);
            if (nRow >= 0 && nRow <= 8 && nCol >= 0 && nCol <= 8) continue;
            doc.SetDigit(nRow, nCol, pick(0, 9));
            doc.SetCandidate(nRow, nCol, pick(1, 9), true);
            doc.SetDigit(pick(0, 8), pick(0, 8), pick(10, 12));
            ASSERT_TRUE(CDocSnapshot::Of(doc) == before) << "an out-of-range move changed the game";
        }
        ASSERT_TRUE(HistoryHolds(doc)) << "step " << nStep;
        if (doc.m_nHistoryCount == HISTORY_SIZE) ++nFullSeen;
    }
    // Erase All keeps clearing the way, so only the run without it is sure to fill the history.
    if (!bModeChanges) {
        EXPECT_GT(nFullSeen, 0) << "the run never filled the history";
    }
    EXPECT_GT(nUndoRedoChecked, 200);
    EXPECT_EQ(nModeChanges > 10, bModeChanges);

    // The whole history walked back, and forward again to where it was, ends on the same board.
    const CDocSnapshot end = CDocSnapshot::Of(doc);
    while (doc.CanUndo()) doc.OnEditUndo();
    ASSERT_TRUE(HistoryHolds(doc));
    while (doc.m_nHistoryPos < end.nHistoryPos) doc.OnEditRedo();
    EXPECT_TRUE(CDocSnapshot::Of(doc).SameBoard(end));
    EXPECT_EQ(doc.m_nHistoryPos, end.nHistoryPos);
}

TEST(LongRun, TenThousandRandomMovesUndosAndRedosKeepTheHistoryWhole) {
    RunRandomGame(false, 20261215, 10000);
}

// Shorter: every step in configure mode recounts the givens' solutions.
TEST(LongRun, StepsThroughEraseAllAndPlayKeepTheHistoryWhole) {
    RunRandomGame(true, 6, 4000);
}

}  // namespace
