// The engine against the literal algorithm on thousands of random boards: every observable
// result must be the same, including the solving order and the generator's state afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/random.h"
#include "platform/fakes/recording_services.h"
#include "tests/reference/literal_board.h"
#include "tests/support/board_text.h"

using reference::CLiteralBoard;

namespace {

// Make turns the index into one of six kinds, so 2500 boards give 416 full rounds (0 to 2495) plus
// one more board each of kinds 0 to 3. The tests that step through the list by 2 or 3 meet only
// some of the kinds; steps of 5 and 7 share no factor with 6 and meet all of them.
constexpr int BOARD_COUNT = 2500;

// A template because records travel both ways: literal to CBoard in Fast, CBoard to literal for
// the generated kind in Make. The sizes are taken from the destination, so both types must keep
// the same element types and array lengths. The whole order array is copied, stale entries past
// m_nOrderCount included.
template <class To, class From>
void CopyRecord(To& to, const From& from) {
    std::memcpy(to.m_aOrder, from.m_aOrder, sizeof to.m_aOrder);
    to.m_nOrderCount = from.m_nOrderCount;
    std::memcpy(to.m_aSolution, from.m_aSolution, sizeof to.m_aSolution);
    std::memcpy(to.m_aCells, from.m_aCells, sizeof to.m_aCells);
    std::memcpy(to.m_abGiven, from.m_abGiven, sizeof to.m_abGiven);
    std::memcpy(to.m_aAux, from.m_aAux, sizeof to.m_aAux);
    std::memcpy(to.m_abEnabled, from.m_abEnabled, sizeof to.m_abEnabled);
}

// Everything but the stale tail of the order.
::testing::AssertionResult SameBoard(const CBoard& fast, const CLiteralBoard& slow) {
    // The counts come first because the loop below uses the count of the fast board as the bound
    // for reading both orders. Each check returns at the first difference, so the message names
    // one cause. m_aAux takes no part in the comparison.
    if (fast.m_nOrderCount != slow.m_nOrderCount)
        return ::testing::AssertionFailure()
               << "order count " << fast.m_nOrderCount << " vs " << slow.m_nOrderCount;
    for (int k = 0; k < fast.m_nOrderCount; ++k)
        if (!(fast.m_aOrder[k] == slow.m_aOrder[k]))
            return ::testing::AssertionFailure() << "order differs at " << k;
    if (std::memcmp(fast.m_aSolution, slow.m_aSolution, sizeof fast.m_aSolution) != 0)
        return ::testing::AssertionFailure()
               << "solution " << testing_support::TextOf(fast.m_aSolution) << " vs "
               << testing_support::TextOf(slow.m_aSolution);
    if (std::memcmp(fast.m_aCells, slow.m_aCells, sizeof fast.m_aCells) != 0)
        return ::testing::AssertionFailure() << "cells " << testing_support::TextOf(fast.m_aCells)
                                             << " vs " << testing_support::TextOf(slow.m_aCells);
    if (std::memcmp(fast.m_abGiven, slow.m_abGiven, sizeof fast.m_abGiven) != 0)
        return ::testing::AssertionFailure() << "givens differ";
    if (std::memcmp(fast.m_abEnabled, slow.m_abEnabled, sizeof fast.m_abEnabled) != 0)
        return ::testing::AssertionFailure() << "candidate flags differ";
    return ::testing::AssertionSuccess();
}

// A random board of one of several kinds, from a full grid of the literal generator.
struct CBoardMaker {
    // One sequence runs through all the boards, apart from the engine's own generator. Board i
    // therefore depends on every draw made for the boards before it: adding or removing a single
    // Below call in Make changes all later boards.
    std::mt19937 rng;
    explicit CBoardMaker(uint32_t nSeed) : rng(nSeed) {}

    // Gives 0 to n - 1. n must be positive, since 0 would divide by zero.
    int Below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

    CLiteralBoard Make(int nIndex) {
        CLiteralBoard board;
        // The engine generator is seeded from the index alone, so the full grid of a board does
        // not depend on the boards before it: index 0 gives seed 11, index 1 gives 7930.
        engine::Srand(static_cast<uint32_t>(nIndex) * 7919u + 11u);
        board.BuildOrder(board.m_aSolution);
        board.FillRandom(0);
        int aFull[81];
        // The full grid is kept aside because m_aSolution is overwritten below with just the
        // givens, while the right digits are still needed for the clash and for the player's
        // figures.
        std::memcpy(aFull, board.m_aSolution, sizeof aFull);
        int nKind = nIndex % 6;
        // Kinds: 0, 1 dense subsets (mostly unique), 2 sparse (many solutions), 3 a wrong given
        // (usually none), 4 a clash among the givens, 5 a generated puzzle.
        if (nKind == 5) {
            CBoard generated;
            generated.Generate(Below(2) == 0);
            // Replaces the whole record, so nothing of the grid filled above stays in the board.
            // Generate draws on from the state that FillRandom left in the engine generator.
            CopyRecord(board, generated);
        } else {
            // 18 to 27 for the sparse kind, 26 to 45 for the others. Every cell is drawn on its
            // own against this number, so it is the average count of givens and not an exact one:
            // with 27, each cell is kept with a chance of one in three.
            int nKeep = nKind == 2 ? 18 + Below(10) : 26 + Below(20);
            for (int i = 0; i < 81; ++i) {
                bool bGiven = Below(81) < nKeep;
                board.m_abGiven[i] = bGiven;
                // m_aSolution holds the givens as input here, with 0 in each cell that the search
                // has to fill.
                board.m_aSolution[i] = bGiven ? aFull[i] : 0;
            }
            if (nKind == 3 || nKind == 4) {
                int nCell = Below(81);
                board.m_abGiven[nCell] = true;
                // The wrong digit can never be the right one: for a full digit of 5 the sum runs
                // from 5 to 12, which gives 6, 7, 8, 9, 1, 2, 3 or 4. For kind 4 the 0 is only a
                // placeholder that is overwritten a few lines down.
                board.m_aSolution[nCell] = nKind == 3 ? 1 + (aFull[nCell] + Below(8)) % 9 : 0;
                if (nKind == 4) {
                    // The column moves on by 1 to 8 places and wraps, so the peer is never the
                    // cell itself. Cell 13 is row 1, column 4; with a draw of 7 the column becomes
                    // 12 % 9 = 3 and the peer is cell 12.
                    int nPeer = (nCell / 9) * 9 + (nCell % 9 + 1 + Below(8)) % 9;  // same row
                    board.m_abGiven[nPeer] = true;
                    // Two equal givens in one row rule out any solution, whatever the other cells
                    // hold.
                    board.m_aSolution[nPeer] = board.m_aSolution[nCell] = aFull[nCell];
                }
            }
            for (int i = 0; i < 81; ++i) board.m_aCells[i] = board.m_aSolution[i];
        }
        // The player's own figures, right or wrong, and some disabled candidates.
        int nFigures = Below(4) == 0 ? 0 : Below(12);
        // nFigures is an upper limit: a draw that lands on a given is skipped, and the same cell
        // may be drawn twice, in which case the later figure stays.
        for (int k = 0; k < nFigures; ++k) {
            int nCell = Below(81);
            if (board.m_abGiven[nCell]) continue;
            // One figure in three is any digit from 1 to 9, which may still be right by chance;
            // the rest come from the full grid kept above.
            board.m_aCells[nCell] = Below(3) == 0 ? 1 + Below(9) : aFull[nCell];
        }
        int nDisabled = Below(3) == 0 ? 0 : Below(60);
        // Up to 59 flags are cleared, fewer when a pair repeats. Only digits 1 to 9 are drawn, so
        // entry 0 of a cell is left as it was.
        for (int k = 0; k < nDisabled; ++k) board.m_abEnabled[Below(81)][1 + Below(9)] = false;
        return board;
    }
};

// The boards are built once and shared by all the tests of the suite, so a test must work on
// copies. Each one takes a literal board, makes its twin with Fast, runs the same call on both and
// compares them.
class EngineEquivalence : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A single maker serves the whole loop, since its sequence has to carry on from board to
        // board. The fixed seed gives the same boards on every run.
        CBoardMaker maker(20261215u);
        s_boards.reserve(BOARD_COUNT);
        for (int i = 0; i < BOARD_COUNT; ++i) s_boards.push_back(maker.Make(i));
    }
    static CBoard Fast(const CLiteralBoard& board) {
        CBoard fast;
        CopyRecord(fast, board);
        return fast;
    }
    static std::vector<CLiteralBoard> s_boards;
};

std::vector<CLiteralBoard> EngineEquivalence::s_boards;

TEST_F(EngineEquivalence, CountGivenSolutionsAgreesAtEveryCap) {
    for (size_t i = 0; i < s_boards.size(); ++i) {
        // A board without solutions costs the literal search the same at every cap: vary it.
        for (int nCap : {2, i % 2 == 0 ? 1 : 5, i % 4 == 0 ? 100 : 3}) {
            CLiteralBoard slow = s_boards[i];
            CBoard fast = Fast(slow);
            engine::Srand(static_cast<uint32_t>(i));
            int nSlow = slow.CountGivenSolutions(nCap);
            // Both engines draw from one global generator. The state has to be read before the
            // next Srand wipes it out, and seeding again with the same value gives the fast engine
            // the same draws.
            uint64_t nSlowState = engine::GetRandState();
            engine::Srand(static_cast<uint32_t>(i));
            int nFast = fast.CountGivenSolutions(nCap);
            ASSERT_EQ(engine::GetRandState(), nSlowState) << "board " << i;
            // The exact number matters only up to the cap. Above it the two searches may stop at
            // different totals, so with cap 2 a slow result of 3 accepts 3, 4 or more from the
            // fast engine, while a slow result of 2 accepts nothing but 2.
            if (nSlow <= nCap) {
                ASSERT_EQ(nFast, nSlow) << "board " << i << " cap " << nCap;
            } else {
                ASSERT_GT(nFast, nCap) << "board " << i << " cap " << nCap;
            }
            ASSERT_TRUE(SameBoard(fast, slow)) << "board " << i;
        }
    }
}

TEST_F(EngineEquivalence, SolveLeavesTheSameCompletion) {
    for (size_t i = 0; i < s_boards.size(); ++i) {
        CLiteralBoard slow = s_boards[i];
        CBoard fast = Fast(slow);
        // The offset makes board i use other draws here than in the counting test.
        engine::Srand(static_cast<uint32_t>(i) + 5u);
        int nSlow = slow.Solve();
        uint64_t nSlowState = engine::GetRandState();
        engine::Srand(static_cast<uint32_t>(i) + 5u);
        ASSERT_EQ(fast.Solve(), nSlow) << "board " << i;
        ASSERT_EQ(engine::GetRandState(), nSlowState) << "board " << i;
        ASSERT_TRUE(SameBoard(fast, slow)) << "board " << i;
    }
}

TEST_F(EngineEquivalence, OrderedCountFromAgreesPartWayDownTheOrder) {
    // From a depth past 0 the search walks the order as it is; the first cells of the order are
    // written by hand, sometimes wrongly.
    std::mt19937 rng(77u);
    for (size_t i = 0; i < s_boards.size(); i += 3) {
        CLiteralBoard solved = s_boards[i];
        // Only boards with exactly one solution go on: a cap of 1 is enough to tell one from
        // several, and 0 means none. The count runs on a temporary twin, so solved itself is not
        // touched.
        if (Fast(solved).CountGivenSolutions(1) != 1) continue;
        solved.Solve();
        for (bool bCountAll : {true, false}) {
            CLiteralBoard slow = solved;
            for (int& nDigit : slow.m_aCells) nDigit = rng() % 5 < 2 ? 0 : nDigit;
            // About four cells in nine become empty, and the others take the digit of the
            // completion that Solve has just left in m_aSolution.
            for (int k = 0; k < 81; ++k) slow.m_aCells[k] = rng() % 9 < 4 ? 0 : slow.m_aSolution[k];
            // The twin is made after the cells are emptied and before either order is built, so
            // both BuildOrder calls start from the same cells, and the seeds before them give the
            // same draws.
            CBoard fast = Fast(slow);
            engine::Srand(static_cast<uint32_t>(i) + 9u);
            slow.BuildOrder(slow.m_aCells);
            engine::Srand(static_cast<uint32_t>(i) + 9u);
            fast.BuildOrder(fast.m_aCells);
            // The search may start at depth 2 only if the order has at least two entries; a
            // shorter order is searched from its start.
            int nDepth = slow.m_nOrderCount < 2 ? 0 : 2;
            for (int k = 0; k < nDepth; ++k) {
                int nCell = slow.m_aOrder[k].m_nRow * 9 + slow.m_aOrder[k].m_nCol;
                // One hand-written cell in four gets a random digit, the others the digit of the
                // solution. Both boards must receive the same value, so it is drawn once and
                // stored twice.
                int nDigit = rng() % 4 == 0 ? 1 + rng() % 9 : slow.m_aSolution[nCell];
                slow.m_aCells[nCell] = fast.m_aCells[nCell] = nDigit;
            }
            // Each board passes its own m_aCells, so the search works inside the record that
            // SameBoard compares afterwards. Unlike the test of the caps, this one wants equal
            // results even above the cap of 3.
            int nSlow = slow.CountFrom(slow.m_aCells, nDepth, 3, bCountAll);
            int nFast = fast.CountFrom(fast.m_aCells, nDepth, 3, bCountAll);
            ASSERT_EQ(nFast, nSlow) << "board " << i;
            ASSERT_TRUE(SameBoard(fast, slow)) << "board " << i;
        }
    }
}

// The state is read after both BuildOrder and FillRandom, so one draw too many or too few in
// either of them shows up, even if the grid happens to come out the same.
TEST_F(EngineEquivalence, FillRandomDrawsTheSameGrid) {
    for (int i = 0; i < 300; ++i) {
        CLiteralBoard slow;
        CBoard fast;
        engine::Srand(static_cast<uint32_t>(i) * 31u);
        slow.BuildOrder(slow.m_aSolution);
        ASSERT_TRUE(slow.FillRandom(0));
        uint64_t nSlowState = engine::GetRandState();
        engine::Srand(static_cast<uint32_t>(i) * 31u);
        fast.BuildOrder(fast.m_aSolution);
        ASSERT_TRUE(fast.FillRandom(0));
        ASSERT_EQ(engine::GetRandState(), nSlowState) << "run " << i;
        ASSERT_TRUE(SameBoard(fast, slow)) << "run " << i;
    }
}

TEST_F(EngineEquivalence, EveryStepFindsAndAppliesTheSame) {
    for (size_t i = 0; i < s_boards.size(); i += 2) {
        for (int nStep = 1; nStep <= 12; ++nStep) {
            for (int nMode : {STEP_TEST, STEP_APPLY}) {
                // New copies for every step and mode, because STEP_APPLY changes the board and the
                // next step would otherwise start from the result of the previous one.
                CLiteralBoard slow = s_boards[i];
                CBoard fast = Fast(slow);
                ASSERT_EQ(fast.RunStep(nStep, nMode), slow.RunStep(nStep, nMode))
                    << "board " << i << " step " << nStep << " mode " << nMode;
                ASSERT_TRUE(SameBoard(fast, slow)) << "board " << i << " step " << nStep;
            }
        }
    }
}

TEST_F(EngineEquivalence, StepHelpersOnSingleRegionsAgree) {
    for (size_t i = 1; i < s_boards.size(); i += 5) {
        for (int nRegion = 0; nRegion < 27; ++nRegion) {
            // Regions 0 to 8 are rows, 9 to 17 columns, 18 to 26 boxes, each turned into a
            // rectangle. Region 23 is box 5: top (5 / 3) * 3 = 3, left (5 % 3) * 3 = 6, three by
            // three.
            int nTop = nRegion < 9 ? nRegion : nRegion < 18 ? 0 : ((nRegion - 18) / 3) * 3;
            int nLeft = nRegion < 9 ? 0 : nRegion < 18 ? nRegion - 9 : ((nRegion - 18) % 3) * 3;
            int nHeight = nRegion < 9 ? 1 : nRegion < 18 ? 9 : 3;
            int nWidth = nRegion < 9 ? 9 : nRegion < 18 ? 1 : 3;
            // One pair of boards serves all the helpers of a region, so changes add up: the subset
            // searches see what the hidden single left behind, and the box-line search sees both.
            CLiteralBoard slow = s_boards[i];
            CBoard fast = Fast(slow);
            ASSERT_EQ(fast.FindHiddenSingle(nTop, nLeft, nHeight, nWidth, STEP_APPLY),
                      slow.FindHiddenSingle(nTop, nLeft, nHeight, nWidth, STEP_APPLY));
            ASSERT_TRUE(SameBoard(fast, slow)) << "board " << i << " region " << nRegion;
            for (int nN = 1; nN <= 4; ++nN) {
                ASSERT_EQ(fast.FindSubsetInRect(nN, nTop, nLeft, nHeight, nWidth, STEP_APPLY),
                          slow.FindSubsetInRect(nN, nTop, nLeft, nHeight, nWidth, STEP_APPLY));
                ASSERT_TRUE(SameBoard(fast, slow)) << "board " << i << " region " << nRegion;
            }
            // FindBoxLine is given the top left corner of a box, so rows and columns are left out.
            if (nRegion >= 18) {
                ASSERT_EQ(fast.FindBoxLine(nTop, nLeft, 3, STEP_APPLY),
                          slow.FindBoxLine(nTop, nLeft, 3, STEP_APPLY));
                ASSERT_TRUE(SameBoard(fast, slow)) << "board " << i << " region " << nRegion;
            }
        }
    }
}

TEST_F(EngineEquivalence, EasiestStepSequencesAgree) {
    // Indexed by step number: 0 stands for no step found, 1 to 12 for the steps.
    bool abSeen[13] = {};
    for (size_t i = 0; i < s_boards.size(); i += 3) {
        CLiteralBoard slow = s_boards[i];
        CBoard fast = Fast(slow);
        // A step fills one of 81 cells or switches off at least one of 81 * 9 = 729 candidates, so
        // no path can be longer. The bound ends the loop even if a step were reported without
        // changing anything.
        for (int nMove = 0; nMove < 81 + 729; ++nMove) {
            int t = slow.ApplyEasiestStep();
            abSeen[t] = true;
            ASSERT_EQ(fast.ApplyEasiestStep(), t) << "board " << i << " move " << nMove;
            ASSERT_TRUE(SameBoard(fast, slow)) << "board " << i << " move " << nMove;
            if (t == 0) break;
        }
    }
    // Without this check a step that no board ever calls for would count as equal in both engines
    // although it was never compared.
    for (int nStep = 1; nStep <= 12; ++nStep)
        EXPECT_TRUE(abSeen[nStep]) << "step " << nStep << " never ran";
}

TEST_F(EngineEquivalence, HintTextsAgree) {
    for (size_t i = 0; i < s_boards.size(); i += 7) {
        CLiteralBoard slow = s_boards[i];
        CBoard fast = Fast(slow);
        for (int nHint = 0; nHint < 81 + 729; ++nHint) {
            std::vector<std::string> slowTexts, fastTexts;
            bool bSlow, bFast;
            {
                // A fake platform lives for one call only, so its message box holds the texts of
                // that call and the two engines' messages cannot mix.
                platform::fakes::CFakePlatform fakes;
                bSlow = slow.GiveHint(STEP_SHOW);
                slowTexts = fakes.messageBox.Texts();
            }
            {
                platform::fakes::CFakePlatform fakes;
                bFast = fast.GiveHint(STEP_SHOW);
                fastTexts = fakes.messageBox.Texts();
            }
            ASSERT_EQ(bFast, bSlow) << "board " << i;
            ASSERT_EQ(fastTexts, slowTexts) << "board " << i << " hint " << nHint;
            // The break comes after the comparison of the texts, so whatever is shown when no hint
            // is left is compared as well.
            if (!bSlow) break;
            ASSERT_EQ(fast.GiveHint(STEP_APPLY), slow.GiveHint(STEP_APPLY));
            ASSERT_TRUE(SameBoard(fast, slow)) << "board " << i << " hint " << nHint;
        }
    }
}

TEST_F(EngineEquivalence, RateGivesTheSameRatingAndScore) {
    for (size_t i = 0; i < s_boards.size(); ++i) {
        const CLiteralBoard& slow = s_boards[i];
        CBoard fast = Fast(slow);
        // The two start values differ on purpose: if neither Rate wrote a score, -1 against -2
        // would fail instead of passing as equal.
        int nSlowScore = -1, nFastScore = -2;
        int nSlow = slow.Rate(&nSlowScore);
        ASSERT_EQ(fast.Rate(&nFastScore), nSlow) << "board " << i;
        ASSERT_EQ(nFastScore, nSlowScore) << "board " << i;
        // The literal board is the shared one, reached through a const reference, so this also
        // shows that the fast Rate left its own board as it was.
        ASSERT_TRUE(SameBoard(fast, slow)) << "Rate changed board " << i;
    }
}

}  // namespace
