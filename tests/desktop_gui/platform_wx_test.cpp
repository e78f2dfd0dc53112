/*
 * Runs the wx versions of the message box, shell, fonts and clock against the real toolkit, with
 * nobody at the screen. CDialogScript hooks into wx's modal dialogs, so a call that would wait for
 * a click returns at once and leaves a record to check. The shell tests put their own xdg-open
 * first in PATH; it writes its arguments to a log in a temporary folder, which the test reads back
 * after Open.
 */
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/wx/fonts.h"
#include "platform/wx/wx_clock.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_shell.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::CScopedEnv;
using test_support::CTempDir;

// Answers every modal dialog at once with a scripted button and records what it was.
class CDialogScript : public wxModalDialogHook {
public:
    CDialogScript() { Register(); }
    ~CDialogScript() override { Unregister(); }

    struct Seen {
        std::string strCaption;
        std::string strMessage;
        long nStyle;
    };
    std::vector<Seen> seen;
    int nAnswer = wxID_OK;

protected:
    // wx calls this before it shows a modal dialog. A result other than wxID_NONE keeps the dialog
    // off the screen and becomes what ShowModal returns.
    int Enter(wxDialog* pDialog) override {
        auto* pBox = dynamic_cast<wxMessageDialog*>(pDialog);
        // Another kind of dialog fails the test but is still answered, so the run does not hang
        // waiting for a user.
        if (!pBox) {
            ADD_FAILURE() << "unexpected dialog " << pDialog->GetTitle().utf8_str();
            return wxID_CANCEL;
        }
        seen.push_back({pBox->GetTitle().utf8_str().data(), pBox->GetMessage().utf8_str().data(),
                        pBox->GetMessageDialogStyle()});
        return nAnswer;
    }
    void Exit(wxDialog*) override {}
};

TEST(WxMessageBox, CaptionsButtonsAndAnswers) {
    // Only these style bits are compared, so an icon or other flag in the dialog's style does not
    // matter.
    const long BUTTONS = wxOK | wxCANCEL | wxYES_NO;
    const struct {
        unsigned nType;
        long nButtons;
        int nWxAnswer;
        int nAnswer;
    } aCases[] = {
        {platform::MB_OK, wxOK, wxID_OK, platform::IDOK},
        {platform::MB_OKCANCEL, wxOK | wxCANCEL, wxID_CANCEL, platform::IDCANCEL},
        {platform::MB_YESNO, wxYES_NO, wxID_YES, platform::IDYES},
        {platform::MB_YESNO, wxYES_NO, wxID_NO, platform::IDNO},
        {platform::MB_YESNOCANCEL, wxYES_NO | wxCANCEL, wxID_CANCEL, platform::IDCANCEL},
    };
    platform::CWxMessageBox box;
    for (const auto& c : aCases) {
        // A fresh script for each case starts with an empty record, so a size of 1 below proves
        // that this call showed exactly one dialog.
        CDialogScript script;
        script.nAnswer = c.nWxAnswer;
        // The two escaped bytes are one UTF-8 letter. Getting them back unchanged shows that the
        // text is not converted through another encoding on its way into wx.
        EXPECT_EQ(box.Show("Text \xc3\xa4", "", c.nType, 0), c.nAnswer) << c.nType;
        ASSERT_EQ(script.seen.size(), 1u);
        EXPECT_EQ(script.seen[0].strCaption, "SuDoKu Numora");
        EXPECT_EQ(script.seen[0].strMessage, "Text \xc3\xa4");
        EXPECT_EQ(script.seen[0].nStyle & BUTTONS, c.nButtons) << c.nType;
    }
    CDialogScript script;
    box.Show("x", "Own caption", platform::MB_OK, 0);
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].strCaption, "Own caption");
}

// A stand-in for xdg-open early in PATH that records its arguments, one per line, and succeeds
// or fails as the test wants.
class WxShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(m_temp / "bin");
        Launcher(0);
    }
    // Can be called again to replace the script: SetUp installs one that succeeds, and a test may
    // follow with a failing one.
    void Launcher(int nExitCode) {
        const std::string strScript = m_temp / "bin/xdg-open";
        // The script writes the argument count and then each argument on its own line, since
        // printf repeats its format. One address gives "1" and then the address. The temporary
        // stream closes at the end of the statement, so the script is complete before it is run.
        std::ofstream(strScript) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << m_strLog
                                 << "'\nexit " << nExitCode << "\n";
        // A newly written file has no execute permission, and without it the script could not be
        // started.
        std::filesystem::permissions(strScript, std::filesystem::perms::owner_all);
    }
    std::vector<std::string> Logged() {
        // If the launcher never ran there is no log, and the result is an empty list.
        std::ifstream log(m_strLog);
        std::vector<std::string> astrLines;
        for (std::string strLine; std::getline(log, strLine);) astrLines.push_back(strLine);
        return astrLines;
    }
    // The order of these members matters: the log path and PATH are built from m_temp. Destruction
    // runs backwards, so PATH is restored before the folder goes.
    CTempDir m_temp;
    const std::string m_strLog = m_temp / "launched.txt";
    CScopedEnv m_path{"PATH", m_temp / "bin" + ":/usr/bin:/bin"};
    CScopedEnv m_browser{"BROWSER", ""};
    CDialogScript m_noDialogs;  // wx's own error box must never appear
};

// The address holds a space, quotes, an ampersand and two command substitutions. If a shell
// expanded it, the argument count would change or a file named z would appear in the current
// folder.
TEST_F(WxShellTest, AnAddressReachesTheLauncherAsOneArgumentUntouched) {
    const std::string strAddress =
        "http://www.example.com/solve?q=1&v=3c 'x' \"y\" $(touch z) `id`";
    platform::CWxShell shell;
    ASSERT_TRUE(shell.Open(strAddress));
    // The log is read straight after Open, so this relies on the launcher having finished by then.
    EXPECT_EQ(Logged(), (std::vector<std::string>{"1", strAddress}));
    EXPECT_FALSE(std::filesystem::exists("z"));
    EXPECT_TRUE(m_noDialogs.seen.empty());
}

TEST_F(WxShellTest, AFailingLauncherIsReportedWithoutABoxOfItsOwn) {
    Launcher(3);
    platform::CWxShell shell;
    EXPECT_FALSE(shell.Open("https://www.example.com/"));
    EXPECT_FALSE(shell.Open(""));
    EXPECT_TRUE(m_noDialogs.seen.empty());
}

TEST_F(WxShellTest, ALauncherThatKeepsRunningCountsAsOpened) {
    // xdg-open on a desktop it does not know waits for the browser it started.
    const std::string strScript = m_temp / "bin/xdg-open";
    // Rewriting the file keeps the execute permission SetUp gave it. The script sleeps two seconds
    // and Open waits 50 ms, so the launcher is still running when the wait ends.
    std::ofstream(strScript) << "#!/bin/sh\nexec sleep 2 > /dev/null 2>&1\n";
    platform::CWxShell shell;
    shell.m_nWaitMilliseconds = 50;
    EXPECT_TRUE(shell.Open("http://www.example.com/"));
}

TEST_F(WxShellTest, FilesGoToTheDefaultApplication) {
    const std::string strFile = m_temp / "help page.html";
    std::ofstream(strFile) << "<p>help</p>";
    platform::CWxShell shell;
    ASSERT_TRUE(shell.Open(strFile));
    EXPECT_EQ(Logged(), (std::vector<std::string>{"1", strFile}));
    // The launcher would exit with 0 for this path too, so the failure has to come from Open
    // itself.
    EXPECT_FALSE(shell.Open(m_temp / "missing.html")) << "a missing file is a failure";
    EXPECT_TRUE(m_noDialogs.seen.empty());
}

TEST(WebAddress, OnlyHttpAndHttpsGoToTheBrowser) {
    EXPECT_TRUE(platform::IsWebAddress("http://a"));
    EXPECT_TRUE(platform::IsWebAddress("HTTPS://a"));
    EXPECT_FALSE(platform::IsWebAddress("/tmp/http://a"));
    EXPECT_FALSE(platform::IsWebAddress("file:///etc/passwd"));
}

TEST(Fonts, TheFirstFaceTheSystemHasIsPicked) {
    // Needs DejaVu Sans on the test machine. When no candidate is installed, the last name is
    // returned, as the next line shows.
    EXPECT_EQ(platform::PickFaceName({"No Such Face 7", "DejaVu Sans"}), "DejaVu Sans");
    EXPECT_EQ(platform::PickFaceName({"No Such Face 7", "Another Missing"}), "Another Missing");
    EXPECT_EQ(platform::PickFaceName({}), "");
    // Whatever the machine has, the choice is one of the lists.
    const auto& digits = platform::DigitFaceCandidates();
    const auto& texts = platform::TextFaceCandidates();
    EXPECT_NE(std::find(digits.begin(), digits.end(), platform::DigitFaceName()), digits.end());
    const std::string strText = platform::PickFaceName(texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), strText), texts.end());
    std::printf("digits drawn in \"%s\", texts in \"%s\"\n", platform::DigitFaceName().c_str(),
                strText.c_str());
}

TEST(WxClock, TicksMoveForwardAcrossASleep) {
    platform::CWxClock clock;
    const uint32_t nBefore = clock.TickCount();
    clock.Sleep(20);
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFFA to 14 it still
    // gives 20.
    EXPECT_GE(static_cast<uint32_t>(clock.TickCount() - nBefore), 20u);
}

}  // namespace
