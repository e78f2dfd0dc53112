// The command line: parsing, a file opened at start-up, the PDF print and a second start
// handing its file to the running program. The last three start the real program.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>
#include <wx/filehistory.h>

#include "app/app_sudoku.h"
#include "app/command_line.h"
#include "app/doc_manager.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "harness.h"

extern char** environ;

using namespace harness;

namespace {

using Action = CCommandLine::Action;

// Starts the program with the given arguments and this process's environment plus the extra
// "NAME=value" entries; its standard error goes to strStderr when one is named.
pid_t StartProgram(const std::vector<std::string>& args, const std::string& strStderr = "",
                   std::vector<std::string> extraEnv = {}) {
    std::vector<std::string> argv = {NUMORA_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& strArg : argv) pointers.push_back(strArg.data());
    pointers.push_back(nullptr);
    std::vector<char*> env;
    // An extra entry replaces the inherited one of the same name (getenv takes the first).
    auto fnReplaced = [&](const char* szEntry) {
        for (const std::string& strExtra : extraEnv) {
            size_t nName = strExtra.find('=') + 1;
            if (std::strncmp(szEntry, strExtra.c_str(), nName) == 0) return true;
        }
        return false;
    };
    for (char** p = environ; *p; ++p)
        if (!fnReplaced(*p)) env.push_back(*p);
    for (std::string& strEntry : extraEnv) env.push_back(strEntry.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!strStderr.empty())
        posix_spawn_file_actions_addopen(&actions, 2, strStderr.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int nError = posix_spawn(&pid, NUMORA_BINARY, &actions, nullptr, pointers.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    return nError == 0 ? pid : -1;
}

void StopProgram(pid_t pid) {
    kill(pid, SIGTERM);
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
}

// Waits for the program to end while this one keeps handling its events; -1 on time-out.
int WaitForExit(pid_t pid, int nMilliseconds = 20000) {
    int nStatus = 0;
    bool bEnded = PumpUntil([&] { return waitpid(pid, &nStatus, WNOHANG) == pid; }, nMilliseconds);
    if (!bEnded) {
        kill(pid, SIGKILL);
        waitpid(pid, &nStatus, 0);
        return -1;
    }
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
}

std::string RunCapture(const std::string& strCommand) {
    std::string strOut;
    if (FILE* pPipe = popen(strCommand.c_str(), "r")) {
        char szBuffer[256];
        while (fgets(szBuffer, sizeof szBuffer, pPipe)) strOut += szBuffer;
        pclose(pPipe);
    }
    return strOut;
}

std::string FileText(const std::string& strPath) {
    std::ifstream file(strPath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// An outside tool a test calls. When it is missing the test fails with one line that names the
// package to install, instead of a loop of shell errors.
bool HaveTool(const std::string& strTool, const std::string& strPackage) {
    if (std::system(("command -v " + strTool + " >/dev/null 2>&1").c_str()) == 0) return true;
    ADD_FAILURE() << strTool << " is not installed: install the package " << strPackage
                  << " (bash scripts/install-deps.sh)";
    return false;
}

bool WindowNamed(const std::string& strCaption) {
    return !RunCapture("xdotool search --name '^" + strCaption + "$' 2>/dev/null").empty();
}

}  // namespace

TEST(CommandLine, Parsing) {
    struct {
        std::vector<std::string> args;
        Action eAction;
        std::string strFile;
        std::string strOutput;
        bool bHandOver;
    } aCases[] = {
        {{}, Action::Run, "", "", false},
        {{"game.sud"}, Action::Run, "game.sud", "", false},
        {{"--", "-odd.sud"}, Action::Run, "-odd.sud", "", false},
        {{"--help"}, Action::Help, "", "", false},
        {{"game.sud", "-h"}, Action::Help, "", "", false},
        {{"--print", "game.sud"}, Action::Print, "game.sud", "", false},
        {{"--print-to-pdf", "game.sud", "out.pdf"}, Action::PrintToPdf, "game.sud", "out.pdf",
         false},
        {{"--open-in-running", "game.sud"}, Action::Run, "game.sud", "", true},
        {{"--open-in-running"}, Action::Run, "", "", true},
        {{"--bogus"}, Action::Error, "", "", false},
        {{"-x", "game.sud"}, Action::Error, "", "", false},
        {{"--print"}, Action::Error, "", "", false},
        {{"--print-to-pdf", "game.sud"}, Action::Error, "", "", false},
        {{"a.sud", "b.sud"}, Action::Error, "", "", false},
    };
    for (const auto& c : aCases) {
        CCommandLine line = ParseCommandLine(c.args);
        std::string strArgs;
        for (const std::string& strArg : c.args) strArgs += strArg + " ";
        EXPECT_EQ(c.eAction, line.eAction) << strArgs;
        EXPECT_EQ(c.strFile, line.strFile) << strArgs;
        EXPECT_EQ(c.strOutput, line.strOutput) << strArgs;
        EXPECT_EQ(c.bHandOver, line.bHandOver) << strArgs;
        EXPECT_EQ(c.eAction == Action::Error, !line.strError.empty()) << strArgs;
    }
    EXPECT_EQ("numora: unknown option '--bogus'\nTry 'numora --help' for the options.",
              ParseCommandLine({"--bogus"}).strError);
}

TEST(CommandLine, HelpAndUnknownOptionNeedNoDisplay) {
    EXPECT_NE(std::string::npos,
              RunCapture("DISPLAY= " NUMORA_BINARY " --help").find("--print-to-pdf"));
    EXPECT_NE(std::string::npos,
              RunCapture("DISPLAY= " NUMORA_BINARY " --frobnicate 2>&1; echo rc=$?")
                  .find("unknown option '--frobnicate'"));
    EXPECT_NE(std::string::npos,
              RunCapture("DISPLAY= " NUMORA_BINARY " --frobnicate 2>/dev/null; echo rc=$?")
                  .find("rc=2"));
}

TEST(CommandLine, FileNamedAtStartUpOpensInTheNewWindow) {
    if (!HaveTool("xdotool", "xdotool")) return;
    std::string strPath = WriteGame("startup.sud", g_szPuzzle);
    // Its own socket folder, so that it does not find this program's.
    std::string strRuntime = TempDir() + "/run-startup";
    std::string strCommand = "mkdir -m 700 -p " + strRuntime;
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    pid_t pid = StartProgram({strPath}, "", {"XDG_RUNTIME_DIR=" + strRuntime});
    ASSERT_GT(pid, 0);
    bool bFound =
        PumpUntil([] { return WindowNamed("startup.sud - The Sudoku Numora IIIc"); }, 20000);
    StopProgram(pid);
    EXPECT_TRUE(bFound) << "no window with the file's name in its caption";
}

// GTK draws its theme's icons from SVG files; without the loader or the icon theme installed it
// warns on every start and the radio bullets and arrows are missing.
TEST(CommandLine, StartsWithoutIconWarnings) {
    std::string strRuntime = TempDir() + "/run-icons";
    std::string strCommand = "mkdir -m 700 -p " + strRuntime;
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    std::string strLog = TempDir() + "/icons.log";
    pid_t pid = StartProgram({}, strLog,
                             {"XDG_RUNTIME_DIR=" + strRuntime, "NUMORA_TRACE_STARTUP=1"});
    ASSERT_GT(pid, 0);
    // The window is realised, icons and all, before its first paint.
    bool bPainted = PumpUntil(
        [&] { return FileText(strLog).find("first paint") != std::string::npos; }, 20000);
    StopProgram(pid);
    ASSERT_TRUE(bPainted) << FileText(strLog);
    std::string strText = FileText(strLog);
    EXPECT_EQ(std::string::npos, strText.find("Could not load a pixbuf")) << strText;
    EXPECT_EQ(std::string::npos, strText.find("Error loading theme icon")) << strText;
}

// A game named by a relative path goes into the recent-file list with its absolute path.
TEST(CommandLine, RelativePathIsRememberedAsAnAbsolutePath) {
    std::string strFolder = TempDir() + "/relative-start";
    std::string strRuntime = TempDir() + "/run-relative";
    std::string strConfig = TempDir() + "/config-relative";
    std::string strCommand = "mkdir -m 700 -p " + strFolder + " " + strRuntime;
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    WriteGame("relative-start/rel.sud", g_szPuzzle);
    std::string strConf = strConfig + "/numora/numora.conf";

    // Started in the game's folder with the bare file name, as a shell user does.
    ASSERT_EQ(0, chdir(strFolder.c_str()));
    pid_t pid = StartProgram({"rel.sud"}, "",
                             {"XDG_RUNTIME_DIR=" + strRuntime, "XDG_CONFIG_HOME=" + strConfig});
    ASSERT_EQ(0, chdir(TempDir().c_str()));
    ASSERT_GT(pid, 0);
    bool bSaved = PumpUntil(
        [&] { return FileText(strConf).find("rel.sud") != std::string::npos; }, 20000);
    StopProgram(pid);
    ASSERT_TRUE(bSaved) << "the recent-file list was not written";
    EXPECT_NE(std::string::npos, FileText(strConf).find("=" + strFolder + "/rel.sud\n"))
        << FileText(strConf);
}

// The recent entry of a game opened by a relative path opens that same game from another
// working folder, not a file of the same name there.
TEST(CommandLine, RecentEntryOfARelativePathOpensTheSameGameFromAnotherFolder) {
    ResetGame();
    std::string strCommand = "mkdir -p " + TempDir() + "/here " + TempDir() + "/there";
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    WriteGame("here/same-name.sud", g_szPuzzle);
    WriteGame("there/same-name.sud", g_szOtherPuzzle);
    wxFileHistory* pHistory = App().GetDocManager()->GetFileHistory();
    while (pHistory->GetCount() > 0) pHistory->RemoveFileFromHistory(0);

    ASSERT_EQ(0, chdir((TempDir() + "/here").c_str()));
    EXPECT_NE(nullptr, App().GetDocManager()->CreateDocument("same-name.sud", wxDOC_SILENT));
    ResetGame();
    ASSERT_EQ(0, chdir((TempDir() + "/there").c_str()));
    SendCommand(wxID_FILE1);
    ASSERT_EQ(0, chdir(TempDir().c_str()));

    ASSERT_EQ(1u, pHistory->GetCount());
    EXPECT_EQ(TempDir() + "/here/same-name.sud", pHistory->GetHistoryFile(0).utf8_string());
    EXPECT_EQ("same-name.sud - The Sudoku Numora IIIc", Frame().GetTitle());
    EXPECT_TRUE(Doc().m_board.m_abGiven[0]) << "the game of the other folder was opened";
    EXPECT_FALSE(Doc().m_board.m_abGiven[2]);
}

TEST(CommandLine, PrintToPdfWritesThePageAndEnds) {
    std::string strPath = WriteGame("print.sud", g_szPuzzle);
    std::string strPdf = TempDir() + "/print.pdf";
    pid_t pid = StartProgram({"--print-to-pdf", strPath, strPdf});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(0, WaitForExit(pid));
    std::ifstream pdf(strPdf, std::ios::binary);
    std::string strBytes((std::istreambuf_iterator<char>(pdf)), std::istreambuf_iterator<char>());
    EXPECT_EQ("%PDF", strBytes.substr(0, 4));
    EXPECT_GT(strBytes.size(), 1000u);

    // A file that is no game: a clear failure, no PDF.
    std::string strMissing = TempDir() + "/missing.pdf";
    pid = StartProgram({"--print-to-pdf", TempDir() + "/no-such.sud", strMissing});
    EXPECT_EQ(1, WaitForExit(pid));
    EXPECT_FALSE(std::ifstream(strMissing).good());
}

TEST(CommandLine, SecondStartHandsItsFileToTheRunningProgram) {
    ResetGame();
    // The program starts listening once its window is up.
    ASSERT_TRUE(PumpUntil([] { return App().IsListening(); }));
    std::string strPath = WriteGame("handed.sud", g_szOtherPuzzle);
    pid_t pid = StartProgram({"--open-in-running", strPath});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(0, WaitForExit(pid));
    EXPECT_TRUE(
        PumpUntil([] { return Frame().GetTitle() == "handed.sud - The Sudoku Numora IIIc"; }));
    EXPECT_TRUE(Doc().m_board.m_abGiven[2]);
}
