// The search's outcomes: a match on the symmetry asked for, the same puzzle for a seed, time-out
// and cancel.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "create/search.h"
#include "engine/exact_counter.h"
#include "engine/symmetry.h"
#include "explain/explainer.h"

namespace {

using explain::ETechnique;

// Sets the goal, technique and symmetry only; the remaining fields, the rating band among them,
// keep the defaults of CRequest.
create::CRequest Contains(ETechnique eTechnique, engine::ESymmetry eKind) {
    create::CRequest request;
    request.eGoal = create::EGoal::CONTAINS;
    request.eTechnique = eTechnique;
    request.eSymmetry = eKind;
    return request;
}

TEST(Search, FindsAUniquePuzzleWithTheSymmetryAndTheTechnique) {
    for (engine::ESymmetry eKind : {engine::ESymmetry::ROTATE90, engine::ESymmetry::DIAGONALS, engine::ESymmetry::ALL}) {
        create::CSearchOptions options;
        // Two workers race here, so the checks below are on properties of whichever puzzle comes
        // back, not on one expected grid.
        options.nThreads = 2;
        options.fSeconds = 60;
        create::CSearchResult result = create::Search(Contains(ETechnique::POINTING, eKind), options);
        // Fatal, because the givens, solution and match read below are of use only after a find.
        ASSERT_EQ(result.eOutcome, create::EOutcome::FOUND) << engine::SymmetryName(eKind);
        EXPECT_GE(result.nTried, 1);
        bool abGiven[81];
        for (int i = 0; i < 81; ++i) {
            // A zero marks an empty cell. The pattern of filled cells is collected for the
            // symmetry check, which looks at places and not at digits.
            abGiven[i] = result.anGivens[i] != 0;
            if (abGiven[i]) {
                EXPECT_EQ(result.anGivens[i], result.anSolution[i]);
            }
        }
        EXPECT_TRUE(engine::IsClosedUnder(eKind, abGiven));
        // A count of 1 rules out both a grid without solution and one with several.
        EXPECT_EQ(engine::CountCompletions(result.anGivens, 2), 1);
        // The puzzle is solved again from its givens alone, so the rating and hardest step stored
        // by the search are compared with an independent full path.
        explain::CPath path = explain::SolvePath(explain::PositionOfGivens(result.anGivens, true));
        EXPECT_EQ(path.nRating, result.match.nRating);
        EXPECT_EQ(path.eHardest, result.match.eHardest);
    }
}

TEST(Search, OneSeededThreadFindsTheSamePuzzleEveryTime) {
    create::CRequest request;
    request.eGoal = create::EGoal::HARDEST;
    request.eTechnique = ETechnique::NAKED_PAIR;
    // The thread count is left at its default: with several workers, scheduling could decide which
    // of them finds a puzzle first.
    create::CSearchOptions options;
    options.bSeeded = true;
    options.nSeed = 2024;
    create::CSearchResult first = create::Search(request, options);
    create::CSearchResult second = create::Search(request, options);
    ASSERT_EQ(first.eOutcome, create::EOutcome::FOUND);
    // Equal counts show that both runs took equally many tries, not merely that they ended on the
    // same grid.
    EXPECT_EQ(first.nTried, second.nTried);
    for (int i = 0; i < 81; ++i) ASSERT_EQ(first.anGivens[i], second.anGivens[i]);
    options.nSeed = 2025;
    create::CSearchResult other = create::Search(request, options);
    bool bDiffers = false;
    for (int i = 0; i < 81; ++i) bDiffers = bDiffers || other.anGivens[i] != first.anGivens[i];
    EXPECT_TRUE(bDiffers);
}

// A rating no generated puzzle reaches: the search gives up when the time is out, and reports
// its progress meanwhile.
TEST(Search, TimesOutOnAnImpossibleBand) {
    create::CRequest request;
    request.bBand = true;
    request.nLeast = 115;
    request.nMost = 120;
    create::CSearchOptions options;
    options.nThreads = 2;
    options.fSeconds = 0.5;
    // Starts below zero so that a first report of 0 tries passes; equal counts in successive
    // reports pass too.
    long long nLastTried = -1;
    int nReports = 0;
    options.onProgress = [&](long long nTried, long long) {
        EXPECT_GE(nTried, nLastTried);
        nLastTried = nTried;
        ++nReports;
    };
    create::CSearchResult result = create::Search(request, options);
    EXPECT_EQ(result.eOutcome, create::EOutcome::TIMED_OUT);
    // The limit of 0.5 s is 500 ms, the least the search may take. The upper bound is ten times
    // that, to leave room for a slow machine.
    EXPECT_GE(result.nMilliseconds, 500);
    EXPECT_LT(result.nMilliseconds, 5000);
    EXPECT_GT(result.nTried, 0);
    EXPECT_GE(nReports, 2);
}

TEST(Search, CancelStopsItSoon) {
    create::CRequest request;
    request.bBand = true;
    request.nLeast = 115;
    request.nMost = 120;
    std::atomic<bool> bCancel{false};
    create::CSearchOptions options;
    options.nThreads = 2;
    // Ten minutes, so that the time limit cannot be what ends this search.
    options.fSeconds = 600;
    options.pCancel = &bCancel;
    // The search blocks this thread, so another one has to raise the flag. It is atomic because it
    // is written while the search reads it.
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        bCancel = true;
    });
    create::CSearchResult result = create::Search(request, options);
    // Joined before the checks: destroying a std::thread that is still joinable would end the
    // whole test program.
    canceller.join();
    EXPECT_EQ(result.eOutcome, create::EOutcome::CANCELLED);
    EXPECT_LT(result.nMilliseconds, 5000);
}

}  // namespace
