// An exact solution counter that does not depend on any solving order. Every completion is
// counted once whatever order the cells are filled in, so for counts at or below a cap it gives
// the same numbers as the ordered backtracking search, only much faster.
#pragma once

namespace engine {

// Number of ways to fill the empty cells of aGrid so that no digit repeats in a row, column or
// box of the cell it is written in (givens that already clash are taken as they are).
// Exact when at most nCap; otherwise nCap + 1. When aFirst is not null and a completion exists,
// the first one found is written there (all 81 cells); aGrid itself is never changed.
// The values of aGrid must be 0..9.
int CountCompletions(const int* aGrid, int nCap, int* aFirst = nullptr);

}  // namespace engine
