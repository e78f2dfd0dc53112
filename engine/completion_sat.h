// Completion questions on grids whose givens clash, answered as satisfiability questions.
//
// A completion writes a digit into every empty cell that differs from every peer, givens
// included; givens that already repeat stay as they are. Propagating searches prove slowly that
// such a grid, or part of one, has no completion: the reasons run across many units at once.
// Learnt clauses capture them.
#pragma once

namespace engine {

// The number of completions of aGrid, exact up to nCap, else nCap + 1, counting only those that
// write one of the digits of nAllowedMask (bit d-1 for digit d) into the empty cell nCell (any
// completion when nCell is -1). The first one found goes to aFirst (all 81 cells) when it is not
// null. The values of aGrid must be 0..9.
int CountCompletionsSat(const int* aGrid, int nCap, int* aFirst = nullptr, int nCell = -1,
                        unsigned nAllowedMask = 0x1FF);

// The first completion of aGrid in the order of a depth-first search that fills the cells of
// anOrder one after another, trying each cell's digits in ascending order: at each cell the
// smallest digit under which a completion still exists. Written into aGrid; false (aGrid
// unchanged) when there is none. anOrder lists each empty cell of aGrid once.
bool FirstCompletionSat(int* aGrid, const unsigned char* anOrder, int nOrder);

}  // namespace engine
