// Boards shaped by hand for the solving steps: an empty board, where every digit is a candidate
// everywhere, with candidates switched off so that one step has exactly one find. The tests of
// the steps themselves and of FindHint read the same boards and the same expected finds here.
#pragma once

#include <initializer_list>

#include "engine/board.h"

namespace test_support {

// Switches the digits off as candidates of the cell at (nRow, nCol).
void Disable(CBoard& board, int nRow, int nCol, std::initializer_list<int> digits);

enum EShapedBoard {
    NAKED_SINGLE,          // cell (1,1) keeps only 5
    HIDDEN_SINGLES_IN_ROW, // row 0 has 4 only at column 2 and 7 only at column 6
    LINE_BOX_ON_A_ROW,
    LINE_BOX_ON_A_COLUMN,
    BOX_LINE_ON_A_ROW,
    BOX_LINE_ON_A_COLUMN,
    SHAPED_BOARD_COUNT
};

// A shaped board and the first find on it: the easiest step that has one, which is also the
// step GiveHint takes.
struct CShapedStep {
    const char* szName;
    void (*shape)(CBoard&);  // applied to an empty board
    int nStep;               // 1..12, numbered as ApplyEasiestStep numbers them
    bool bPlace;             // nDigit goes into nCell; otherwise candidate nDigit of nCell goes off
    int nCell, nDigit;
    int nUnit;               // the unit FindHint names (as CHintStep::nUnit), -1 for none
    const char* szText;      // what the step says in STEP_SHOW

    CBoard Board() const {
        CBoard board;
        shape(board);
        return board;
    }
};

extern const CShapedStep SHAPED_STEPS[SHAPED_BOARD_COUNT];

}  // namespace test_support
