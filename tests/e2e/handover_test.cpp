// A second start with a file hands it to the program that runs, whose window then shows it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;
namespace fs = std::filesystem;

TEST(EndToEnd, SecondStartHandsItsFileOver) {
    CSession session;
    const std::string strGame = session.Path("handed.sud");
    ASSERT_TRUE(WriteFileBytes(strGame, SudBytes(GameFromPuzzle(PUZZLE))));
    ASSERT_TRUE(session.Start());
    // The running program listens once its window is up.
    ASSERT_TRUE(CSession::WaitUntil(
        [&] {
            std::error_code error;
            for (const auto& entry :
                 fs::recursive_directory_iterator(session.Path("runtime"), error))
                if (entry.is_socket()) return true;
            return false;
        },
        10000))
        << "the running program does not listen";

    CToolResult second = session.RunProgram({"--open-in-running", strGame}, 60000);
    EXPECT_EQ(0, second.nExitCode) << second.strOutput;
    EXPECT_TRUE(CSession::WaitUntil(
        [&] {
            std::optional<CTopWindow> window = session.MainWindow();
            return window && window->strTitle == "handed.sud - The Sudoku Numora IIIc";
        },
        10000))
        << "the first window does not show the handed file";
    int nMainWindows = 0;
    for (const CTopWindow& window : session.Windows())
        nMainWindows += window.strTitle.find("The Sudoku Numora") != std::string::npos;
    EXPECT_EQ(1, nMainWindows) << "the second start opened a window of its own";

    session.ShotMain("handed-over");
    std::optional<CBoardGeometry> board = session.FindBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.MoveAway(*board));
    const CGrid givens = GridFromText(PUZZLE);
    EXPECT_TRUE(session.WaitForGivens(*board, givens));
    CImage image = session.GrabMain();
    session.Shot("handed-over-board", image);
    EXPECT_EQ(std::vector<int>{}, WrongSquares(image, *board, givens)) << "squares";
}
