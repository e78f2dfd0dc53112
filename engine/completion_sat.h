// Completion questions answered as satisfiability questions: the count of grids whose givens
// clash, and the first completion along an order for any grid with several.
//
// A completion writes a digit into every empty cell that differs from every peer, givens
// included; givens that already repeat stay as they are. Propagating searches can take seconds
// to prove that part of such a grid, or a sparse grid with a few cells fixed, has no completion:
// the reasons run across many units at once. Learnt clauses capture them.
#pragma once

namespace engine {

// The number of completions of aGrid, exact up to nCap, else nCap + 1. The first one found goes
// to aFirst (all 81 cells) when it is not null. The values of aGrid must be 0..9.
int CountCompletionsSat(const int* aGrid, int nCap, int* aFirst = nullptr);

// The first completion of aGrid in the order of a depth-first search that fills the cells of
// anOrder one after another, trying each cell's digits in ascending order: at each cell the
// smallest digit under which a completion still exists. Written into aGrid; false (aGrid
// unchanged) when there is none. anOrder lists each empty cell of aGrid once.
bool FirstCompletionSat(int* aGrid, const unsigned char* anOrder, int nOrder);

// Both of the above remember the last grid they found without a completion (per thread), since
// the game asks about the same givens twice in a row. This forgets it, for measurements that
// repeat one grid.
void ForgetRefutation();

}  // namespace engine
