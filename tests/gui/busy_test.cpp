// The pump of long operations, and what waits while the creation run pumps.
#include <functional>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "app/app_sudoku.h"
#include "app/command_ids.h"
#include "app/dlg_new_game.h"
#include "app/doc_manager.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "harness.h"
#include "platform/ui.h"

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

// While a created puzzle is being made, the commands that would change the game or start
// another run are greyed and ignored; the window stays and closes only after the run.
TEST(CreationRun, HoldsBackCommandsAndTheCloseUntilItEnds) {
    ResetGame();
    bool bChecked = false;
    struct Seen {
        bool bBusy = false;
        bool bNewEnabled = true, bUndoEnabled = true, bEraseEnabled = true, bImportEnabled = true;
        bool bRecentEnabled = true, bAboutEnabled = false;
        bool bOpenedAnother = true;
        bool bCloseVetoed = false;
        size_t nBoxesDuringRun = 0;
    } seen;
    std::string strOther = WriteGame("during-run.sud", g_szOtherPuzzle);
    App().GetDocManager()->AddFileToHistory(strOther);

    // Runs inside the creation run, at its first progress report.
    class CFirstProgress : public IDocObserver {
    public:
        explicit CFirstProgress(std::function<void()> fnRun) : m_fnRun(std::move(fnRun)) {}
        void OnDocumentUpdate(int nHint) override {
            if (nHint != HINT_PROGRESS || !m_fnRun) return;
            auto fnRun = std::move(m_fnRun);
            m_fnRun = nullptr;
            fnRun();
        }

    private:
        std::function<void()> m_fnRun;
    };
    CFirstProgress observer([&] {
            bChecked = true;
            seen.bBusy = Doc().IsBusy();
            seen.bNewEnabled = QueryUi(wxID_NEW).bEnabled;
            seen.bUndoEnabled = QueryUi(wxID_UNDO).bEnabled;
            seen.bEraseEnabled = QueryUi(ID_EDIT_ERASE_ALL).bEnabled;
            seen.bImportEnabled = QueryUi(ID_FILE_IMPORT).bEnabled;
            seen.bRecentEnabled = QueryUi(wxID_FILE1).bEnabled;
            seen.bAboutEnabled = QueryUi(wxID_ABOUT).bEnabled;
            SendCommand(ID_EDIT_ERASE_ALL);
            SendCommand(wxID_NEW);  // no second dialog may open
            seen.bOpenedAnother =
                App().GetDocManager()->CreateDocument(strOther, wxDOC_SILENT) != nullptr;
            seen.bCloseVetoed = !Frame().Close();
            seen.nBoxesDuringRun = Boxes().shown.size();
    });
    Doc().AddObserver(&observer);
    Dialogs().Expect("New Game", [&](wxDialog& dialog) {
        ClickRadio(dialog, IDC_NEW_CREATE);
        return wxID_OK;
    });
    SendCommand(wxID_NEW);
    Doc().RemoveObserver(&observer);
    ASSERT_TRUE(bChecked);
    EXPECT_TRUE(seen.bBusy);
    EXPECT_FALSE(seen.bNewEnabled);
    EXPECT_FALSE(seen.bUndoEnabled);
    EXPECT_FALSE(seen.bEraseEnabled);
    EXPECT_FALSE(seen.bImportEnabled);
    EXPECT_FALSE(seen.bRecentEnabled);
    EXPECT_TRUE(seen.bAboutEnabled);
    EXPECT_FALSE(seen.bOpenedAnother);
    EXPECT_TRUE(seen.bCloseVetoed);
    EXPECT_FALSE(Frame().IsBeingDeleted());
    EXPECT_FALSE(Doc().IsBusy());
    // The run ended with its created puzzle, not with Erase All or the other file.
    EXPECT_FALSE(Doc().m_bConfigure);
    EXPECT_NE("during-run.sud - The Sudoku Numora IIIc", Frame().GetTitle());

    // Only now does the close go ahead. A modified game makes it ask, and Cancel keeps the
    // window for the tests that follow.
    EXPECT_EQ(0u, seen.nBoxesDuringRun);
    // A cell that is no given: a given keeps its figure in play mode.
    int nCell = 0;
    while (nCell < 80 && Doc().m_board.m_abGiven[nCell]) ++nCell;
    Doc().SetDigit(nCell / 9, nCell % 9, Doc().m_board.m_aCells[nCell] == 1 ? 2 : 1);
    ASSERT_TRUE(Doc().IsModified());
    Boxes().answers = {platform::IDCANCEL};
    size_t nBoxes = Boxes().shown.size();  // the run's own announcement came before
    PumpUntil([&] { return Boxes().shown.size() > nBoxes; }, 3000);
    ASSERT_GT(Boxes().shown.size(), nBoxes);
    EXPECT_EQ("Save changes to Untitled?", Boxes().shown.back().strText);
    EXPECT_FALSE(Frame().IsBeingDeleted());
}
