// The batch run: the bounded keeper, the run over threads against a one-by-one model, and the
// files to the byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/batch.h"
#include "engine/batch_keeper.h"
#include "engine/board.h"
#include "engine/random.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::CTempDir;

// Binary mode keeps the line endings as they are on disk, so comparisons see the exact bytes. A
// path that cannot be opened gives an empty string, just as an empty file does, so a test that
// expects empty files has to check that they exist first.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(BatchKeeper, KeepsTheBestByScoreThenKeyWhateverTheArrivalOrder) {
    std::mt19937 random(3);
    std::vector<engine::BatchRecord> aAll;
    // With 40 scores for 3000 records, about 75 share each score, so the cut at 200 most likely
    // falls inside a group of equal scores and the key has to decide. The same score and key can
    // also come up twice; the model keeps such repeats, so the keeper must too.
    for (int i = 0; i < 3000; ++i)
        aAll.push_back({static_cast<int>(random() % 40), "k" + std::to_string(random() % 500)});
    std::vector<engine::BatchRecord> aExpected = aAll;
    // The model sorts with the keeper's own Better, so this test cannot tell whether that order is
    // right. The next test pins it with literal records.
    std::sort(aExpected.begin(), aExpected.end(), engine::CBatchKeeper::Better);
    aExpected.resize(200);

    for (int nShuffle = 0; nShuffle < 3; ++nShuffle) {
        std::shuffle(aAll.begin(), aAll.end(), random);
        engine::CBatchKeeper keeper(200);
        for (const engine::BatchRecord& record : aAll) {
            // The size is checked after every push, since the limit has to hold while records
            // arrive and not just in the final list.
            keeper.Push(record.nScore, record.strKey);
            ASSERT_LE(keeper.Size(), 200u);
        }
        EXPECT_EQ(keeper.Sorted(), aExpected);

        // Split over two keepers and merged: the same.
        engine::CBatchKeeper left(200), right(200);
        // Each keeper gets 1500 records and has to drop most of them before the merge. Nothing
        // needed is lost: a record among the best 200 of all is also among the best 200 of its own
        // half.
        for (size_t i = 0; i < aAll.size(); ++i)
            (i % 2 ? left : right).Push(aAll[i].nScore, aAll[i].strKey);
        left.Merge(right);
        EXPECT_EQ(left.Sorted(), aExpected);
    }
}

TEST(BatchKeeper, FewerRecordsThanTheLimitAreAllKept) {
    engine::CBatchKeeper keeper(200);
    keeper.Push(5, "b");
    keeper.Push(9, "z");
    keeper.Push(5, "a");
    // A higher score comes first and equal scores go by the smaller key, so "a" precedes "b"
    // although it was pushed after it.
    std::vector<engine::BatchRecord> aExpected = {{9, "z"}, {5, "a"}, {5, "b"}};
    EXPECT_EQ(keeper.Sorted(), aExpected);
}

// The batch made one puzzle after another, everything kept, sorted at the end.
engine::BatchResult OneByOne(uint64_t nSeed, long long nPuzzles, bool bSymmetric) {
    std::vector<engine::BatchRecord> aAll[engine::BATCH_RATINGS];
    CBoard board;
    for (long long i = 0; i < nPuzzles; ++i) {
        // The generator state is set anew from the seed and the index, so puzzle i does not depend
        // on the puzzles made before it. That is what lets a threaded run be compared with this
        // loop.
        engine::SetRandState(engine::BatchPuzzleState(nSeed, i));
        board.Generate(bSymmetric);
        int nScore = 0;
        int nRating = board.Rate(&nScore);
        aAll[nRating].push_back({nScore, board.GetPatternKey()});
    }
    engine::BatchResult result;
    for (int r = 0; r < engine::BATCH_RATINGS; ++r) {
        std::sort(aAll[r].begin(), aAll[r].end(), engine::CBatchKeeper::Better);
        // The cut comes after the sort, so it drops the worst records. A shorter list is left
        // alone, because resize would pad it with empty records.
        if (aAll[r].size() > engine::BATCH_KEEP) aAll[r].resize(engine::BATCH_KEEP);
        result.aRecords[r] = aAll[r];
    }
    // anMade is not filled in by this model, so tests compare its records and check the counts of
    // the real run by other means.
    result.nPuzzles = nPuzzles;
    return result;
}

engine::BatchResult RunSeeded(uint64_t nSeed, long long nPuzzles, int nThreads, bool bSymmetric,
                        std::vector<long long>* pProgress = nullptr) {
    engine::BatchOptions options;
    options.nPuzzles = nPuzzles;
    options.nThreads = nThreads;
    options.nSeed = nSeed;
    options.bSymmetric = bSymmetric;
    // The callback holds the caller's pointer and appends without a lock: the vector must outlive
    // the run, and reports must not arrive from two threads at once.
    if (pProgress) options.onProgress = [pProgress](long long n) { pProgress->push_back(n); };
    return engine::RunBatch(options);
}

TEST(BatchRun, MatchesThePuzzlesMadeOneByOneOnAnyNumberOfThreads) {
    for (bool bSymmetric : {false, true}) {
        engine::BatchResult expected = OneByOne(11, 90, bSymmetric);
        for (int nThreads : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(nThreads) + " threads" + (bSymmetric ? ", symmetric" : ""));
            std::vector<long long> aProgress;
            engine::BatchResult result = RunSeeded(11, 90, nThreads, bSymmetric, &aProgress);
            EXPECT_EQ(result.nPuzzles, 90);
            long long nTotal = 0;
            for (int r = 0; r < engine::BATCH_RATINGS; ++r) {
                EXPECT_EQ(result.aRecords[r], expected.aRecords[r]) << "rating " << r;
                // anMade counts the puzzles made and aRecords holds those kept. The two agree here
                // because 90 puzzles cannot exceed the limit of any rating.
                EXPECT_EQ(result.anMade[r], static_cast<long long>(result.aRecords[r].size()));
                nTotal += static_cast<long long>(result.aRecords[r].size());
            }
            EXPECT_EQ(nTotal, 90);  // under 200 per rating: nothing dropped
            ASSERT_FALSE(aProgress.empty());
            EXPECT_EQ(aProgress.back(), 90);
            // Equal neighbours pass this check, so a repeated count is allowed but a falling one
            // is not. How many reports arrive is left open.
            EXPECT_TRUE(std::is_sorted(aProgress.begin(), aProgress.end()));
        }
    }
}

// More puzzles of a rating than are kept: the best 200 of them, the same as keeping them all.
TEST(BatchRun, KeepsTheBest200OfARatingThatHasMore) {
    engine::BatchResult expected = OneByOne(12, 600, false);
    engine::BatchResult result = RunSeeded(12, 600, 2, false);
    long long nMade = 0;
    // Guards the test itself: if no rating of this seed went past the limit, the comparisons would
    // pass without the cut ever being tried.
    bool bCutSeen = false;
    for (int r = 0; r < engine::BATCH_RATINGS; ++r) {
        EXPECT_EQ(result.aRecords[r], expected.aRecords[r]) << "rating " << r;
        nMade += result.anMade[r];
        if (result.anMade[r] > engine::BATCH_KEEP) {
            bCutSeen = true;
            EXPECT_EQ(result.aRecords[r].size(), static_cast<size_t>(engine::BATCH_KEEP));
        }
    }
    EXPECT_EQ(nMade, 600);
    EXPECT_TRUE(bCutSeen);
}

TEST(BatchRun, AnotherSeedGivesOtherPuzzles) {
    engine::BatchResult a = RunSeeded(1, 20, 2, false), b = RunSeeded(2, 20, 2, false);
    std::vector<std::string> aKeys, bKeys;
    for (int r = 0; r < engine::BATCH_RATINGS; ++r) {
        for (const auto& record : a.aRecords[r]) aKeys.push_back(record.strKey);
        for (const auto& record : b.aRecords[r]) bKeys.push_back(record.strKey);
    }
    // The keys were gathered by rating and score. Sorting them makes the comparison one of
    // content, so the same puzzles in another order would not count as different.
    std::sort(aKeys.begin(), aKeys.end());
    std::sort(bKeys.begin(), bKeys.end());
    EXPECT_NE(aKeys, bKeys);
}

TEST(BatchRun, NoPuzzlesGiveEmptyRecords) {
    engine::BatchResult result = RunSeeded(1, 0, 2, false);
    EXPECT_EQ(result.nPuzzles, 0);
    for (const auto& aRecords : result.aRecords) EXPECT_TRUE(aRecords.empty());
}

// A hand-made result with its records already in file order. Rating 6 has 250 of them, scores 1000
// down to 751, which is 50 more than a file takes; several ratings stay empty.
engine::BatchResult SmallResult() {
    engine::BatchResult result;
    result.aRecords[1] = {{31, ":1.2.3.4"}, {7, ":0.5.6.7"}};
    result.aRecords[4] = {{120, ":511.888.1107.294"}};
    for (int i = 0; i < 250; ++i) result.aRecords[6].push_back({1000 - i, ":" + std::to_string(i)});
    return result;
}

TEST(BatchFiles, AreWrittenToTheByte) {
    CTempDir dir;
    std::vector<std::string> aReasons;
    EXPECT_TRUE(engine::WriteBatchFiles(SmallResult(), dir.Path().string(), &aReasons).empty());
    EXPECT_TRUE(aReasons.empty());
    std::string strSix;
    // Just the first 200 of the 250 records are expected, so the last line is "801 :199".
    for (int i = 0; i < 200; ++i) strSix += std::to_string(1000 - i) + " :" + std::to_string(i) + "\n";
    const std::string astrExpected[10] = {
        "", "31 :1.2.3.4\n7 :0.5.6.7\n", "", "", "120 :511.888.1107.294\n", "", strSix, "", "", ""};
    for (int i = 0; i < 10; ++i) {
        fs::path path = dir.Path() / ("file" + std::to_string(i) + ".txt");
        ASSERT_TRUE(fs::exists(path)) << path;
        EXPECT_EQ(ReadAll(path), astrExpected[i]) << path;
    }
}

TEST(BatchFiles, AFileThatCannotBeCreatedIsReportedAndTheOthersAreWritten) {
    CTempDir dir;
    // A folder in the way makes the open fail even for a user whom file permissions would not
    // stop.
    fs::create_directory(dir.Path() / "file4.txt");  // a folder where the file should go
    std::vector<std::string> aReasons;
    std::vector<std::string> aFailed =
        engine::WriteBatchFiles(SmallResult(), dir.Path().string(), &aReasons);
    ASSERT_EQ(aFailed.size(), 1u);
    EXPECT_EQ(aFailed[0], (dir.Path() / "file4.txt").string());
    ASSERT_EQ(aReasons.size(), 1u);
    EXPECT_FALSE(aReasons[0].empty());
    // The folder has to survive the failure: cleaning up with a plain remove would delete it,
    // since it is empty.
    EXPECT_TRUE(fs::is_directory(dir.Path() / "file4.txt"));
    EXPECT_EQ(ReadAll(dir.Path() / "file1.txt"), "31 :1.2.3.4\n7 :0.5.6.7\n");
    for (int i : {0, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_TRUE(fs::exists(dir.Path() / ("file" + std::to_string(i) + ".txt")));
}

// A file that opens but cannot take its lines is not left behind half written.
TEST(BatchFiles, AFileThatFailsWhileWritingIsReportedAndRemoved) {
    // On Linux this device opens normally but refuses every write as if the disk were full. With
    // buffered output the error may not show until a flush or the close.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    CTempDir dir;
    fs::create_symlink("/dev/full", dir.Path() / "file6.txt");
    std::vector<std::string> aFailed = engine::WriteBatchFiles(SmallResult(), dir.Path().string());
    ASSERT_EQ(aFailed.size(), 1u);
    EXPECT_EQ(aFailed[0], (dir.Path() / "file6.txt").string());
    // symlink_status looks at the link itself. A plain exists would follow a leftover link to the
    // device, and removing the file must take away the link alone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.Path() / "file6.txt")));
    EXPECT_EQ(ReadAll(dir.Path() / "file4.txt"), "120 :511.888.1107.294\n");
}

TEST(BatchFiles, AMissingFolderFailsEveryFileAndCreatesNothing) {
    CTempDir dir;
    fs::path missing = dir.Path() / "nowhere";
    std::vector<std::string> aFailed = engine::WriteBatchFiles(SmallResult(), missing.string());
    // All ten paths are reported, including those of ratings that have no records to write.
    EXPECT_EQ(aFailed.size(), 10u);
    EXPECT_FALSE(fs::exists(missing));
}

TEST(BatchFiles, PathsJoinTheFolderAndTheNumberedName) {
    // An empty folder gives the bare name, with no leading slash that would point at the root. A
    // slash already at the end is not doubled.
    EXPECT_EQ(engine::BatchFilePath("", 3), "file3.txt");
    EXPECT_EQ(engine::BatchFilePath("out", 0), "out/file0.txt");
    EXPECT_EQ(engine::BatchFilePath("out/", 9), "out/file9.txt");
}

// The run and the files together: a seed gives the same bytes every time.
TEST(BatchFiles, SameSeedGivesTheSameFiles) {
    CTempDir first, second;
    engine::WriteBatchFiles(RunSeeded(5, 40, 2, true), first.Path().string());
    engine::WriteBatchFiles(RunSeeded(5, 40, 2, true), second.Path().string());
    std::string strAll;
    for (int i = 0; i < 10; ++i) {
        std::string strName = "file" + std::to_string(i) + ".txt";
        EXPECT_EQ(ReadAll(first.Path() / strName), ReadAll(second.Path() / strName)) << strName;
        strAll += ReadAll(first.Path() / strName);
    }
    // One line per puzzle, as 40 is below the limit of any rating. This also keeps the test from
    // passing on two sets of empty files.
    EXPECT_EQ(std::count(strAll.begin(), strAll.end(), '\n'), 40);
}

}  // namespace
