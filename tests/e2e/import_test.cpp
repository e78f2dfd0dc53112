// Import by typing the puzzle into the Import dialog: the givens and the property lines on
// screen change, and the lines read the same as for the same puzzle opened from a file.
#include <gtest/gtest.h>

#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;

namespace {

// The four property lines, one band under the palette.
CBox PropertyArea(const CBoardGeometry& board) {
    CBox first = board.PropertyLine(0), last = board.PropertyLine(3);
    return {first.left, first.top, first.right, last.bottom};
}

// A point of a dialog given in dialog units, from the dialog's size in dialog units.
std::pair<int, int> DialogPoint(const CTopWindow& dialog, int nUnitsWide, int nUnitsHigh, int x,
                                int y) {
    return {dialog.box.left + x * dialog.box.Width() / nUnitsWide,
            dialog.box.top + y * dialog.box.Height() / nUnitsHigh};
}

}  // namespace

TEST(EndToEnd, ImportTypedPuzzle) {
    CSession session;
    ASSERT_TRUE(session.Start());
    std::optional<CBoardGeometry> board = session.FindBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.WaitMainStill());
    const CImage emptyLines = session.GrabMain().Crop(PropertyArea(*board));
    session.Shot("empty-lines", emptyLines);

    // File: New, Open, Save, Save As, Export Html, Import...
    ASSERT_TRUE(session.Menu('f', {"Down", "Down", "Down", "Down", "Down", "Return"}));
    std::optional<CTopWindow> dialog;
    ASSERT_TRUE(CSession::WaitUntil(
        [&] { return (dialog = session.WindowTitled("Import a Sudoku puzzle")).has_value(); },
        5000))
        << "the Import dialog did not open";
    session.WaitStill(dialog->box);
    auto [nTextX, nTextY] = DialogPoint(*dialog, 255, 70, 90, 44);  // the text box
    ASSERT_TRUE(session.Click(nTextX, nTextY));
    // A grid as people paste it: rows on lines of their own, boxes set apart.
    const std::string strPuzzle = PUZZLE;
    for (int nRow = 0; nRow < 9; ++nRow) {
        std::string strLine;
        for (int nCol = 0; nCol < 9; ++nCol) {
            if (nCol == 3 || nCol == 6) strLine += "| ";
            strLine += strPuzzle[nRow * 9 + nCol] == '0' ? '.' : strPuzzle[nRow * 9 + nCol];
            strLine += ' ';
        }
        ASSERT_TRUE(session.Type(strLine + "\n"));
    }
    session.Shot("typed", session.Grab(dialog->box));
    auto [nOkX, nOkY] = DialogPoint(*dialog, 255, 70, 170, 36);
    ASSERT_TRUE(session.Click(nOkX, nOkY));
    ASSERT_TRUE(
        CSession::WaitUntil([&] { return !session.WindowTitled("Import a Sudoku puzzle"); }, 5000));
    ASSERT_TRUE(session.MoveAway(*board));
    const CGrid givens = GridFromText(PUZZLE);
    EXPECT_TRUE(session.WaitForGivens(*board, givens));
    CImage image = session.GrabMain();
    session.Shot("imported", image);

    EXPECT_EQ(std::vector<int>{}, WrongSquares(image, *board, givens)) << "squares";
    const CImage importedLines = image.Crop(PropertyArea(*board));
    session.Shot("imported-lines", importedLines);
    EXPECT_FALSE(importedLines == emptyLines) << "the property lines did not change";

    // The same puzzle from a file shows the same lines, pixel for pixel.
    session.Program().Stop();
    ASSERT_TRUE(WriteFileBytes(session.Path("same.sud"), SudBytes(GameFromPuzzle(PUZZLE))));
    ASSERT_TRUE(session.Start({session.Path("same.sud")}));
    ASSERT_TRUE(session.MoveAway(*board));
    EXPECT_TRUE(session.WaitForGivens(*board, givens));
    const CImage fileLines = session.GrabMain().Crop(PropertyArea(*board));
    session.Shot("file-lines", fileLines);
    EXPECT_TRUE(fileLines == importedLines)
        << "the imported puzzle's property lines differ from the same puzzle's opened from a file";
}
