// Game, "Practise a Technique..." with real keys: a rating band no generated puzzle reaches, the
// search under its progress dialog, and its Cancel: the game stays as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;

namespace {

constexpr const char* PUZZLE =
    ".5..3..7...7...8..6.42.75.9..........7.5.6.4.5.28.97.3..6...2....5.9.4..72.....96";

TEST(EndToEndPractise, CancelOfTheSearchLeavesTheGameAsItWas) {
    CSession session;
    const std::string strGame = session.Path("practise.sud");
    ASSERT_TRUE(WriteFileBytes(strGame, SudBytes(GameFromPuzzle(PUZZLE))));
    ASSERT_TRUE(session.Start({strGame}));
    std::optional<CBoardGeometry> board = session.FindBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.WaitForGivens(*board, GridFromText(PUZZLE)));
    ASSERT_TRUE(session.WaitMainStill());
    const std::string strTitle = session.MainWindow()->strTitle;
    const CImage before = session.Grab(board->Frame());

    // Game: Practise a Technique is the third item from the end (before Pause and Explain Puzzle).
    ASSERT_TRUE(session.Menu('g', {"End", "Up", "Up", "Return"}));
    std::optional<CTopWindow> dialog;
    ASSERT_TRUE(CSession::WaitUntil(
        [&] { return (dialog = session.WindowTitled("Practise a Technique")).has_value(); }, 10000));
    ASSERT_TRUE(session.WaitStill(dialog->box));
    // "Any technique, rating from A to B", from 11.5 to 12.0: no generated puzzle is that hard.
    ASSERT_TRUE(session.Keys({"alt+r", "Tab", "ctrl+a"}));
    ASSERT_TRUE(session.Type("11.5"));
    ASSERT_TRUE(session.Keys({"Tab", "ctrl+a"}));
    ASSERT_TRUE(session.Type("12.0"));
    ASSERT_TRUE(session.Keys({"Tab"}));
    session.Shot("practise-dialog", session.Grab(dialog->box));
    // OK: the last button of the bottom row.
    ASSERT_TRUE(session.Click(dialog->box.right - 66, dialog->box.bottom - 28));

    std::optional<CTopWindow> progress;
    ASSERT_TRUE(CSession::WaitUntil(
        [&] { return (progress = session.WindowTitled("Looking for a puzzle")).has_value(); }, 10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    session.Shot("practise-progress", session.Grab(progress->box));
    // Still searching: the progress dialog is there after a second.
    ASSERT_TRUE(session.WindowTitled("Looking for a puzzle").has_value());
    // Cancel, the one button, at the bottom right.
    ASSERT_TRUE(session.Click(progress->box.right - 64, progress->box.bottom - 26));
    ASSERT_TRUE(CSession::WaitUntil([&] { return !session.WindowTitled("Looking for a puzzle"); }, 5000));

    ASSERT_TRUE(session.WaitMainStill());
    EXPECT_FALSE(session.WindowTitled("Practise a Technique").has_value());
    EXPECT_EQ(session.MainWindow()->strTitle, strTitle);
    EXPECT_TRUE(session.Grab(board->Frame()) == before);
    session.ShotMain("after-cancel");
}

}  // namespace
