// The counter for grids whose givens are distinct: singles propagated on one bit set per digit,
// with branching on the open cell of fewest candidates.
#pragma once

namespace engine {

// What CountByBands answers instead of a count.
constexpr int BANDS_CLASH = -1;    // two givens share a digit in a row, column or box
constexpr int BANDS_STOPPED = -2;  // the budget ran out before the count was known

// The completions of aGrid (values 0..9) as CountCompletions gives them: exact up to nCap, else
// nCap + 1; the first one found goes to aFirst when that is not null. At most nBudget branching
// nodes are visited (no bound when negative).
int CountByBands(const int* aGrid, int nCap, int* aFirst, long long nBudget);

}  // namespace engine
