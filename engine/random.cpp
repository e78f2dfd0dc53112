#include "engine/random.h"

namespace engine {
namespace {

// SplitMix64: the state advances by a fixed odd step and each value is a mix of the state,
// which makes skipping ahead a single multiplication.
constexpr uint64_t STEP = 0x9E3779B97F4A7C15ull;

thread_local uint64_t t_nState = 0x853C49E6748FEA9Bull;

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

int Rand() {
    t_nState += STEP;
    return static_cast<int>(Mix(t_nState) >> 33);
}

void Srand(uint32_t nSeed) { t_nState = Mix(nSeed ^ 0x6A09E667F3BCC909ull); }

uint64_t GetRandState() { return t_nState; }

void SetRandState(uint64_t nState) { t_nState = nState; }

void SkipRand(uint64_t n) { t_nState += STEP * n; }

}  // namespace engine
