// Clear Solution and Erase All cannot be undone: each asks first when the player's work would be
// lost, No changes nothing, Yes does the work, and with nothing to lose there is no question.
#include <gtest/gtest.h>

#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;

namespace {

const char* const BOX_TITLE = "SuDoKu Numora";

// Waits for the question, answers it with the keys, and waits until it has gone.
::testing::AssertionResult Answer(CSession& session, const std::string& strShot,
                                  const std::string& strKey) {
    std::optional<CTopWindow> box;
    if (!CSession::WaitUntil([&] { return (box = session.WindowTitled(BOX_TITLE)).has_value(); },
                             10000))
        return ::testing::AssertionFailure() << "no question for " << strShot;
    session.WaitStill(box->box);
    session.Shot(strShot, session.Grab(box->box));
    if (!session.MoveTo(box->box.CentreX(), box->box.CentreY()) || !session.Keys({strKey}))
        return ::testing::AssertionFailure() << "no input";
    if (!CSession::WaitUntil([&] { return !session.WindowTitled(BOX_TITLE); }, 5000))
        return ::testing::AssertionFailure() << "the question stayed open";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(EndToEnd, ClearSolutionAndEraseAllAskBeforeWorkIsLost) {
    CSession session;
    CSudGame game = GameFromPuzzle(PUZZLE);
    // Two figures of the player's in empty squares.
    int nWritten = 0;
    for (int nCell = 0; nCell < 81 && nWritten < 2; ++nCell) {
        if (game.given[nCell]) continue;
        game.cells[nCell] = SOLUTION[nCell] - '0';
        ++nWritten;
    }
    const std::string strGame = session.Path("figures.sud");
    ASSERT_TRUE(WriteFileBytes(strGame, SudBytes(game)));
    ASSERT_TRUE(session.Start({strGame}));
    std::optional<CBoardGeometry> board = session.FindBoard();
    ASSERT_TRUE(board);
    const CGrid givens = GridFromText(PUZZLE);
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.WaitForGivens(*board, givens));
    auto shownBoard = [&] {
        session.MoveAway(*board);
        session.WaitMainStill();
        return session.GrabMain().Crop(board->Frame());
    };
    const CImage before = shownBoard();
    session.Shot("before", before);

    // No to both questions: the board stays as it was.
    ASSERT_TRUE(session.Menu('e', {"c"}));  // Edit, Clear Solution
    ASSERT_TRUE(Answer(session, "clear-question", "alt+n"));
    EXPECT_TRUE(shownBoard() == before) << "No to Clear Solution changed the board";
    ASSERT_TRUE(session.Menu('e', {"e"}));  // Edit, Erase All
    ASSERT_TRUE(Answer(session, "erase-question", "alt+n"));
    EXPECT_TRUE(shownBoard() == before) << "No to Erase All changed the board";

    // Yes (the default button) clears the figures; the givens stay.
    ASSERT_TRUE(session.Menu('e', {"c"}));
    ASSERT_TRUE(Answer(session, "clear-question-yes", "Return"));
    const CImage cleared = shownBoard();
    session.Shot("cleared", cleared);
    EXPECT_FALSE(cleared == before) << "the figures were not cleared";
    EXPECT_TRUE(ShowsGivens(session.GrabMain(), *board, givens));
    // Nothing left to lose: no question.
    ASSERT_TRUE(session.Menu('e', {"c"}));
    EXPECT_FALSE(CSession::WaitUntil([&] { return session.WindowTitled(BOX_TITLE).has_value(); },
                                     1500))
        << "Clear Solution asked with nothing to lose";

    // Erase All, Yes: the empty board; a second Erase All asks nothing.
    ASSERT_TRUE(session.Menu('e', {"e"}));
    ASSERT_TRUE(Answer(session, "erase-question-yes", "Return"));
    shownBoard();
    EXPECT_EQ(0, CountGivens(session.GrabMain(), *board));
    session.ShotMain("erased");
    ASSERT_TRUE(session.Menu('e', {"e"}));
    EXPECT_FALSE(CSession::WaitUntil([&] { return session.WindowTitled(BOX_TITLE).has_value(); },
                                     1500))
        << "Erase All asked on an empty board";
}
