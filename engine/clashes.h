// Figures that break the rule of the board: which ones repeat in a unit, and which unit of a
// cell already holds a digit the player wants to write there. The board view marks and refuses
// with these; the rules themselves are the geometry of engine/candidate_masks.h.
#pragma once

namespace engine {

// aCells: 81 figures, row-major, 0 = empty. abClash[i] is set when figure i is 1..9 and the same
// figure stands elsewhere in one of its units; other values are neither marked nor counted.
void FindClashes(const int* aCells, bool abClash[81]);

// The first of the cell's units, row, then column, then box (numbered as in
// engine/candidate_masks.h), where another cell holds nDigit; -1 when none does.
int UnitHolding(const int* aCells, int nCell, int nDigit);

}  // namespace engine
