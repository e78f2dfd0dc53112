// The creation run with a clock the test drives: how many passes run, what is kept, what the
// listener hears.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/creation.h"
#include "engine/random.h"

namespace {

struct PassSeen {
    int nPass;
    unsigned nSeconds;
    int nRating;
    int nBestRating;
    int nScore;
    int nBestScore;
    int nHistogramTotal;
    std::string strKey;
};

class CRecordingListener : public engine::ICreationListener {
public:
    void OnGenerateFailed() override { ++m_nFailures; }
    void OnPass(const engine::CreationProgress& progress) override {
        int nTotal = 0;
        for (int i = 0; i < engine::CREATION_HISTOGRAM_SIZE; ++i) nTotal += progress.anHistogram[i];
        m_aPasses.push_back({progress.nPass, progress.nSeconds, progress.nRating, progress.nBestRating,
                             progress.nScore, progress.nBestScore, nTotal,
                             progress.pPassBoard->GetPatternKey()});
    }
    int m_nFailures = 0;
    std::vector<PassSeen> m_aPasses;
};

// A tick count that moves on by a fixed step at every reading.
struct SteppingClock {
    uint32_t nNow;
    uint32_t nStep;
    uint32_t operator()() {
        uint32_t n = nNow;
        nNow += nStep;
        return n;
    }
};

// The first puzzle of a run from this thread's current generator state, made as the run makes it.
CBoard FirstPuzzleFrom(uint64_t nState, bool bSymmetric) {
    uint64_t nSaved = engine::GetRandState();
    engine::SetRandState(nState);
    engine::Srand(static_cast<uint32_t>(engine::Rand()));
    CBoard board;
    board.Generate(bSymmetric);
    engine::SetRandState(nSaved);
    return board;
}

TEST(Creation, PassesRunUntilTheSecondsArePastTestedAfterEachPass) {
    struct Case {
        unsigned nSeconds;
        uint32_t nStart, nStep;
        int nPasses;
    } aCases[] = {
        {0, 5000, 0, 1},            // at least one pass
        {3, 0, 1000, 3},            // passes end at seconds 1, 2, 3
        {10, 0, 2500, 4},           // 2, 5, 7, 10
        {2, 0xFFFFF000u, 1000, 2},  // the counter wraps during the run
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE("seconds " + std::to_string(c.nSeconds) + " step " + std::to_string(c.nStep));
        engine::Srand(42);
        CBoard board;
        CRecordingListener listener;
        engine::RunCreation(board, 7, false, c.nSeconds, SteppingClock{c.nStart, c.nStep}, listener);
        ASSERT_EQ(static_cast<int>(listener.m_aPasses.size()), c.nPasses);
        for (int i = 0; i < c.nPasses; ++i) {
            EXPECT_EQ(listener.m_aPasses[i].nPass, i);
            EXPECT_EQ(listener.m_aPasses[i].nSeconds, c.nStep * static_cast<unsigned>(i + 1) / 1000);
            // The first puzzle is not counted: the histogram holds this pass and those before.
            EXPECT_EQ(listener.m_aPasses[i].nHistogramTotal, i + 1);
        }
        EXPECT_EQ(listener.m_nFailures, 0);
    }
}

// The kept puzzle is the first one with the highest score among those rated at most the wanted
// rating, unless none beats the first puzzle's own score.
TEST(Creation, KeepsTheEarliestHighestScoreWithinTheRating) {
    for (int nMaxRating : {1, 2, 3, 4, 7}) {
        for (bool bSymmetric : {false, true}) {
            SCOPED_TRACE("max " + std::to_string(nMaxRating) + (bSymmetric ? " symmetric" : ""));
            engine::Srand(static_cast<uint32_t>(100 + nMaxRating));
            CBoard first = FirstPuzzleFrom(engine::GetRandState(), bSymmetric);
            int nFirstScore = 0;
            int nFirstRating = first.Rate(&nFirstScore);
            if (nFirstRating > nMaxRating) nFirstScore = 0;

            CBoard board;
            CRecordingListener listener;
            int nRating = engine::RunCreation(board, nMaxRating, bSymmetric, 30,
                                              SteppingClock{0, 1000}, listener);
            ASSERT_EQ(listener.m_aPasses.size(), 30u);

            std::string strExpectedKey = first.GetPatternKey();
            int nExpectedRating = nFirstRating, nBest = nFirstScore;
            for (const PassSeen& pass : listener.m_aPasses) {
                if (pass.nRating <= nMaxRating && pass.nScore > nBest) {
                    nBest = pass.nScore;
                    nExpectedRating = pass.nRating;
                    strExpectedKey = pass.strKey;
                }
                EXPECT_EQ(pass.nBestScore, nBest);
                EXPECT_EQ(pass.nBestRating, nExpectedRating);
            }
            EXPECT_EQ(board.GetPatternKey(), strExpectedKey);
            EXPECT_EQ(nRating, nExpectedRating);
            int nScore = 0;
            EXPECT_EQ(board.Rate(&nScore), nRating);
        }
    }
}

// With a wanted rating nothing reaches, the first puzzle stays and its own rating is returned.
TEST(Creation, FirstPuzzleStaysWhenNothingIsAcceptable) {
    engine::Srand(9);
    CBoard first = FirstPuzzleFrom(engine::GetRandState(), false);
    int nScore = 0;
    int nFirstRating = first.Rate(&nScore);

    CBoard board;
    CRecordingListener listener;
    int nRating = engine::RunCreation(board, 0, false, 5, SteppingClock{0, 1000}, listener);
    EXPECT_EQ(nRating, nFirstRating);
    EXPECT_GT(nRating, 0);
    EXPECT_EQ(board.GetPatternKey(), first.GetPatternKey());
    for (const PassSeen& pass : listener.m_aPasses) EXPECT_EQ(pass.nBestRating, nFirstRating);
}

// The run reseeds itself: the same starting state gives the same run, and the histogram counts
// each pass's rating.
TEST(Creation, SameStartingStateGivesTheSameRun) {
    std::vector<std::string> aKeys[2];
    for (auto& aRunKeys : aKeys) {
        engine::Srand(5);
        CBoard board;
        CRecordingListener listener;
        engine::RunCreation(board, 4, true, 4, SteppingClock{0, 1000}, listener);
        for (const PassSeen& pass : listener.m_aPasses) aRunKeys.push_back(pass.strKey);
        aRunKeys.push_back(board.GetPatternKey());
    }
    EXPECT_EQ(aKeys[0], aKeys[1]);
}

}  // namespace
