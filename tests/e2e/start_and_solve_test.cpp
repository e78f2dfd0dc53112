// A first start: an empty board in configure mode; the puzzle's givens entered by clicking pencil
// candidates, play mode, the puzzle solved by clicks, and the solved sound requested.
#include <gtest/gtest.h>

#include "tests/e2e/colours.h"
#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;

TEST(EndToEnd, StartEnterByClicksAndSolve) {
    CSession session;
    ASSERT_TRUE(session.Start());
    std::optional<CTopWindow> window = session.MainWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ("Untitled - The Sudoku Numora IIIc", window->strTitle);
    EXPECT_EQ(800, window->box.Width());
    EXPECT_EQ(630, window->box.Height());
    session.ShotMain("started");

    std::optional<CBoardGeometry> board = session.FindBoard();
    ASSERT_TRUE(board) << "no board with the black frame of the colour scheme 3x3w";
    // Empty: every square is covered by its cell window, and no figure is drawn anywhere.
    CImage image = session.GrabMain();
    for (int nCell = 0; nCell < 81; ++nCell) {
        CBox square = board->CellRect(nCell / 9, nCell % 9);
        EXPECT_TRUE(ShowsCellWindow(image, square)) << "square " << nCell;
        EXPECT_EQ(0, image.CountNear(square, g_aSchemes[2].cellFigure, 60)) << "square " << nCell;
    }

    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.Menu('v', {"c"}));  // View, Candidates
    ASSERT_TRUE(session.WaitMainStill());
    session.ShotMain("candidates");
    for (int nCell = 0; nCell < 81; ++nCell)
        ASSERT_TRUE(session.ShowsCandidates(*board, nCell / 9, nCell % 9))
            << "square " << nCell << " shows no candidates";

    // Configure mode: each clicked candidate becomes a given, drawn by the view.
    CGrid grid{};
    const CGrid givens = GridFromText(PUZZLE);
    for (int nCell = 0; nCell < 81; ++nCell) {
        if (!givens[nCell]) continue;
        int nRow = nCell / 9, nCol = nCell % 9;
        ASSERT_TRUE(session.ClickCandidate(*board, grid, nRow, nCol, givens[nCell]));
        grid[nCell] = givens[nCell];
        EXPECT_TRUE(CSession::WaitUntil(
            [&] {
                CBox square = board->CellRect(nRow, nCol);
                return ShowsGiven(session.Grab(square), square.Offset(-square.left, -square.top));
            },
            3000))
            << "square " << nCell << " did not become a given";
    }
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.WaitMainStill());
    session.ShotMain("givens");
    EXPECT_EQ(0, session.CountSounds("wave 134") + session.CountSounds("wave 137"));

    ASSERT_TRUE(session.Menu('g', {"p"}));  // Game, Play
    const CGrid solution = GridFromText(SOLUTION);
    for (int nCell = 0; nCell < 81; ++nCell) {
        if (grid[nCell]) continue;
        ASSERT_TRUE(session.ClickCandidate(*board, grid, nCell / 9, nCell % 9, solution[nCell]));
        grid[nCell] = solution[nCell];
    }
    EXPECT_TRUE(CSession::WaitUntil([&] { return session.CountSounds("wave 134") == 1; }, 5000))
        << "the solved sound was not requested";
    ASSERT_TRUE(session.MoveAway(*board));
    session.WaitMainStill();
    session.ShotMain("solved");
    EXPECT_EQ(81, session.CountSounds("wave 132"));
    EXPECT_EQ(0, session.CountSounds("wave 137"));
}
