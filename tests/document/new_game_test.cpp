// The new-document request: the first start, the dialog, Cancel and the created puzzle.
#include <gtest/gtest.h>

#include "document/doc_sudoku.h"
#include "platform/fakes/recording_services.h"
#include "tests/document/doc_test_support.h"

namespace {

using namespace doc_testing;

// Drives CDocSuDoKu::OnNewDocument through its outcomes: the silent first start, manual entry,
// Cancel and a created puzzle. The scripted dialog supplies the answer, the document acts on it,
// and the recording view and the fake message box keep what the user would have seen. Two globals,
// the first-start flag and the preferred rating, outlive a document, so the fixture sets them
// before and after each test. Tests of the dialog first use up the first start, by a null request
// or by loading a file.
class NewGameTest : public ::testing::Test {
protected:
    NewGameTest() {
        g_bFirstNewDocument = true;
        g_nPreferredRating = 4;
        // Every reading of the clock is a second later: a creation run takes ten passes.
        fakes.clock.nStepPerRead = 1000;
    }
    ~NewGameTest() override {
        g_bFirstNewDocument = true;
        g_nPreferredRating = 4;
    }
    // A game in progress with a file name, modified.
    void StartAGame() {
        // The figure gives the game something to undo. The hints sent by these steps are dropped
        // at the end, so that a test sees only those of its own request.
        PlayPuzzle(doc, EASY);
        doc.SetDigit(0, 2, 4);
        doc.SetPathName("game.sud");
        view.hints.clear();
    }
    // Declared before doc, so it is constructed first and destroyed last; view comes after doc
    // because it is built on it.
    platform::fakes::CFakePlatform fakes;
    CDocSuDoKu doc;
    CRecordingView view{doc};
    CScriptedNewGameDialog dialog;
};

const std::vector<std::string> EMPTY_BOARD_LINES = {
    "Properties:   ", " 0 visible cells", " more than 100 solutions", " (Rating: not aplicative)"};

std::vector<std::string> Lines(const CDocSuDoKu& doc) {
    std::vector<std::string> lines;
    for (int i = 0; i < doc.GetPropertyCount(); ++i) lines.push_back(doc.GetProperty(i));
    return lines;
}

TEST_F(NewGameTest, FirstStartShowsNoDialog) {
    EXPECT_TRUE(doc.OnNewDocument(nullptr));
    EXPECT_FALSE(g_bFirstNewDocument);
    EXPECT_TRUE(doc.m_bConfigure);
    EXPECT_EQ(CellsText(doc.m_board), std::string(81, '.'));
    EXPECT_EQ(Lines(doc), EMPTY_BOARD_LINES);
    EXPECT_TRUE(view.hints.empty());
    EXPECT_FALSE(doc.CanUndo());
    // From now on a request without a dialog is refused.
    EXPECT_FALSE(doc.OnNewDocument(nullptr));
}

TEST_F(NewGameTest, ManualEntryClearsBoardHistoryAndName) {
    doc.OnNewDocument(nullptr);
    StartAGame();
    dialog.nAnswerChoice = 0;
    dialog.nRating = 7;  // chosen in the list, then manual entry picked
    EXPECT_TRUE(doc.OnNewDocument(&dialog));
    EXPECT_EQ(dialog.nRuns, 1);
    EXPECT_EQ(CellsText(doc.m_board), std::string(81, '.'));
    EXPECT_TRUE(doc.m_bConfigure);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Lines(doc), EMPTY_BOARD_LINES);
    EXPECT_EQ(view.hints, std::vector<int>{HINT_NEW_GAME});
    // The rating is kept even though manual entry makes no use of it: 4 before, 7 in the dialog, 7
    // afterwards.
    EXPECT_EQ(g_nPreferredRating, 7);
    EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(NewGameTest, CancelLeavesTheGameItsNameAndItsState) {
    doc.OnNewDocument(nullptr);
    StartAGame();
    DocSnapshot before = Snapshot(doc);
    dialog.bOk = false;
    EXPECT_FALSE(doc.OnNewDocument(&dialog));
    ExpectSame(before, Snapshot(doc));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), "game.sud");
    EXPECT_TRUE(view.hints.empty());
    EXPECT_EQ(g_nPreferredRating, 4);
}

TEST_F(NewGameTest, AProgramStartedWithAFileShowsTheDialogAtItsFirstNew) {
    CTempDir dir{MAKE_CURRENT};
    StartAGame();
    std::string strError;
    ASSERT_TRUE(doc.SaveFile("start.sud", strError));
    CDocSuDoKu started;
    ASSERT_EQ(started.LoadFile("start.sud", strError), CDocSuDoKu::LoadResult::Loaded);
    // Null is refused although this test made no earlier request: once a file is loaded the first
    // start is over.
    EXPECT_FALSE(started.OnNewDocument(nullptr));
    EXPECT_EQ(started.GetPathName(), "start.sud");
    EXPECT_TRUE(started.OnNewDocument(&dialog));
    EXPECT_EQ(dialog.nRuns, 1);
    EXPECT_FALSE(started.CanUndo());
    EXPECT_FALSE(started.CanRedo());
}

TEST_F(NewGameTest, CreatedPuzzleIsPlayedAndTheRatingRemembered) {
    doc.OnNewDocument(nullptr);
    StartAGame();
    dialog.nAnswerChoice = 1;
    dialog.nRating = 5;
    EXPECT_TRUE(doc.OnNewDocument(&dialog));
    EXPECT_FALSE(doc.m_bConfigure);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPropertyCount(), 4);
    EXPECT_EQ(doc.GetProperty(2), " 1 unique solution");
    // Stops the test before it indexes a list that is too short. What comes between the second
    // hint and the last is left open.
    ASSERT_GE(view.hints.size(), 3u);
    EXPECT_EQ(view.hints.front(), HINT_NEW_GAME);
    EXPECT_EQ(view.hints[1], HINT_PROGRESS);
    EXPECT_EQ(view.hints.back(), HINT_PUZZLE_LOADED);
    ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the difficulty that follows is not fixed.
    EXPECT_EQ(fakes.messageBox.shown[0].strText.rfind("Found a board of difficulty ", 0), 0u);

    // The next dialog opens with the rating chosen this time.
    dialog.nAnswerChoice = 0;
    doc.OnNewDocument(&dialog);
    EXPECT_EQ(dialog.nShownRating, 5);
}

}  // namespace
