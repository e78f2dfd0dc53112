// Generator speed on one core: Generate with and without symmetry, Generate + Rate, and the
// literal generator beside them. Every run starts from the same seed.
#include <benchmark/benchmark.h>

#include "engine/board.h"
#include "engine/random.h"
#include "tests/reference/literal_board.h"

namespace {

constexpr uint32_t SEED = 20261215;

void BM_Generate(benchmark::State& state) {
    bool bSymmetric = state.range(0) != 0;
    engine::Srand(SEED);
    CBoard board;
    for (auto _ : state) benchmark::DoNotOptimize(board.Generate(bSymmetric));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Generate)->ArgName("symmetric")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GenerateRate(benchmark::State& state) {
    bool bSymmetric = state.range(0) != 0;
    engine::Srand(SEED);
    CBoard board;
    for (auto _ : state) {
        board.Generate(bSymmetric);
        int nScore = 0;
        benchmark::DoNotOptimize(board.Rate(&nScore));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateRate)->ArgName("symmetric")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GenerateRateKey(benchmark::State& state) {
    engine::Srand(SEED);
    CBoard board;
    for (auto _ : state) {
        board.Generate(false);
        int nScore = 0;
        benchmark::DoNotOptimize(board.Rate(&nScore));
        benchmark::DoNotOptimize(board.GetPatternKey());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateRateKey)->Unit(benchmark::kMicrosecond);

// The generator exactly as written, for comparison.
void BM_LiteralGenerate(benchmark::State& state) {
    bool bSymmetric = state.range(0) != 0;
    engine::Srand(SEED);
    reference::CLiteralBoard board;
    for (auto _ : state) benchmark::DoNotOptimize(board.Generate(bSymmetric));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LiteralGenerate)->ArgName("symmetric")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
