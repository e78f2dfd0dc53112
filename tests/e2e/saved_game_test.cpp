// A game opened from the command line, played, undone with Ctrl+Z, redone from the toolbar and
// saved with Ctrl+S: the file holds exactly what those moves give.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"
#include "tests/e2e/xpm_match.h"

using namespace e2e;

namespace {

// Where two byte strings first differ, for a readable failure.
std::string FirstDifference(const std::string& strWant, const std::string& strGot) {
    size_t i = 0;
    while (i < strWant.size() && i < strGot.size() && strWant[i] == strGot[i]) ++i;
    if (i == strWant.size() && i == strGot.size()) return "none";
    return "offset " + std::to_string(i) + " (size wanted " + std::to_string(strWant.size()) +
           ", got " + std::to_string(strGot.size()) + ")";
}

}  // namespace

TEST(EndToEnd, PlayUndoRedoSave) {
    CSession session;
    const std::string strGame = session.Path("game.sud");
    const CSudGame opened = GameFromPuzzle(PUZZLE);
    ASSERT_TRUE(WriteFileBytes(strGame, SudBytes(opened)));

    ASSERT_TRUE(session.Start({strGame}));
    EXPECT_EQ("game.sud - The Sudoku Numora IIIc", session.MainWindow()->strTitle);
    std::optional<CBoardGeometry> board = session.FindBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.MoveAway(*board));
    EXPECT_TRUE(session.WaitForGivens(*board, opened.cells));
    CImage image = session.GrabMain();
    session.Shot("opened", image);
    CGrid givens{};
    for (int nCell = 0; nCell < 81; ++nCell) givens[nCell] = opened.given[nCell];
    EXPECT_EQ(std::vector<int>{}, WrongSquares(image, *board, givens)) << "squares";

    ASSERT_TRUE(session.Menu('v', {"c"}));  // View, Candidates
    CGrid grid = opened.cells;
    const struct { int nRow, nCol, nDigit; } aMoves[] = {{0, 2, 4}, {0, 3, 6}, {1, 1, 7}};
    for (const auto& move : aMoves) {
        ASSERT_TRUE(session.ClickCandidate(*board, grid, move.nRow, move.nCol, move.nDigit));
        grid[move.nRow * 9 + move.nCol] = move.nDigit;
    }
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.WaitMainStill());
    session.ShotMain("three-moves");

    // Two undos by key, one redo by the toolbar button.
    for (int i = 0; i < 2; ++i) {
        CImage before = session.GrabMain();
        ASSERT_TRUE(session.Keys({"ctrl+z"}));
        EXPECT_TRUE(CSession::WaitUntil([&] { return !(session.GrabMain() == before); }, 5000))
            << "Ctrl+Z changed nothing";
        session.WaitMainStill();
    }
    session.ShotMain("two-undos");
    image = session.GrabMain();
    std::optional<CBox> redo = FindXpm(image, NUMORA_SOURCE_DIR "/resources/toolbar/redo.xpm",
                                       {0, 0, image.Width(), board->CellRect(0, 0).top});
    ASSERT_TRUE(redo) << "no enabled Redo button on the toolbar";
    ASSERT_TRUE(session.Click(redo->CentreX(), redo->CentreY()));
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.WaitMainStill());
    session.ShotMain("redone");
    if (const char* szPath = std::getenv("NUMORA_E2E_README_SCREENSHOT"); szPath && *szPath) {
        std::optional<CTopWindow> window = session.MainWindow();
        ASSERT_TRUE(session.Grab(window->box).SavePng(szPath));
    }

    const std::string strBefore = ReadFileBytes(strGame);
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    ASSERT_TRUE(CSession::WaitUntil([&] { return ReadFileBytes(strGame) != strBefore; }, 5000))
        << "Ctrl+S wrote nothing";
    session.WaitMainStill();
    session.ShotMain("saved");

    // Moves 1 and 2 stand, move 3 waits in the redo part; the entries are the reversing moves.
    CSudGame expected = opened;
    expected.cells[0 * 9 + 2] = 4;
    expected.cells[0 * 9 + 3] = 6;
    expected.history = {{0, 2, 0}, {0, 3, 0}, {1, 1, 7}};
    expected.nHistoryPos = 2;
    const std::string strWant = SudBytes(expected);
    const std::string strGot = ReadFileBytes(strGame);
    EXPECT_EQ(1470u + 3 * 12, strGot.size());
    EXPECT_TRUE(strWant == strGot)
        << "the saved game differs at " << FirstDifference(strWant, strGot);
}
