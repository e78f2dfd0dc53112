/*
 * Runs the puzzle search on several threads and returns the first puzzle that meets the request.
 * Search starts the workers and then waits on a condition variable, waking to report progress and
 * to pass a cancel on. Each worker generates a board, tests its givens with MatchPuzzle and loops
 * until a match, a cancel, the deadline or the stop flag ends it. The mutex guards the result and
 * the count of running workers, while the stop flag and the tally of tries are atomics.
 */
#include "create/search.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "engine/board.h"
#include "engine/random.h"

namespace create {
namespace {

using CClock = std::chrono::steady_clock;

// What the threads share: the first match, and when to stop.
struct CShared {
    std::mutex mutex;
    std::condition_variable changed;
    // Atomic because the workers read it at each turn of their loop without taking the mutex.
    std::atomic<bool> bStop{false};
    std::atomic<long long> nTried{0};
    bool bFound = false;
    int nRunning = 0;
    CSearchResult result;
};

void Work(const CRequest& request, uint32_t nSeed, CClock::time_point deadline, const std::atomic<bool>* pCancel,
          CShared& shared) {
    engine::Srand(nSeed);
    CBoard board;
    int anGivens[81];
    while (!shared.bStop.load(std::memory_order_relaxed)) {
        if ((pCancel != nullptr && pCancel->load(std::memory_order_relaxed)) || CClock::now() >= deadline) break;
        // A failed generation is not counted as tried, and the jump back tests stop, cancel and
        // deadline again.
        if (!board.Generate(request.eSymmetry)) continue;
        for (int i = 0; i < 81; ++i) anGivens[i] = board.m_abGiven[i] ? board.m_aSolution[i] : 0;
        std::optional<CMatch> match = MatchPuzzle(request, anGivens);
        shared.nTried.fetch_add(1, std::memory_order_relaxed);
        if (!match) continue;
        std::lock_guard<std::mutex> lock(shared.mutex);
        // Another worker may have stored its match between the last stop test and this lock; the
        // later match is dropped.
        if (!shared.bFound) {
            shared.bFound = true;
            for (int i = 0; i < 81; ++i) {
                shared.result.anGivens[i] = anGivens[i];
                shared.result.anSolution[i] = board.m_aSolution[i];
            }
            shared.result.match = *match;
        }
        shared.bStop = true;
        break;
    }
    // The lock taken for a match ended with the loop body, so taking the same mutex here cannot
    // deadlock.
    std::lock_guard<std::mutex> lock(shared.mutex);
    --shared.nRunning;
    shared.changed.notify_all();
}

}  // namespace

CSearchResult Search(const CRequest& request, const CSearchOptions& options) {
    const CClock::time_point start = CClock::now();
    const CClock::time_point deadline =
        start + std::chrono::duration_cast<CClock::duration>(std::chrono::duration<double>(options.fSeconds));
    const int nThreads = options.nThreads < 1 ? 1 : options.nThreads;
    CShared shared;
    // Set before any worker starts, as each one counts itself down on leaving.
    shared.nRunning = nThreads;

    std::random_device device;
    std::vector<std::thread> threads;
    for (int t = 0; t < nThreads; ++t) {
        uint32_t nSeed = options.bSeeded ? options.nSeed + static_cast<uint32_t>(t) * 0x9E3779B9u : device();
        threads.emplace_back(Work, std::cref(request), nSeed, deadline, options.pCancel, std::ref(shared));
    }
    auto elapsed = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(CClock::now() - start).count();
    };
    {
        std::unique_lock<std::mutex> lock(shared.mutex);
        while (shared.nRunning > 0) {
            shared.changed.wait_for(lock, std::chrono::milliseconds(options.nProgressMs));
            if (options.pCancel != nullptr && options.pCancel->load()) shared.bStop = true;
            if (options.onProgress && shared.nRunning > 0) {
                // Released during the callback so that a slow one does not hold up workers that
                // want to store a match or leave.
                lock.unlock();
                options.onProgress(shared.nTried.load(), elapsed());
                lock.lock();
            }
        }
    }
    for (std::thread& thread : threads) thread.join();

    CSearchResult result = shared.result;
    result.nTried = shared.nTried.load();
    result.nMilliseconds = elapsed();
    // A match wins over a cancel that arrives at the same time.
    if (shared.bFound)
        result.eOutcome = EOutcome::FOUND;
    else if (options.pCancel != nullptr && options.pCancel->load())
        result.eOutcome = EOutcome::CANCELLED;
    else
        result.eOutcome = EOutcome::TIMED_OUT;
    return result;
}

}  // namespace create
