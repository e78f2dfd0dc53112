// The main window as it opens: size, caption, toolbar, status bar and its indicators.
#include <gtest/gtest.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "app/app_sudoku.h"
#include "app/doc_manager.h"
#include "view/commands/command_ids.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "harness.h"
#include "view/view_sudoku.h"

using namespace harness;

TEST(Frame, OpensAt800By630WithToolbarOnTopAndStatusBarBelow) {
    ResetGame();
    EXPECT_EQ(wxSize(800, 630), Frame().GetSize());
    wxToolBar* pToolBar = Frame().GetToolBar();
    wxStatusBar* pStatusBar = Frame().GetStatusBar();
    ASSERT_NE(nullptr, pToolBar);
    ASSERT_NE(nullptr, pStatusBar);
    EXPECT_TRUE(pToolBar->IsShown());
    EXPECT_TRUE(pStatusBar->IsShown());
    // The view's window fills what the bars leave between them.
    wxRect rcView = View().GetCanvas()->GetScreenRect();
    // The rectangles are compared in screen coordinates because the bars and the canvas may have
    // different parents. Touching edges are allowed, overlap is not.
    EXPECT_LE(pToolBar->GetScreenRect().GetBottom(), rcView.GetTop());
    EXPECT_GE(pStatusBar->GetScreenRect().GetTop(), rcView.GetBottom());
}

TEST(Frame, CaptionIsDocumentNameThenWindowTitle) {
    ResetGame();
    EXPECT_EQ("SuDoKu Numora", wxTheApp->GetAppDisplayName());
    EXPECT_EQ("Untitled - The Sudoku Numora IIIc", Frame().GetTitle());
    std::string strPath = WriteGame("caption.sud", g_szPuzzle);
    // The silent flag opens the file without a dialog, and the caption then takes the file's name
    // without its folder.
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(strPath, wxDOC_SILENT));
    EXPECT_EQ("caption.sud - The Sudoku Numora IIIc", Frame().GetTitle());
}

TEST(Frame, StatusBarShowsReadyAndPromptsAndThreeIndicatorPanes) {
    ResetGame();
    wxStatusBar* pBar = Frame().GetStatusBar();
    // One message pane and three for the lock keys.
    ASSERT_EQ(4, pBar->GetFieldsCount());
    EXPECT_EQ("Ready", pBar->GetStatusText(PANE_MESSAGE));
    // A menu item under the pointer puts its prompt in the message pane, and "Ready" comes back.
    Frame().DoGiveHelp("Create a new document", true);
    EXPECT_EQ("Create a new document", pBar->GetStatusText(PANE_MESSAGE));
    // False ends the help display, which must bring back the text shown before the prompt.
    Frame().DoGiveHelp(wxString(), false);
    EXPECT_EQ("Ready", pBar->GetStatusText(PANE_MESSAGE));
}

TEST(Frame, IndicatorsFollowTheLockKeys) {
    ResetGame();
    // Passing the state in lets the panes be checked without the keyboard. Num is not set, so its
    // pane must be empty.
    CLockKeys keys;
    keys.bCaps = true;
    keys.bScroll = true;
    Frame().UpdateIndicators(keys);
    wxStatusBar* pBar = Frame().GetStatusBar();
    EXPECT_EQ("CAP", pBar->GetStatusText(PANE_CAP));
    EXPECT_EQ("", pBar->GetStatusText(PANE_NUM));
    EXPECT_EQ("SCRL", pBar->GetStatusText(PANE_SCRL));

    // A real Caps Lock press reaches the pane through GDK's keymap.
    Frame().UpdateIndicators(CLockKeys());
    // The keyboard's state at the start is unknown, so the checks look for a change from this
    // value and not for a fixed one.
    bool bCapsBefore = ReadLockKeys().bCaps;
    wxUIActionSimulator sim;
    sim.KeyDown(WXK_CAPITAL);
    sim.KeyUp(WXK_CAPITAL);
    // The key state is awaited before the pane, so a failure tells whether the press or the
    // indicator was missing.
    ASSERT_TRUE(PumpUntil([&] { return ReadLockKeys().bCaps != bCapsBefore; }, 2000));
    ASSERT_TRUE(PumpUntil([&] { return pBar->GetStatusText(PANE_CAP) == (bCapsBefore ? "" : "CAP"); }));
    // A second press puts Caps Lock back, since the simulated key changes the real state of the
    // display.
    sim.KeyDown(WXK_CAPITAL);
    sim.KeyUp(WXK_CAPITAL);
    EXPECT_TRUE(PumpUntil([&] { return ReadLockKeys().bCaps == bCapsBefore; }, 2000));
}

TEST(Frame, ToolbarAndStatusBarCanBeHiddenAndShown) {
    ResetGame();
    // Pairs the menu command with the bar it toggles, so both go through the same checks.
    struct {
        int nId;
        wxWindow* pBar;
    } aBars[] = {{ID_VIEW_TOOLBAR, Frame().GetToolBar()},
                 {ID_VIEW_STATUS_BAR, Frame().GetStatusBar()}};
    for (const auto& bar : aBars) {
        EXPECT_TRUE(QueryUi(bar.nId).bChecked);
        // The command toggles: the first one hides the bar and clears the check mark, the second
        // restores both, so the frame is left as it was found.
        SendCommand(bar.nId);
        EXPECT_FALSE(bar.pBar->IsShown());
        EXPECT_FALSE(QueryUi(bar.nId).bChecked);
        SendCommand(bar.nId);
        EXPECT_TRUE(bar.pBar->IsShown());
        EXPECT_TRUE(QueryUi(bar.nId).bChecked);
    }
}
