// The core of a puzzle creation run, free of any window: keep generating and rating puzzles for a
// number of seconds and keep the most demanding one whose rating does not exceed the one asked for.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/board.h"

namespace engine {

constexpr int CREATION_HISTOGRAM_SIZE = 100;

struct CreationProgress {
    int nPass;            // 0 for the first pass of the loop
    unsigned nSeconds;    // whole seconds since the loop started
    int nRating;          // rating of this pass's puzzle
    int nBestRating;      // rating of the puzzle kept so far
    const int* anHistogram;  // CREATION_HISTOGRAM_SIZE counters of ratings, this pass included
    int nScore;           // score of this pass's puzzle
    int nBestScore;       // score the kept puzzle is measured by (0 for a first puzzle rated too high)
    const CBoard* pPassBoard;  // this pass's puzzle, valid during the call
};

class ICreationListener {
public:
    virtual ~ICreationListener() = default;
    // Generate failed on a pass's board; the pass goes on with that board as it is.
    virtual void OnGenerateFailed() = 0;
    // After every pass, before the time test.
    virtual void OnPass(const CreationProgress& progress) = 0;
};

// Reseeds this thread's generator from its own next value, makes a first puzzle in board (kept only
// when nothing acceptable turns up), then runs passes until nSeconds have passed by pTick (a
// millisecond tick count, compared unsigned so that a wrap does no harm); at least one pass runs.
// Leaves the chosen puzzle in board and returns its rating.
int RunCreation(CBoard& board, int nMaxRating, bool bSymmetric, unsigned nSeconds,
                const std::function<uint32_t()>& pTick, ICreationListener& listener);
// The same with the givens closed under a symmetry kind; point and none are the run above.
int RunCreation(CBoard& board, int nMaxRating, ESymmetry eKind, unsigned nSeconds,
                const std::function<uint32_t()>& pTick, ICreationListener& listener);

}  // namespace engine
