// Puzzles from the generator for the creation tests: many easy ones and, among a few hundred,
// some that need wings, chains and forcing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/random.h"

namespace create_test {

using CGivens = std::array<int, 81>;

inline std::vector<CGivens> GeneratedPuzzles(int nCount, uint32_t nSeed) {
    std::vector<CGivens> aPuzzles;
    engine::Srand(nSeed);
    CBoard board;
    for (int k = 0; k < nCount; ++k) {
        board.Generate(false);
        CGivens givens{};
        for (int i = 0; i < 81; ++i) givens[i] = board.m_abGiven[i] ? board.m_aSolution[i] : 0;
        aPuzzles.push_back(givens);
    }
    return aPuzzles;
}

}  // namespace create_test
