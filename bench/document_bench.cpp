// The game document's everyday operations: each should finish well within a millisecond.
// Fixed puzzles, no randomness beyond the engine's own (seeded by the document).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "document/doc_sudoku.h"

namespace {

// Rated "6+": the rating steps do not finish it, so rating and counting do the most work.
const std::string HARD = "800000000003600000070090200050007000000045700000100030001000068008500010090000400";
const std::string EASY = "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

void PlayPuzzle(CDocSuDoKu& doc, const std::string& strPuzzle) {
    for (int i = 0; i < 81; ++i) {
        int d = strPuzzle[i] - '0';
        doc.m_board.m_aSolution[i] = doc.m_board.m_aCells[i] = d;
        doc.m_board.m_abGiven[i] = d != 0;
    }
    doc.SetConfigureMode(false);
}

// A game with nMoves recorded candidate moves (they never complete the board).
void AddMoves(CDocSuDoKu& doc, int nMoves) {
    for (int k = 0; k < nMoves; ++k) {
        int nCell = k % 81;
        while (doc.m_board.m_abGiven[nCell]) nCell = (nCell + 1) % 81;
        doc.SetCandidate(nCell / 9, nCell % 9, 1 + (k / 81) % 9, (k / 729) % 2 == 1);
    }
}

void BM_LoadSud(benchmark::State& state, const std::string& strPuzzle) {
    CDocSuDoKu source;
    PlayPuzzle(source, strPuzzle);
    AddMoves(source, static_cast<int>(state.range(0)));
    std::vector<uint8_t> bytes = source.StoreBytes();
    CDocSuDoKu doc;
    for (auto _ : state) benchmark::DoNotOptimize(doc.LoadBytes(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK_CAPTURE(BM_LoadSud, hard, HARD)->Arg(0)->Arg(HISTORY_SIZE)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadSud, easy, EASY)->Arg(0)->Arg(HISTORY_SIZE)->Unit(benchmark::kMicrosecond);

void BM_StoreBytes(benchmark::State& state) {
    CDocSuDoKu doc;
    PlayPuzzle(doc, HARD);
    AddMoves(doc, HISTORY_SIZE);
    for (auto _ : state) benchmark::DoNotOptimize(doc.StoreBytes());
}
BENCHMARK(BM_StoreBytes)->Unit(benchmark::kMicrosecond);

// The whole Save: temporary file, fsync and rename. The fsync is the disk's time, not ours.
void BM_SaveFile(benchmark::State& state) {
    CDocSuDoKu doc;
    PlayPuzzle(doc, HARD);
    AddMoves(doc, HISTORY_SIZE);
    std::string strPath = "/tmp/numora-bench-" + std::to_string(getpid()) + ".sud";
    std::string strError;
    for (auto _ : state) {
        if (!doc.SaveFile(strPath, strError)) state.SkipWithError(strError.c_str());
    }
    unlink(strPath.c_str());
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMicrosecond);

void BM_RefreshProperties(benchmark::State& state, const std::string& strPuzzle) {
    CDocSuDoKu doc;
    PlayPuzzle(doc, strPuzzle);
    for (auto _ : state) doc.RefreshProperties();
}
BENCHMARK_CAPTURE(BM_RefreshProperties, hard, HARD)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RefreshProperties, easy, EASY)->Unit(benchmark::kMicrosecond);

// Undo of all 1000 moves, then Redo of all of them.
void BM_UndoRedo1000(benchmark::State& state) {
    CDocSuDoKu doc;
    PlayPuzzle(doc, HARD);
    AddMoves(doc, HISTORY_SIZE);
    for (auto _ : state) {
        while (doc.CanUndo()) doc.OnEditUndo();
        while (doc.CanRedo()) doc.OnEditRedo();
    }
    state.SetItemsProcessed(state.iterations() * 2 * HISTORY_SIZE);
}
BENCHMARK(BM_UndoRedo1000)->Unit(benchmark::kMicrosecond);

// A move into a full history shifts the 1000 slots; beside it the plain case of room to spare.
void BM_RecordMove(benchmark::State& state) {
    CDocSuDoKu doc;
    bool bFull = state.range(0) != 0;
    for (auto _ : state) {
        if (!bFull) doc.m_nHistoryPos = doc.m_nHistoryCount = 0;
        benchmark::DoNotOptimize(doc.RecordMove({1, 2, 3, MOVE_DIGIT}));
    }
}
BENCHMARK(BM_RecordMove)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
