// The batch run: puzzles spread over worker threads, each worker with its own board, keeping only
// the best records of each rating; then the files.
#include "engine/batch.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/batch_keeper.h"
#include "engine/board.h"
#include "engine/random.h"

namespace engine {
namespace {

constexpr long long CHUNK = 16;  // puzzles a worker claims at a time
constexpr auto PROGRESS_INTERVAL = std::chrono::milliseconds(200);

// Each xor-shift and each multiplication by an odd constant can be undone modulo 2^64, so
// different inputs give different outputs.
uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// What the workers and the waiting thread have in common. The two counters are atomic and need no
// lock; nRunning is read and written under mutex. The options are held by reference and must
// outlive the workers.
struct Shared {
    explicit Shared(const BatchOptions& opts) : options(opts) {}
    const BatchOptions& options;
    std::atomic<long long> nNext{0};
    std::atomic<long long> nDone{0};
    std::mutex mutex;
    std::condition_variable finished;
    int nRunning = 0;
};

// One worker's own results, written without a lock and read by RunBatch after the joins.
struct Keepers {
    std::vector<CBatchKeeper> aByRating;
    long long anMade[BATCH_RATINGS] = {};
    Keepers() : aByRating(BATCH_RATINGS, CBatchKeeper(BATCH_KEEP)) {}
};

void Work(Shared& shared, Keepers& keepers) {
    const BatchOptions& options = shared.options;
    CBoard board;
    for (;;) {
        // The old value comes back, so no two workers get the same range. With 40 puzzles the
        // claims start at 0, 16 and 32, the last one is cut to 32..39, and a claim of 48 ends the
        // worker.
        long long nFirst = shared.nNext.fetch_add(CHUNK);
        if (nFirst >= options.nPuzzles) break;
        long long nEnd = std::min(nFirst + CHUNK, options.nPuzzles);
        for (long long i = nFirst; i < nEnd; ++i) {
            SetRandState(BatchPuzzleState(options.nSeed, i));
            board.Generate(options.bSymmetric);
            int nScore = 0;
            int nRating = board.Rate(&nScore);
            // The check keeps the index inside the arrays. Rate gives 0..7, so the last two
            // ratings stay empty.
            if (nRating >= 0 && nRating < BATCH_RATINGS) {
                keepers.aByRating[nRating].Push(nScore, board.GetPatternKey());
                ++keepers.anMade[nRating];
            }
            // Relaxed order is enough, since no other data is read on the strength of this count.
            shared.nDone.fetch_add(1, std::memory_order_relaxed);
        }
    }
}

// Runs Work and tells the waiting thread when it is over.
void WorkAndSignal(Shared& shared, Keepers& keepers) {
    Work(shared, keepers);
    std::lock_guard<std::mutex> lock(shared.mutex);
    // Under the mutex, the change cannot fall between the waiter's test of nRunning and its wait,
    // where the wake-up would be missed.
    --shared.nRunning;
    shared.finished.notify_all();
}

}  // namespace

uint64_t BatchPuzzleState(uint64_t nSeed, long long nIndex) {
    // For one seed, different indexes give different states: the odd multiplier keeps the products
    // apart and Mix does not merge them.
    return Mix(Mix(nSeed) + static_cast<uint64_t>(nIndex) * 0x9E3779B97F4A7C15ull);
}

BatchResult RunBatch(const BatchOptions& options) {
    BatchResult result;
    Shared shared(options);
    int nThreads = std::max(1, options.nThreads);
    std::vector<std::unique_ptr<Keepers>> aKeepers;
    std::vector<std::thread> aThreads;
    for (int t = 0; t < nThreads; ++t) {
        // Held by pointer, so the references given to running threads stay valid when the vector
        // grows.
        aKeepers.push_back(std::make_unique<Keepers>());
        {
            std::lock_guard<std::mutex> lock(shared.mutex);
            ++shared.nRunning;
        }
        try {
            aThreads.emplace_back(WorkAndSignal, std::ref(shared), std::ref(*aKeepers.back()));
        } catch (const std::system_error&) {
            // No more threads to be had: the ones running (or this thread) do the rest.
            std::lock_guard<std::mutex> lock(shared.mutex);
            --shared.nRunning;
            break;
        }
    }
    // Not even the first thread started: its unused Keepers serve this thread, and progress is
    // reported only once, at the end.
    if (aThreads.empty()) {
        WorkAndSignal(shared, *aKeepers.front());
    } else {
        std::unique_lock<std::mutex> lock(shared.mutex);
        while (shared.nRunning > 0) {
            shared.finished.wait_for(lock, PROGRESS_INTERVAL);
            if (options.onProgress) {
                // The callback runs unlocked, so a slow one does not hold up workers that are
                // finishing.
                lock.unlock();
                options.onProgress(shared.nDone.load(std::memory_order_relaxed));
                lock.lock();
            }
        }
    }
    // A zero nRunning means the work is over, not that the threads have ended, and destroying an
    // unjoined thread would terminate the program.
    for (std::thread& thread : aThreads) thread.join();
    if (options.onProgress) options.onProgress(shared.nDone.load());

    for (int r = 0; r < BATCH_RATINGS; ++r) {
        CBatchKeeper all(BATCH_KEEP);
        for (const auto& pKeepers : aKeepers) {
            // Merging the shortened lists loses nothing: a record among the best 200 overall is
            // also among the best 200 of its worker.
            all.Merge(pKeepers->aByRating[r]);
            result.anMade[r] += pKeepers->anMade[r];
        }
        result.aRecords[r] = all.Sorted();
    }
    result.nPuzzles = shared.nDone.load();
    return result;
}

std::string BatchFilePath(const std::string& strDir, int nRating) {
    char szName[32];
    std::snprintf(szName, sizeof szName, "file%d.txt", nRating);
    // For rating 3, "" gives "file3.txt", while "out" and "out/" both give "out/file3.txt".
    if (strDir.empty()) return szName;
    return strDir.back() == '/' ? strDir + szName : strDir + "/" + szName;
}

std::vector<std::string> WriteBatchFiles(const BatchResult& result, const std::string& strDir) {
    return WriteBatchFiles(result, strDir, nullptr);
}

std::vector<std::string> WriteBatchFiles(const BatchResult& result, const std::string& strDir,
                                         std::vector<std::string>* pReasons) {
    std::vector<std::string> aFailed;
    auto fail = [&](const std::string& strPath, int nError) {
        aFailed.push_back(strPath);
        // Reasons are appended, so they match the failed paths by index only if the caller's
        // vector starts empty.
        if (pReasons != nullptr) pReasons->push_back(std::strerror(nError));
    };
    for (int r = 0; r < BATCH_RATINGS; ++r) {
        std::string strPath = BatchFilePath(strDir, r);
        errno = 0;
        std::FILE* pFile = std::fopen(strPath.c_str(), "w");
        if (pFile == nullptr) {
            fail(strPath, errno);
            continue;
        }
        const std::vector<BatchRecord>& aRecords = result.aRecords[r];
        size_t nLines = std::min<size_t>(aRecords.size(), BATCH_KEEP);
        bool bOk = true;
        for (size_t i = 0; i < nLines && bOk; ++i)
            bOk = std::fprintf(pFile, "%d %s\n", aRecords[i].nScore, aRecords[i].strKey.c_str()) >= 0;
        int nError = errno;
        // Buffered lines may fail only here, as on a full disk. The flush stands first so that it
        // runs even after a failed line.
        bOk = std::fflush(pFile) == 0 && bOk;
        if (!bOk) nError = errno;
        // Closing also comes first in its test, so the file is closed whatever happened before.
        if (std::fclose(pFile) != 0 && bOk) {
            bOk = false;
            nError = errno;
        }
        if (!bOk) {
            // A file cut short would pass for a whole one.
            std::remove(strPath.c_str());
            fail(strPath, nError != 0 ? nError : EIO);
        }
    }
    return aFailed;
}

}  // namespace engine
