// Boards for the tests of Hint's marks and of Explain Puzzle: positions written as "=d" for a
// figure (a given) and the candidates of every empty cell, opened as a game in play mode.
#pragma once

#include <string>

#include <wx/image.h>

#include "tests/support/hint_fixture.h"

namespace hint_boards {

// Next steps: a W-Wing removing 4 from r4c9, an ALS-XY-Wing removing 6 from r3c8, a Cell Forcing
// Chain removing 4 from r2c7.
extern const char* const W_WING_BOARD;
extern const char* const ALS_XY_WING_BOARD;
extern const char* const CELL_FORCING_CHAIN_BOARD;

test_support::CHintBoard BoardOf(const char* szCells);
// The game of the board: its givens, its figures and the candidates it switches off.
void OpenHintBoard(const test_support::CHintBoard& board);
// One press of Hint, and the wait for its search.
void PressHint();
// The canvas as the screen shows it, the cell windows over it.
wxImage GrabCanvas();

}  // namespace hint_boards
