// The creation search: generate puzzles with a symmetry kind on several threads and keep the
// first that meets a request on the explaining scale. Blocking; runs no window code, so a window
// calls it from a thread of its own and a command line from its main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "create/request.h"

namespace create {

struct CSearchOptions {
    int nThreads = 1;
    // With bSeeded and one thread the search is the same on every run; otherwise each thread
    // starts from a fresh seed of the system.
    bool bSeeded = false;
    uint32_t nSeed = 0;
    double fSeconds = 60;  // the longest the search may run
    // Set by the caller (from any thread) to stop the search soon.
    const std::atomic<bool>* pCancel = nullptr;
    // Called on the searching thread about every nProgressMs with the puzzles tried so far and
    // the milliseconds since the start.
    std::function<void(long long nTried, long long nMilliseconds)> onProgress;
    int nProgressMs = 100;
};

enum class EOutcome : unsigned char { FOUND, TIMED_OUT, CANCELLED };

struct CSearchResult {
    EOutcome eOutcome = EOutcome::TIMED_OUT;
    int anGivens[81] = {};    // the puzzle, 0 for an empty cell
    int anSolution[81] = {};  // its one solution
    CMatch match;
    long long nTried = 0;     // puzzles generated and tested, on every thread
    long long nMilliseconds = 0;
};

CSearchResult Search(const CRequest& request, const CSearchOptions& options);

}  // namespace create
