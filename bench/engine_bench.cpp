// Puzzles per second of the engine's searches and rating on the corpora under data/, with the
// literal algorithm (tests/reference) in the same run for comparison. Items are puzzles.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/completion_sat.h"
#include "engine/random.h"
#include "tests/engine/slow_grids.h"
#include "tests/reference/literal_board.h"

namespace {

// The puzzles of one corpus file as boards of either kind, givens in m_aSolution and m_aCells.
template <class Board>
const std::vector<Board>& Corpus(const char* szName) {
    static std::vector<Board> s_boards[3];
    static const char* const s_aszNames[3] = {"mixed", "hard", "many"};
    int nIndex = 0;
    while (std::string(s_aszNames[nIndex]) != szName) ++nIndex;
    std::vector<Board>& boards = s_boards[nIndex];
    if (!boards.empty()) return boards;
    std::ifstream in(std::string(NUMORA_BENCH_DATA) + "/" + szName + ".txt");
    std::string strLine;
    while (std::getline(in, strLine)) {
        if (strLine.size() < 81) continue;
        Board board;
        for (int i = 0; i < 81; ++i) {
            int d = strLine[i] >= '1' && strLine[i] <= '9' ? strLine[i] - '0' : 0;
            board.m_aSolution[i] = board.m_aCells[i] = d;
            board.m_abGiven[i] = d != 0;
        }
        boards.push_back(board);
    }
    if (boards.empty()) std::fprintf(stderr, "error: no puzzles in corpus %s\n", szName);
    return boards;
}

template <class Board>
void Run(benchmark::State& state, const char* szCorpus, int (*pfnWork)(Board&)) {
    const std::vector<Board>& boards = Corpus<Board>(szCorpus);
    if (boards.empty()) {
        state.SkipWithError("empty corpus");
        return;
    }
    engine::Srand(12345u);
    size_t nNext = 0;
    for (auto _ : state) {
        Board board = boards[nNext];
        benchmark::DoNotOptimize(pfnWork(board));
        if (++nNext == boards.size()) nNext = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

template <class Board>
int Count2(Board& board) {
    return board.CountGivenSolutions(2);
}
template <class Board>
int Count100(Board& board) {
    return board.CountGivenSolutions(100);
}
template <class Board>
int Solve(Board& board) {
    return board.Solve() + board.m_aSolution[40];
}
template <class Board>
int Rate(Board& board) {
    int nScore = 0;
    return board.Rate(&nScore) + nScore;
}
template <class Board>
int BuildOrder(Board& board) {
    board.BuildOrder(board.m_aSolution);
    return board.m_nOrderCount;
}
// BuildOrder and a read of the order, which ranks the cells of a pending one.
template <class Board>
int BuildOrderRead(Board& board) {
    board.BuildOrder(board.m_aSolution);
    return board.m_nOrderCount + board.m_aOrder[0].m_nRow;
}

using Fast = CBoard;
using Literal = reference::CLiteralBoard;

void RunFast(benchmark::State& state, const char* szCorpus, int (*pfnWork)(Fast&)) {
    Run<Fast>(state, szCorpus, pfnWork);
}
void RunLiteral(benchmark::State& state, const char* szCorpus, int (*pfnWork)(Literal&)) {
    Run<Literal>(state, szCorpus, pfnWork);
}

#define NUMORA_BENCH(OP, CORPUS)                                        \
    BENCHMARK_CAPTURE(RunFast, OP##_fast_##CORPUS, #CORPUS, &OP<Fast>); \
    BENCHMARK_CAPTURE(RunLiteral, OP##_literal_##CORPUS, #CORPUS, &OP<Literal>)

NUMORA_BENCH(Count2, mixed);
NUMORA_BENCH(Count100, mixed);
NUMORA_BENCH(Solve, mixed);
NUMORA_BENCH(Rate, mixed);
NUMORA_BENCH(BuildOrder, mixed);
NUMORA_BENCH(BuildOrderRead, mixed);
NUMORA_BENCH(Count2, hard);
NUMORA_BENCH(Count100, hard);
NUMORA_BENCH(Solve, hard);
NUMORA_BENCH(Rate, hard);
NUMORA_BENCH(Count2, many);
NUMORA_BENCH(Count100, many);
NUMORA_BENCH(Solve, many);
NUMORA_BENCH(Rate, many);

// The property lines (count up to 100, solve, rate when unique) of each of the slowest grids
// found, one benchmark per grid; the literal search takes minutes to hours on most of them.
void PropertyLines(benchmark::State& state, const char* szGrid, unsigned nSeed) {
    CBoard start;
    for (int i = 0; i < 81; ++i) {
        int d = szGrid[i] >= '1' && szGrid[i] <= '9' ? szGrid[i] - '0' : 0;
        start.m_aSolution[i] = start.m_aCells[i] = d;
        start.m_abGiven[i] = d != 0;
    }
    for (auto _ : state) {
        CBoard board = start;
        engine::ForgetRefutation();  // each round proves a grid without completions afresh
        engine::Srand(nSeed);
        int n = board.CountGivenSolutions(100);
        board.Solve();
        int nScore = 0;
        if (n == 1) n += board.Rate(&nScore);
        benchmark::DoNotOptimize(n);
    }
}

const int s_nSlowGrids = [] {
    for (const slow_grids::CSlowGrid& grid : slow_grids::SLOW_GRIDS)
        benchmark::RegisterBenchmark((std::string("PropertyLines_slow/") + grid.szGrid).c_str(),
                                     PropertyLines, grid.szGrid, grid.nSeed)
            ->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
