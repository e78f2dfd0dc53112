// The program under test: one CAppSuDoKu started inside the test process with recording fakes
// for boxes, sounds, the shell and the clock, and a script for the modal dialogs it opens.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include "platform/fakes/recording_services.h"

class CAppSuDoKu;
class CFrameMain;
class CDocSuDoKu;
class CWxDocSuDoKu;
class CViewSuDoKu;

// Answers the modal dialogs the program opens, in order; any dialog that was not expected fails
// the test and is cancelled.
class CScriptedDialogs : public wxModalDialogHook {
public:
    using Answer = std::function<int(wxDialog&)>;
    // The next dialog must carry this title; the answer works its controls and returns the
    // button that closes it.
    void Expect(const std::string& strTitle, Answer fnAnswer);
    bool AllAnswered() const { return m_script.empty(); }
    void Clear() { m_script.clear(); }

protected:
    int Enter(wxDialog* pDialog) override;
    void Exit(wxDialog*) override {}

private:
    std::deque<std::pair<std::string, Answer>> m_script;
};

// Ends this test program with one line naming what hung when it is still alive after
// nSeconds: a test of something that must never hang fails instead of hanging.
class CHangWatchdog {
public:
    CHangWatchdog(int nSeconds, std::string strWhat);
    ~CHangWatchdog();
    CHangWatchdog(const CHangWatchdog&) = delete;
    CHangWatchdog& operator=(const CHangWatchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_bDone = false;
    std::thread m_thread;
};

struct CUiState {
    bool bEnabled;
    bool bChecked;
};

namespace harness {

CAppSuDoKu& App();
CFrameMain& Frame();
// The game, and the wx document that holds it.
CDocSuDoKu& Doc();
CWxDocSuDoKu& WxDoc();
CViewSuDoKu& View();
CScriptedDialogs& Dialogs();
platform::fakes::CRecordingMessageBox& Boxes();
platform::fakes::CRecordingShell& Shell();
platform::fakes::CRecordingSound& Sound();
platform::fakes::CFakeClock& Clock();
// A folder of this test process's own, removed at the end.
const std::string& TempDir();
// The folder the program's single-instance socket lives in.
const std::string& RuntimeDir();

// Sends a command to the main frame, as a menu choice does.
void SendCommand(int nId);
// Asks the frame's update handlers about a command, through the frame's routing.
CUiState QueryUi(int nId);
// Handles events until fnDone holds or nMilliseconds pass; true when it held.
bool PumpUntil(const std::function<bool()>& fnDone, int nMilliseconds = 5000);
void Pump();

// A game file with the givens of the 81-character puzzle text.
std::string WriteGame(const std::string& strName, const std::string& strPuzzle);
// Brings the game back to a fresh, unmodified empty board in configure mode.
void ResetGame();

// Clicks a radio button or a push button of a dialog the way the user does.
void ClickRadio(wxDialog& dialog, int nId);
void ClickButton(wxDialog& dialog, int nId);

// A ready dialog control by id.
template <class T>
T* Control(wxDialog& dialog, int nId) {
    return dynamic_cast<T*>(dialog.FindWindow(nId));
}

}  // namespace harness

// A puzzle with exactly one solution, and its givens counted.
extern const char* const g_szPuzzle;
extern const char* const g_szOtherPuzzle;
