// New Game with a created puzzle of rating 1: the window answers input while the puzzle is being
// created, and afterwards the board shows a puzzle.
#include <gtest/gtest.h>

#include "tests/e2e/new_game_dialog.h"
#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;

namespace {

// The first menu of the menu bar: the first ink at the window's top left.
std::optional<std::pair<int, int>> FirstMenuTitle(const CImage& image) {
    for (int y = 0; y < 40 && y < image.Height(); ++y)
        for (int x = 0; x < 60; ++x) {
            CColor c = image.At(x, y);
            if (c.r < 100 && c.g < 100 && c.b < 100) return std::make_pair(x + 6, y + 4);
        }
    return std::nullopt;
}

// Starts the program and opens New Game with Ctrl+N, the pointer beside the board; the dialog
// has stopped moving when this returns.
void StartAndOpenNewGame(CSession& session, std::optional<CBoardGeometry>& board,
                         std::optional<CTopWindow>& dialog) {
    ASSERT_TRUE(session.Start());
    board = session.FindBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.Keys({"ctrl+n"}));
    ASSERT_TRUE(CSession::WaitUntil(
        [&] { return (dialog = session.WindowTitled("New Game")).has_value(); }, 5000))
        << "the New Game dialog did not open";
    session.WaitStill(dialog->box);
}

}  // namespace

TEST(EndToEnd, NewGameCreatedWhileTheWindowAnswers) {
    CSession session;
    std::optional<CBoardGeometry> board;
    std::optional<CTopWindow> dialog;
    ASSERT_NO_FATAL_FAILURE(StartAndOpenNewGame(session, board, dialog));
    const CBox& box = dialog->box;
    // The wheel turned up over the rating list selects the first rating, "1. Easy.".
    const CBox list = NewGameRatingList(box);
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(session.Click(list.left, list.top, 4));
    session.WaitStill(box);
    session.Shot("dialog", session.Grab(box));
    // "Let the numora create the puzzle" is chosen when the dialog opens; OK.
    ASSERT_TRUE(session.Click(NewGameOk(box).left, NewGameOk(box).top));

    // During the run a click on the menu bar opens the menu.
    std::optional<std::pair<int, int>> file = FirstMenuTitle(session.GrabMain());
    ASSERT_TRUE(file);
    ASSERT_TRUE(CSession::WaitUntil([&] { return !session.WindowTitled("New Game"); }, 5000));
    ASSERT_TRUE(session.Click(file->first, file->second));
    std::optional<CTopWindow> menu;
    EXPECT_TRUE(CSession::WaitUntil(
        [&] {
            for (const CTopWindow& window : session.Windows())
                if (window.bOverrideRedirect && window.box.Height() > 100) menu = window;
            return menu.has_value();
        },
        5000))
        << "the menu did not open while the puzzle was being created";
    EXPECT_FALSE(session.WindowTitled("SuDoKu Numora")) << "the run was over before the click";
    if (menu) {
        // Painted: the menu's items are drawn in dark text on a light ground.
        EXPECT_TRUE(CSession::WaitUntil(
            [&] {
                CImage shown = session.Grab(menu->box);
                return shown.Count({0, 0, shown.Width(), shown.Height()},
                                   [](const CColor& c) { return c.r + c.g + c.b < 200; }) > 50;
            },
            5000))
            << "the menu was not painted while the puzzle was being created";
        session.Shot("menu-during-run", session.Grab({0, 0, 800, 630}));
    }
    ASSERT_TRUE(session.Keys({"Escape"}));
    EXPECT_TRUE(CSession::WaitUntil([&] { return session.PopupCount() == 0; }, 5000));

    // The run ends with a message naming the difficulty found.
    std::optional<CTopWindow> message;
    ASSERT_TRUE(CSession::WaitUntil(
        [&] { return (message = session.WindowTitled("SuDoKu Numora")).has_value(); }, 40000))
        << "no message at the end of the run";
    session.WaitStill(message->box);
    session.Shot("run-ended", session.Grab(message->box));
    ASSERT_TRUE(session.MoveTo(message->box.CentreX(), message->box.CentreY()));
    ASSERT_TRUE(session.Keys({"Return"}));
    ASSERT_TRUE(CSession::WaitUntil([&] { return !session.WindowTitled("SuDoKu Numora"); }, 5000));

    ASSERT_TRUE(session.MoveAway(*board));
    // The cell windows of the givens fly off the board, the others to their squares.
    int nGivens = -1;
    EXPECT_TRUE(CSession::WaitUntil(
        [&] { return (nGivens = CountGivens(session.GrabMain(), *board)) >= 17; }, 15000))
        << "no created puzzle on the board";
    ASSERT_TRUE(session.WaitMainStill());
    CImage image = session.GrabMain();
    session.Shot("created", image);
    nGivens = CountGivens(image, *board);
    EXPECT_GE(nGivens, 17);
    EXPECT_LE(nGivens, 60);

    // Lines 2 and 3 read " 1 unique solution" and " Rating: 1 ", as for the puzzle of the other
    // scenarios, which is rated 1: the same pixels.
    auto lines = [&](const CImage& shown) {
        CBox two = board->PropertyLine(2), three = board->PropertyLine(3);
        return shown.Crop({two.left, two.top, two.right, three.bottom});
    };
    const CImage created = lines(image);
    session.Program().Stop();
    ASSERT_TRUE(WriteFileBytes(session.Path("rated1.sud"), SudBytes(GameFromPuzzle(PUZZLE))));
    ASSERT_TRUE(session.Start({session.Path("rated1.sud")}));
    ASSERT_TRUE(session.MoveAway(*board));
    EXPECT_TRUE(session.WaitForGivens(*board, GridFromText(PUZZLE)));
    const CImage known = lines(session.GrabMain());
    session.Shot("created-lines", created);
    session.Shot("rating-1-lines", known);
    EXPECT_TRUE(created == known)
        << "the created puzzle's lines do not read as a unique puzzle of rating 1";
}

// Enter ends the New Game dialog with OK also from the rating list; while the list is dropped
// down, Enter only chooses in it.
TEST(EndToEnd, EnterOnTheRatingListCreatesTheGame) {
    CSession session;
    std::optional<CBoardGeometry> board;
    std::optional<CTopWindow> dialog;
    ASSERT_NO_FATAL_FAILURE(StartAndOpenNewGame(session, board, dialog));
    const CBox& box = dialog->box;
    // A click drops the list down (and gives it the focus); Down and Enter choose in it.
    const int nListX = NewGameRatingList(box).left, nListY = NewGameRatingList(box).top;
    const int nPopups = session.PopupCount();
    ASSERT_TRUE(session.Click(nListX, nListY));
    ASSERT_TRUE(CSession::WaitUntil([&] { return session.PopupCount() > nPopups; }, 5000))
        << "the rating list did not drop down";
    ASSERT_TRUE(session.Keys({"Down", "Return"}));
    ASSERT_TRUE(CSession::WaitUntil([&] { return session.PopupCount() == nPopups; }, 5000));
    session.WaitStill(box);
    session.Shot("list-chosen", session.Grab(box));
    EXPECT_TRUE(session.WindowTitled("New Game")) << "Enter in the open list ended the dialog";

    // The closed list has the focus: Enter is OK, and the run begins.
    ASSERT_TRUE(session.MoveTo(nListX, nListY));
    ASSERT_TRUE(session.Keys({"Return"}));
    EXPECT_TRUE(CSession::WaitUntil([&] { return !session.WindowTitled("New Game"); }, 5000))
        << "Enter on the rating list did not end the dialog";
    std::optional<CTopWindow> message;
    ASSERT_TRUE(CSession::WaitUntil(
        [&] { return (message = session.WindowTitled("SuDoKu Numora")).has_value(); }, 40000))
        << "no puzzle was created";
    ASSERT_TRUE(session.MoveTo(message->box.CentreX(), message->box.CentreY()));
    ASSERT_TRUE(session.Keys({"Return"}));
    ASSERT_TRUE(session.MoveAway(*board));
    EXPECT_TRUE(CSession::WaitUntil(
        [&] { return CountGivens(session.GrabMain(), *board) >= 17; }, 15000))
        << "no created puzzle on the board";
}
