#include "tests/support/shaped_boards.h"

#include "tests/support/board_text.h"

namespace test_support {

namespace {

constexpr int ROW = 0, COL = 9, BOX = 18;  // first unit number of each kind, as in CHintStep

}  // namespace

void Disable(CBoard& board, int nRow, int nCol, std::initializer_list<int> digits) {
    for (int d : digits) board.m_abEnabled[nRow * 9 + nCol][d] = false;
}

// In the order of EShapedBoard.
const CShapedStep SHAPED_STEPS[SHAPED_BOARD_COUNT] = {
    // Cell (1,1) has {2,5,8} from the givens; with 2 and 8 switched off only 5 is left.
    {"naked single from switched-off candidates",
     [](CBoard& b) {
         b = testing_support::BoardFromGivens(
             "13......."
             "4.6......"
             "9........"
             "........."
             ".7......."
             "........."
             "........."
             "........."
             ".........");
         Disable(b, 1, 1, {2, 8});
     },
     1, true, 1 * 9 + 1, 5, -1, "Somewhere, there is a cell that only allows the figure 5!"},
    // Both are hidden singles of row 0; the larger digit is found first.
    {"hidden singles 4 and 7 in row 0: the 7, its row",
     [](CBoard& b) {
         for (int c = 0; c < 9; ++c) {
             if (c != 2) Disable(b, 0, c, {4});
             if (c != 6) Disable(b, 0, c, {7});
         }
     },
     3, true, 0 * 9 + 6, 7, ROW + 0,
     "There is one row that only allows the figure 7 at one place!"},
    // Row index 2 is named row 3; of the box's other cells only the first loses its 5.
    {"line-box on row index 2: the row",
     [](CBoard& b) {
         for (int c : {0, 1, 2, 6, 7, 8}) Disable(b, 2, c, {5});
     },
     4, false, 0 * 9 + 3, 5, ROW + 2, "On row 3, all 5-digits belong to the same block"},
    {"line-box on column index 4: the column",
     [](CBoard& b) {
         for (int r : {0, 1, 2, 3, 4, 5}) Disable(b, r, 4, {8});
     },
     5, false, 6 * 9 + 3, 8, COL + 4, "On column 5, all 8-digits belong to the same block"},
    // The 4s of the centre box lie in its second row.
    {"box-line on a row: the box",
     [](CBoard& b) {
         for (int c : {3, 4, 5}) Disable(b, 3, c, {4}), Disable(b, 5, c, {4});
     },
     6, false, 4 * 9 + 0, 4, BOX + 4, "In block (2,2), all 4-digits belong to the same row"},
    // The 6s of the top-left box lie in its last column.
    {"box-line on a column: the box",
     [](CBoard& b) {
         for (int r : {0, 1, 2}) Disable(b, r, 0, {6}), Disable(b, r, 1, {6});
     },
     6, false, 3 * 9 + 2, 6, BOX + 0, "In block (1,1), all 6-digits belong to the same column"},
};

}  // namespace test_support
