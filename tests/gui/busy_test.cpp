// The pump of long operations, and what waits while the creation run pumps.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filehistory.h>
#include <wx/toolbar.h>

#include "app/app_sudoku.h"
#include "view/commands/command_ids.h"
#include "app/command_table.h"
#include "app/dlg_new_game.h"
#include "app/doc_manager.h"
#include "app/frame_main.h"
#include "app/single_instance.h"
#include "app/wx_doc_sudoku.h"
#include "harness.h"
#include "document/doc_observer.h"
#include "platform/ui.h"
#include "platform/wx/accessible.h"
#include "view/view_sudoku.h"

using namespace harness;

TEST(Pump, EmptyQueueReturnsAtOnceWithoutIdleProcessing) {
    Pump();
    // Let everything settle: nothing waits any more.
    PumpUntil([] { return !wxTheApp->Pending() && !wxTheApp->HasPendingEvents(); }, 2000);
    int nIdle = 0;
    auto fnCount = [&](wxIdleEvent& event) {
        ++nIdle;
        event.Skip();
    };
    Frame().Bind(wxEVT_IDLE, fnCount);
    bool bResult = platform::PumpPendingMessages();
    Frame().Unbind(wxEVT_IDLE, fnCount);
    EXPECT_TRUE(bResult);
    EXPECT_EQ(0, nIdle);
}

TEST(Pump, RunsWaitingEventsThenIdleAndReportsAQuit) {
    bool bCalled = false;
    App().CallAfter([&] { bCalled = true; });
    int nIdle = 0;
    auto fnCount = [&](wxIdleEvent& event) {
        ++nIdle;
        event.Skip();
    };
    Frame().Bind(wxEVT_IDLE, fnCount);
    EXPECT_TRUE(platform::PumpPendingMessages());
    Frame().Unbind(wxEVT_IDLE, fnCount);
    EXPECT_TRUE(bCalled);
    EXPECT_GT(nIdle, 0);

    App().GetUi().RequestQuit();
    EXPECT_FALSE(platform::PumpPendingMessages());
    App().GetUi().ClearQuitRequest();
    EXPECT_TRUE(platform::PumpPendingMessages());
}

TEST(Pump, WaitCursorNests) {
    platform::BeginWaitCursor();
    platform::BeginWaitCursor();
    EXPECT_TRUE(wxIsBusy());
    platform::EndWaitCursor();
    EXPECT_TRUE(wxIsBusy());
    platform::EndWaitCursor();
    EXPECT_FALSE(wxIsBusy());
}

namespace {

// Counts the progress hints of creation runs.
class CProgressCounter : public IDocObserver {
public:
    CProgressCounter() { Doc().AddObserver(this); }
    ~CProgressCounter() override { Doc().RemoveObserver(this); }
    void OnDocumentUpdate(int nHint) override {
        if (nHint == HINT_PROGRESS) ++nProgress;
    }
    int nProgress = 0;
};

// Runs a function once, inside the creation run, at its first progress report. (The first pump
// after the dialog belongs to the cells' fly-in, before the run starts.)
class CFirstProgress : public IDocObserver {
public:
    explicit CFirstProgress(std::function<void()> fnRun) : m_fnRun(std::move(fnRun)) {
        Doc().AddObserver(this);
    }
    ~CFirstProgress() override { Doc().RemoveObserver(this); }
    void OnDocumentUpdate(int nHint) override {
        if (nHint != HINT_PROGRESS || !m_fnRun) return;
        auto fnRun = std::move(m_fnRun);
        m_fnRun = nullptr;
        fnRun();
    }

private:
    std::function<void()> m_fnRun;
};

// File New with a created puzzle; fnDuringRun runs inside the creation run.
void CreatePuzzle(std::function<void()> fnDuringRun) {
    CFirstProgress observer(std::move(fnDuringRun));
    Dialogs().Expect("New Game", [](wxDialog& dialog) {
        ClickRadio(dialog, IDC_NEW_CREATE);
        return wxID_OK;
    });
    SendCommand(wxID_NEW);
    EXPECT_TRUE(Dialogs().AllAnswered());
}

bool Announced() {
    for (const std::string& strText : Boxes().Texts())
        if (strText.rfind("Found a board of difficulty ", 0) == 0) return true;
    return false;
}

// The toolbar's buttons whose commands a run holds back.
std::vector<int> HeldTools() {
    std::vector<int> anIds;
    for (int nId : commands::ToolbarIds())
        if (nId != 0 && CFrameMain::IsHeldWhileBusy(nId)) anIds.push_back(nId);
    return anIds;
}

// A move on the first cell that is no given: the game is modified.
void ModifyGame() {
    for (int i = 0; i < 81; ++i) {
        if (Doc().m_board.m_abGiven[i]) continue;
        Doc().SetDigit(i / 9, i % 9, Doc().m_board.m_aCells[i] == 1 ? 2 : 1);
        break;
    }
    EXPECT_TRUE(Doc().IsModified());
}

}  // namespace

// While a created puzzle is being made, the commands that would change the game or start
// another run are greyed and ignored.
TEST(CreationRun, HoldsBackCommandsUntilItEnds) {
    ResetGame();
    bool bChecked = false;
    struct Seen {
        bool bBusy = false;
        bool bNewEnabled = true, bUndoEnabled = true, bEraseEnabled = true, bImportEnabled = true;
        bool bRecentEnabled = true, bAboutEnabled = false;
        bool bOpenedAnother = true;
        size_t nBoxesDuringRun = 0;
        std::vector<int> heldButEnabled;
        std::vector<int> heldToolsEnabled;
    } seen;
    std::string strOther = WriteGame("during-run.sud", g_szOtherPuzzle);
    App().GetDocManager()->AddFileToHistory(strOther);

    CreatePuzzle([&] {
        bChecked = true;
        seen.bBusy = Doc().IsBusy();
        seen.bNewEnabled = QueryUi(wxID_NEW).bEnabled;
        seen.bUndoEnabled = QueryUi(wxID_UNDO).bEnabled;
        seen.bEraseEnabled = QueryUi(ID_EDIT_ERASE_ALL).bEnabled;
        seen.bImportEnabled = QueryUi(ID_FILE_IMPORT).bEnabled;
        seen.bRecentEnabled = QueryUi(wxID_FILE1).bEnabled;
        seen.bAboutEnabled = QueryUi(wxID_ABOUT).bEnabled;
        for (const CCommandInfo& info : commands::Commands())
            if (info.bHeldWhileBusy && QueryUi(info.nId).bEnabled)
                seen.heldButEnabled.push_back(info.nId);
        // What the toolbar shows, as it is: no idle processing asked for.
        for (int nId : HeldTools())
            if (Frame().GetToolBar()->GetToolEnabled(nId)) seen.heldToolsEnabled.push_back(nId);
        SendCommand(ID_EDIT_ERASE_ALL);
        SendCommand(wxID_NEW);  // no second dialog may open
        SendCommand(ID_FILE_IMPORT);
        seen.bOpenedAnother =
            App().GetDocManager()->CreateDocument(strOther, wxDOC_SILENT) != nullptr;
        seen.nBoxesDuringRun = Boxes().shown.size();
    });
    ASSERT_TRUE(bChecked);
    EXPECT_TRUE(seen.bBusy);
    EXPECT_FALSE(seen.bNewEnabled);
    EXPECT_FALSE(seen.bUndoEnabled);
    EXPECT_FALSE(seen.bEraseEnabled);
    EXPECT_FALSE(seen.bImportEnabled);
    EXPECT_FALSE(seen.bRecentEnabled);
    EXPECT_TRUE(seen.bAboutEnabled);
    EXPECT_EQ(std::vector<int>{}, seen.heldButEnabled) << "held, but enabled during the run";
    EXPECT_EQ(std::vector<int>{}, seen.heldToolsEnabled) << "drawn enabled during the run";
    // Back at once when the run has ended, before any idle time: as their commands say.
    ASSERT_FALSE(HeldTools().empty());
    EXPECT_TRUE(Frame().GetToolBar()->GetToolEnabled(wxID_NEW));
    for (int nId : HeldTools())
        EXPECT_EQ(QueryUi(nId).bEnabled, Frame().GetToolBar()->GetToolEnabled(nId)) << nId;
    // The table holds what would touch the game, and nothing that only shows or tells.
    const std::initializer_list<int> held = {
        wxID_NEW,  wxID_OPEN,    wxID_SAVE,    wxID_FILE1 + 2,    ID_FILE_IMPORT,
        wxID_UNDO, ID_GAME_PLAY, ID_GAME_AUTO, ID_CHECK_SOLVABLE, ID_FILE_EXPORT_HTML};
    for (int nId : held) EXPECT_TRUE(CFrameMain::IsHeldWhileBusy(nId)) << nId;
    const std::initializer_list<int> notHeld = {wxID_ABOUT, ID_APP_EXIT, ID_VIEW_TOOLBAR,
                                                ID_VIEW_CANDIDATES, ID_SCHEME_PINK};
    for (int nId : notHeld) EXPECT_FALSE(CFrameMain::IsHeldWhileBusy(nId)) << nId;
    EXPECT_FALSE(seen.bOpenedAnother);
    EXPECT_EQ(0u, seen.nBoxesDuringRun);
    EXPECT_FALSE(Doc().IsBusy());
    // The run ended with its created puzzle and its announcement, not with Erase All or the
    // other file.
    EXPECT_FALSE(Doc().m_bConfigure);
    EXPECT_TRUE(Announced());
    EXPECT_EQ("Untitled - The Sudoku Numora IIIc", Frame().GetTitle());
}

// Closing the window stops the run at its next pass, and the window closes as soon as the run
// has returned; it does not sit unpainted for the rest of the run's ten seconds.
TEST(CreationRun, ClosingTheWindowStopsTheRunAndClosesAtOnce) {
    ResetGame();
    CProgressCounter counter;
    int nProgressAtClose = -1;
    bool bCloseVetoed = false;
    CreatePuzzle([&] {
        nProgressAtClose = counter.nProgress;
        bCloseVetoed = !Frame().Close();
    });
    ASSERT_GE(nProgressAtClose, 0);
    EXPECT_TRUE(bCloseVetoed);
    EXPECT_FALSE(Frame().IsBeingDeleted());
    EXPECT_FALSE(Doc().IsBusy());
    // At most the pass that saw the close and one more; a whole run has about a hundred here.
    EXPECT_LE(counter.nProgress - nProgressAtClose, 2);
    EXPECT_FALSE(Announced());
    // The stopped run still leaves a puzzle of its own in play mode.
    EXPECT_FALSE(Doc().m_bConfigure);
    EXPECT_GT(std::count(Doc().m_board.m_abGiven, Doc().m_board.m_abGiven + 81, true), 16);

    // The close goes ahead now. A modified game makes it ask, and Cancel keeps the window for
    // the tests that follow.
    ModifyGame();
    Boxes().answers = {platform::IDCANCEL};
    size_t nBoxes = Boxes().shown.size();
    ASSERT_TRUE(PumpUntil([&] { return Boxes().shown.size() > nBoxes; }, 3000));
    EXPECT_EQ("Save changes to Untitled?", Boxes().shown.back().strText);
    EXPECT_FALSE(Frame().IsBeingDeleted());

    // The next run is not stopped by the close that was refused.
    Boxes().shown.clear();
    WxDoc().Modify(false);
    CProgressCounter whole;
    CreatePuzzle([] {});
    EXPECT_GT(whole.nProgress, 10);
    EXPECT_TRUE(Announced());
}

// The run rewrites the property lines at every pass: the board's description says once what goes
// on, and holds the new puzzle's lines when the run has ended.
TEST(CreationRun, TheBoardIsDescribedAsCreatingAPuzzleUntilTheRunEnds) {
    ResetGame();
    std::vector<std::string> astrDuring;
    CreatePuzzle([&] {
        View().UpdateAccessibility();
        astrDuring.push_back(platform::AccessibleDescription(View().GetCanvas()));
    });
    EXPECT_EQ(std::vector<std::string>{"Creating a puzzle"}, astrDuring);
    Pump();
    const std::string strAfter = platform::AccessibleDescription(View().GetCanvas());
    EXPECT_NE(std::string::npos, strAfter.find("visible cells")) << strAfter;
}

// Files handed over by the desktop during a run wait for its end, and the last one opens then;
// the program keeps running meanwhile.
TEST(CreationRun, FileHandedOverDuringTheRunOpensOnceItHasEnded) {
    ResetGame();
    ASSERT_TRUE(PumpUntil([] { return App().IsListening(); }));
    std::string strFirst = WriteGame("handed-first.sud", g_szPuzzle);
    std::string strLast = WriteGame("handed-last.sud", g_szOtherPuzzle);
    wxFileHistory* pHistory = App().GetDocManager()->GetFileHistory();
    while (pHistory->GetCount() > 0) pHistory->RemoveFileFromHistory(0);

    CHangWatchdog watchdog(60, "a file handed over during a creation run hung the program");
    bool bFirstTaken = false, bLastTaken = false;
    CreatePuzzle([&] {
        // The next passes of the run receive both files while it goes on.
        bFirstTaken = SendToRunningInstance(strFirst);
        bLastTaken = SendToRunningInstance(strLast);
    });
    EXPECT_TRUE(bFirstTaken);
    EXPECT_TRUE(bLastTaken);
    EXPECT_TRUE(Announced());
    EXPECT_FALSE(Doc().IsBusy());

    EXPECT_TRUE(PumpUntil(
        [] { return Frame().GetTitle() == "handed-last.sud - The Sudoku Numora IIIc"; }));
    Pump();
    EXPECT_EQ("handed-last.sud - The Sudoku Numora IIIc", Frame().GetTitle());
    EXPECT_TRUE(Doc().m_board.m_abGiven[2]);
    // The earlier file was never opened in between.
    ASSERT_EQ(1u, pHistory->GetCount());
    EXPECT_EQ(strLast, pHistory->GetHistoryFile(0));
}
