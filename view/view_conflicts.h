// Which figures of a board repeat in their row, column or 3 x 3 box.
#pragma once

// aCells: 81 figures, row-major, 0 = empty. abConflict[i] is set when figure i is not 0 and the
// same figure stands elsewhere in one of its units.
void FindConflicts(const int* aCells, bool* abConflict);
