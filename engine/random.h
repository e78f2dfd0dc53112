// The engine's pseudo-random generator: one stream per thread, seedable, so that a test can
// replay a run and a batch can give every worker its own sequence.
#pragma once

#include <cstdint>

namespace engine {

constexpr int RAND_MAXIMUM = 0x7FFFFFFF;

// The next value of this thread's sequence, 0..RAND_MAXIMUM.
int Rand();
// Restarts this thread's sequence from a seed.
void Srand(uint32_t nSeed);

// The whole state of this thread's sequence, to save and put back.
uint64_t GetRandState();
void SetRandState(uint64_t nState);
// Moves this thread's sequence on by n values at once, as n calls of Rand would.
void SkipRand(uint64_t n);

}  // namespace engine
