/*
 * Lets tests drive the running program: commands go to the main frame as events, clicks to dialog
 * controls, and the pump functions let queued work run. A command that opens a modal dialog comes
 * back in through CScriptedDialogs::Enter, so its answer must be queued with Expect before the
 * command is sent. The accessors follow pointers from the application object, which must have its
 * frame, document and view by then. ResetGame clears what an earlier test left in that shared
 * state.
 */
#include "harness.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>

#include "app/app_sudoku.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "view/view_sudoku.h"

// Cells run row by row, 0 for an empty one: the 3 at index 1 is the given in row 1, column 2.
const char* const g_szPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const char* const g_szOtherPuzzle =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

void CScriptedDialogs::Expect(const std::string& strTitle, Answer fnAnswer) {
    m_script.emplace_back(strTitle, std::move(fnAnswer));
}

// Any result but wxID_NONE becomes ShowModal's result without the dialog being shown, so an answer
// works on controls that never appear.
int CScriptedDialogs::Enter(wxDialog* pDialog) {
    wxString strName = pDialog->GetTitle();
    // GTK's file chooser keeps its title as the dialog's message.
    if (auto* pFileDialog = dynamic_cast<wxFileDialog*>(pDialog))
        if (strName.empty()) strName = pFileDialog->GetMessage();
    std::string strTitle(strName.utf8_str());
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected dialog \"" << strTitle << "\"";
        return wxID_CANCEL;
    }
    // Off the script before it runs: an answer that opens another dialog re-enters this function,
    // which must find the next entry in front.
    auto [strExpected, fnAnswer] = std::move(m_script.front());
    m_script.pop_front();
    EXPECT_EQ(strExpected, strTitle) << "another dialog than the one expected";
    return fnAnswer(*pDialog);
}

CHangWatchdog::CHangWatchdog(int nSeconds, std::string strWhat) {
    m_thread = std::thread([this, nSeconds, strWhat = std::move(strWhat)] {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The flag, not the wake-up, decides: a notification sent before the wait began still
        // counts, and a spurious one does not.
        if (m_done.wait_for(lock, std::chrono::seconds(nSeconds), [this] { return m_bDone; }))
            return;
        std::fprintf(stderr, "FAILED: %s (still running after %d s)\n", strWhat.c_str(),
                     nSeconds);
        std::fflush(stderr);
        // Skips destructors and exit handlers, which could themselves wait for whatever hangs.
        std::_Exit(1);
    });
}

// The lock is released before the join, since the thread needs the mutex to wake up and return.
CHangWatchdog::~CHangWatchdog() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bDone = true;
    }
    m_done.notify_one();
    m_thread.join();
}

namespace harness {

CAppSuDoKu& App() { return TheApp(); }
CFrameMain& Frame() { return *App().GetMainFrame(); }
CDocSuDoKu& Doc() { return WxDoc().Game(); }
CWxDocSuDoKu& WxDoc() { return *App().GetGameDocument(); }
CViewSuDoKu& View() { return *App().GetView(); }

void SendCommand(int nId) {
    wxCommandEvent event(wxEVT_MENU, nId);
    event.SetEventObject(&Frame());
    Frame().GetEventHandler()->ProcessEvent(event);
}

CUiState QueryUi(int nId) {
    wxUpdateUIEvent event(nId);
    event.SetEventObject(&Frame());
    Frame().GetEventHandler()->ProcessEvent(event);
    // A command whose handlers set no state counts as enabled and unchecked.
    return {!event.GetSetEnabled() || event.GetEnabled(),
            event.GetSetChecked() && event.GetChecked()};
}

void Pump() {
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxTheApp->ProcessPendingEvents();
    }
}

bool PumpUntil(const std::function<bool()>& fnDone, int nMilliseconds) {
    auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMilliseconds);
    while (!fnDone()) {
        // Looked at only after fnDone has failed, so a condition that already holds returns true
        // even with no time left.
        if (std::chrono::steady_clock::now() > tEnd) return false;
        wxYield();
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ClickRadio(wxDialog& dialog, int nId) {
    auto* pRadio = Control<wxRadioButton>(dialog, nId);
    ASSERT_NE(nullptr, pRadio);
    // SetValue sends no event, so the dialog's handler gets one by hand.
    pRadio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, nId);
    event.SetEventObject(pRadio);
    event.SetInt(1);
    pRadio->GetEventHandler()->ProcessEvent(event);
}

void ClickButton(wxDialog& dialog, int nId) {
    auto* pButton = Control<wxButton>(dialog, nId);
    ASSERT_NE(nullptr, pButton);
    wxCommandEvent event(wxEVT_BUTTON, nId);
    event.SetEventObject(pButton);
    pButton->GetEventHandler()->ProcessEvent(event);
}

std::string WriteGame(const std::string& strName, const std::string& strPuzzle) {
    // A document of its own, so the game on the board is not replaced.
    CDocSuDoKu game;
    CTextImport dialog(strPuzzle);
    game.OnFileImport(dialog);
    std::string strPath = TempDir() + "/" + strName;
    std::string strError;
    EXPECT_TRUE(game.SaveFile(strPath, strError)) << strError;
    return strPath;
}

void ResetGame() {
    Dialogs().Clear();
    WxDoc().Modify(false);
    CDocSuDoKu& doc = Doc();
    // Erase All asks first on a board with figures: the answer is Yes.
    Boxes().answers.clear();
    doc.OnEditEraseAll();
    // After the erase, so that a move it records goes too.
    doc.m_nHistoryPos = doc.m_nHistoryCount = 0;
    doc.m_bPreferSymmetric = false;
    doc.SetPathName("");
    // Cleared last, so a question asked by the erase does not show up in the test's own records.
    Boxes().shown.clear();
    Boxes().answers.clear();
    Shell().opened.clear();
    Shell().bSucceed = true;
}

}  // namespace harness
