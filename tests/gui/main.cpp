// The GUI test program: GoogleTest first (listing the tests needs no display), then the program
// itself inside this process, on a display of its own, with fakes for boxes, sounds, the shell
// and the clock, every wx assert failing the test and every modal dialog answered by a script.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/app_sudoku.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "harness.h"

namespace {

platform::fakes::CRecordingMessageBox g_boxes;
platform::fakes::CRecordingShell g_shell;
platform::fakes::CRecordingSound g_sound;
platform::fakes::CFakeClock g_clock;
CScriptedDialogs* g_pDialogs = nullptr;
std::string g_strTempDir;
std::string g_strRuntimeDir;

void FailOnAssert(const wxString& strFile, int nLine, const wxString& strFunction,
                  const wxString& strCondition, const wxString& strMessage) {
    ADD_FAILURE_AT(strFile.utf8_str(), nLine)
        << "wx assert in " << strFunction.utf8_str() << ": " << strCondition.utf8_str() << " "
        << strMessage.utf8_str();
}

// Everything the program keeps goes below one temporary folder of this process.
bool MakeTempHome() {
    char szTemplate[] = "/tmp/numora-gui-XXXXXX";
    if (!mkdtemp(szTemplate)) return false;
    g_strTempDir = szTemplate;
    g_strRuntimeDir = g_strTempDir + "/run";
    mkdir(g_strRuntimeDir.c_str(), 0700);
    setenv("XDG_CONFIG_HOME", (g_strTempDir + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (g_strTempDir + "/data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", g_strRuntimeDir.c_str(), 1);
    setenv("NUMORA_NO_DESKTOP_REGISTRATION", "1", 1);
    return chdir(g_strTempDir.c_str()) == 0;
}

}  // namespace

namespace harness {
CScriptedDialogs& Dialogs() { return *g_pDialogs; }
platform::fakes::CRecordingMessageBox& Boxes() { return g_boxes; }
platform::fakes::CRecordingShell& Shell() { return g_shell; }
platform::fakes::CRecordingSound& Sound() { return g_sound; }
platform::fakes::CFakeClock& Clock() { return g_clock; }
const std::string& TempDir() { return g_strTempDir; }
const std::string& RuntimeDir() { return g_strRuntimeDir; }
}  // namespace harness

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    if (!MakeTempHome()) {
        std::perror("temporary folder");
        return 1;
    }

    // The creation run's ten seconds pass in a few hundred clock readings.
    g_clock.nStepPerRead = 100;
    auto* pApp = new CAppSuDoKu;
    platform::Services services;
    services.pMessageBox = &g_boxes;
    services.pShell = &g_shell;
    services.pSound = &g_sound;
    services.pClock = &g_clock;
    pApp->UseServices(services);
    wxApp::SetInstance(pApp);
    int nWxArgc = 1;
    if (!wxEntryStart(nWxArgc, argv)) {
        std::fprintf(stderr, "wx could not start (no display?)\n");
        return 1;
    }
    wxSetAssertHandler(FailOnAssert);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    CScriptedDialogs dialogs;
    g_pDialogs = &dialogs;
    dialogs.Register();

    int nResult = 1;
    if (!wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "the program did not start\n");
    } else {
        harness::PumpUntil([] { return harness::Frame().IsShownOnScreen(); });
        nResult = RUN_ALL_TESTS();
        if (CFrameMain* pFrame = TheApp().GetMainFrame()) {
            harness::WxDoc().Modify(false);
            pFrame->Close(true);
            harness::Pump();
        }
        wxTheApp->OnExit();
    }
    dialogs.Unregister();
    wxEntryCleanup();
    std::error_code error;
    std::filesystem::remove_all(g_strTempDir, error);
    return nResult;
}
