// The batch run: many generated puzzles, rated and keyed, the best of each rating written to
// text files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

constexpr int BATCH_RATINGS = 10;      // file0.txt .. file9.txt
constexpr int BATCH_KEEP = 200;        // lines per file at most
constexpr long long BATCH_DEFAULT_PUZZLES = 140000;

struct BatchRecord {
    int nScore;
    std::string strKey;
    friend bool operator==(const BatchRecord&, const BatchRecord&) = default;
};

struct BatchOptions {
    long long nPuzzles = BATCH_DEFAULT_PUZZLES;
    int nThreads = 1;
    uint64_t nSeed = 0;
    bool bSymmetric = false;
    // Called now and then from the calling thread with the number of puzzles done.
    std::function<void(long long nDone)> onProgress;
};

struct BatchResult {
    // Per rating, the kept records in the order they are written: highest score first, equal
    // scores by key.
    std::vector<BatchRecord> aRecords[BATCH_RATINGS];
    long long nPuzzles = 0;
    // Per rating, how many puzzles were made (kept or not).
    long long anMade[BATCH_RATINGS] = {};
};

BatchResult RunBatch(const BatchOptions& options);

// The generator state puzzle number nIndex of a batch starts from. Every puzzle has its own, so a
// seed gives the same puzzles whichever worker makes them and however many workers there are.
uint64_t BatchPuzzleState(uint64_t nSeed, long long nIndex);

// Writes file0.txt .. file9.txt into strDir (a folder; "" is the current one). A file that cannot
// be created or fully written is left out and named in the result; the others are still written.
std::vector<std::string> WriteBatchFiles(const BatchResult& result, const std::string& strDir);
// The same, and for every file named in the result the reason it failed, in the same order.
std::vector<std::string> WriteBatchFiles(const BatchResult& result, const std::string& strDir,
                                         std::vector<std::string>* pReasons);

// The path of file number nRating in strDir.
std::string BatchFilePath(const std::string& strDir, int nRating);

}  // namespace engine
