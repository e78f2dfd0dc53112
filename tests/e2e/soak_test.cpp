// The random-input soak: thousands of real clicks, drags, keys, menu items and dialogs in an order
// nobody plans. It fails when the program ends or hangs, when the sanitizers report anything,
// when memory grows (normal build), and when the game saved at the end is not the board shown.
//
//   NUMORA_SOAK_SECONDS=N NUMORA_SOAK_SEED=S   the Long test: N seconds (seed random, printed)
//   NUMORA_SOAK_REPLAY=LOG                     the Replay test: a log's steps with their pauses
// The CI tests run three fixed seeds and the kept logs of faults found before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/soak_board.h"
#include "tests/e2e/soak_run.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int CI_SECONDS = 40;
// Resident memory may grow this much from the 100th action to the end.
constexpr long GROWTH_LIMIT_KB = 20 * 1024;

#ifdef NUMORA_SOAK_SANITIZED
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

std::string LogFolder() {
    if (const char* sz = std::getenv("NUMORA_E2E_SHOTS"); sz && *sz) return sz;
    return E2E_SHOTS_DIR;
}

const CSoakMenuItem& MenuItem(const std::string& strName) {
    for (const CSoakMenuItem& item : SoakMenuItems())
        if (item.szName == strName) return item;
    static const CSoakMenuItem s_none{"", 0, {"Escape"}, 0};
    ADD_FAILURE() << "no menu item " << strName;
    return s_none;
}

// Changes the working folder for the life of the object.
class CWorkingFolder {
public:
    explicit CWorkingFolder(const std::string& strPath) : m_old(fs::current_path()) {
        fs::current_path(strPath);
    }
    ~CWorkingFolder() {
        std::error_code error;
        fs::current_path(m_old, error);
    }

private:
    fs::path m_old;
};

std::string Joined(const std::vector<std::string>& astr) {
    std::string str;
    for (const std::string& s : astr) str += s + "\n";
    return str;
}

// What the sanitizers reported into the run's folder and the program's output.
// A report names its error; LeakSanitizer also writes its table of suppressions used when every
// leak it found was a listed library's, and that is no report.
bool IsReport(const std::string& strText) {
    for (const char* sz : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (strText.find(sz) != std::string::npos) return true;
    return false;
}

std::string SanitizerReports(const CSession& session) {
    std::string strReports;
    for (const auto& entry : fs::directory_iterator(session.Folder())) {
        const std::string strName = entry.path().filename().string();
        if (strName.rfind("asan.", 0) != 0 && strName.rfind("ubsan.", 0) != 0) continue;
        const std::string strText = ReadFileBytes(entry.path().string());
        if (IsReport(strText)) strReports += strText;
    }
    const std::string strOutput = session.ProgramOutput();
    if (IsReport(strOutput)) strReports += strOutput;
    return strReports;
}

class CSoak {
public:
    CSoak(uint64_t nSeed, const std::string& strLogName) : m_nSeed(nSeed) {
        m_strLog = LogFolder() + "/" + strLogName;
        fs::create_directories(LogFolder());
        for (const char* sz : {"home", "work", "bin"}) fs::create_directories(m_session.Path(sz));
        // Addresses the program opens are written down, never shown.
        const std::string strStub = m_session.Path("bin/xdg-open");
        std::ofstream(strStub) << "#!/bin/sh\necho \"$@\" >> '" << m_session.Path("opened.log")
                               << "'\n";
        fs::permissions(strStub, fs::perms::owner_all);
        const char* szPath = std::getenv("PATH");
        m_session.SetEnvironment("PATH", m_session.Path("bin") + ":" + (szPath ? szPath : "/usr/bin:/bin"));
        m_session.SetEnvironment("HOME", m_session.Path("home"));
        // GTK keeps its settings (the file chooser's) in memory: without a session bus the
        // dconf back end fails to start D-Bus and leaks inside GIO at every file chooser.
        m_session.SetEnvironment("GSETTINGS_BACKEND", "memory");
        if (SANITIZED) {
            // The reports go to the run's folder as well (the last log_path counts).
            const char* szAsan = std::getenv("ASAN_OPTIONS");
            const char* szUbsan = std::getenv("UBSAN_OPTIONS");
            m_session.SetEnvironment(
                "ASAN_OPTIONS", std::string(szAsan ? szAsan : "detect_leaks=1:halt_on_error=1") +
                                    ":log_path=" + m_session.Path("asan"));
            m_session.SetEnvironment(
                "UBSAN_OPTIONS", std::string(szUbsan ? szUbsan : "print_stacktrace=1:halt_on_error=1") +
                                     ":log_path=" + m_session.Path("ubsan"));
            // Run outside CTest, the leak check still knows the system libraries' caches.
            const char* szLsan = std::getenv("LSAN_OPTIONS");
            if (!szLsan || !*szLsan)
                m_session.SetEnvironment("LSAN_OPTIONS",
                                         "suppressions=" NUMORA_SOURCE_DIR
                                         "/scripts/lsan-suppressions.txt:print_suppressions=1");
        }
    }

    ~CSoak() {
        if (testing::Test::HasFailure())
            std::cout << "soak failed: seed " << m_nSeed << ", action log " << m_strLog
                      << " (replay: NUMORA_SOAK_REPLAY=" << m_strLog << ")" << std::endl;
    }

    // The whole run: start, the steps (random or replayed), then the end checks.
    void Run(int nSeconds, const std::vector<CSoakStep>* pReplay) {
        CWorkingFolder working(m_session.Path("work"));
        const std::string strGame = m_session.Path("work/soak.sud");
        ASSERT_TRUE(WriteFileBytes(strGame, SudBytes(GameFromPuzzle(PUZZLE))));
        // A sanitizer build on a busy machine may take longer than the suite's usual 20 s.
        ASSERT_TRUE(m_session.Start({strGame}, false));
        ASSERT_TRUE(CSession::WaitUntil(
            [&] { return m_session.MainWindow() || !m_session.Program().IsRunning(); }, 120000));
        ASSERT_TRUE(m_session.MainWindow()) << "no main window; the program said:\n"
                                            << m_session.ProgramOutput();
        m_session.WaitMainStill(300, 30000);
        std::optional<CBoardGeometry> board = m_session.FindBoard(60000);
        ASSERT_TRUE(board);
        ASSERT_TRUE(m_session.MoveAway(*board));
        const long nRssStart = ResidentKb(m_session.Program().Pid());
        std::cout << "soak: seed " << m_nSeed << ", log " << m_strLog << std::endl;

        CSoakRun run(m_session, m_strLog, m_nSeed);
        const auto start = Clock::now();
        const bool bHealthy = pReplay ? run.Replay(*pReplay) : run.RandomFor(nSeconds);
        const double dSeconds =
            std::chrono::duration<double>(Clock::now() - start).count();
        run.LogLine("0\tend");
        ASSERT_TRUE(bHealthy);

        ASSERT_TRUE(run.Settle(120000));
        // The first place and size again (a narrow window cuts the board off), scheme "3x3w",
        // nothing pressed, nothing hovered, for the board to be read.
        run.RestoreWindow();
        // Keys go to the window under the pointer (no window manager): the pointer onto the
        // status bar, which the smaller window may have left outside. A paused game takes the
        // next key only to resume.
        const CBox& window = run.StartBox();
        run.Do("move", {std::to_string(window.left + 10), std::to_string(window.bottom - 10)});
        run.Do("key", {"Escape"});
        // A slow program may miss keys of the menu path: then the path once more, a key at a
        // time.
        board.reset();
        for (int nTry = 0; nTry < 3 && !board; ++nTry) {
            run.ChooseMenuItem(MenuItem("View color scheme 3x3w"), nTry == 0 ? 0 : 300);
            run.Do("key", {"Escape"});
            ASSERT_TRUE(run.Settle(30000));
            board = m_session.FindBoard(20000);
        }
        if (!board) m_session.Shot("no-board", m_session.Grab({0, 0, 1280, 1024}));
        ASSERT_TRUE(board) << "no board in scheme 3x3w at the end";
        ASSERT_TRUE(m_session.MoveAway(*board));
        const long nRssEnd = ResidentKb(m_session.Program().Pid());

        const std::string strSaved = Save(run);
        ASSERT_FALSE(strSaved.empty());
        std::optional<CSudGame> game = ParseSud(ReadFileBytes(strSaved));
        ASSERT_TRUE(game) << strSaved << " is no whole game";
        CheckBoard(run, *board, *game);

        // File > Exit, so that the sanitizers see a normal end.
        run.ChooseMenuItem({"File Exit", 0, {"x"}, 0});
        if (!CSession::WaitUntil([&] { return !m_session.Program().IsRunning(); },
                                 SANITIZED ? 120000 : 30000))
            m_session.Shot("no-exit", m_session.Grab({0, 0, 1280, 1024}));
        const int nExit = m_session.Program().Wait(1000);
        const std::string strReports = SanitizerReports(m_session);
        EXPECT_EQ(0, nExit) << "the program's end; it said:\n" << m_session.ProgramOutput();
        EXPECT_TRUE(strReports.empty()) << strReports;

        std::cout << "soak figures: " << run.Actions() << " actions in " << dSeconds
                  << " s; resident memory " << nRssStart / 1024 << " MB at the start, "
                  << run.RssAfter100Kb() / 1024 << " MB after 100 actions, " << nRssEnd / 1024
                  << " MB at the end" << std::endl;
        if (!SANITIZED && run.RssAfter100Kb() > 0) {
            EXPECT_LE(nRssEnd - run.RssAfter100Kb(), GROWTH_LIMIT_KB)
                << "resident memory grew from " << run.RssAfter100Kb() << " kB to " << nRssEnd
                << " kB";
        }
    }

private:
    // Ctrl+S: the loaded game is saved in place; a new game asks for a name first.
    std::string Save(CSoakRun& run) {
        const std::string strGame = m_session.Path("work/soak.sud");
        const std::string strFinal = m_session.Path("work/final.sud");
        for (int nTry = 0; nTry < 3; ++nTry) {
            std::optional<CTopWindow> main = m_session.MainWindow();
            if (!main) break;
            const bool bNamed = main->strTitle.rfind("soak.sud", 0) == 0;
            const auto before = fs::last_write_time(strGame);
            run.Do("key", {"ctrl+s"});
            std::optional<CTopWindow> chooser;
            CSession::WaitUntil(
                [&] {
                    for (const CTopWindow& window : m_session.Windows())
                        if (!window.bOverrideRedirect && window.nId != main->nId)
                            chooser = window;
                    return chooser || (bNamed && fs::last_write_time(strGame) != before);
                },
                // GTK's file chooser takes seconds to open on a loaded machine.
                bNamed ? 3000 : 10000);
            if (!chooser) {
                // Unchanged since it was loaded or last saved, a named game is not written.
                if (bNamed) return strGame;
                continue;
            }
            if (chooser->strTitle == "SuDoKu Numora") {
                // A creation run ended meanwhile.
                run.Settle(60000);
                continue;
            }
            run.Do("move", {std::to_string(chooser->box.CentreX()), std::to_string(chooser->box.CentreY())});
            m_session.WaitStill(chooser->box, 300, 5000);
            run.Do("key", {"ctrl+a"});
            m_session.Type(strFinal);
            run.Do("key", {"Return"});
            if (CSession::WaitUntil([&] { return fs::exists(strFinal); }, 10000)) {
                run.Settle(10000);
                return strFinal;
            }
            run.Settle(10000);
        }
        ADD_FAILURE() << "Ctrl+S saved the game nowhere";
        return {};
    }

    // The board read with the candidates hidden: View > Candidates once more if they show.
    void CheckBoard(CSoakRun& run, const CBoardGeometry& board, const CSudGame& game) {
        m_session.WaitMainStill();
        CImage image = m_session.GrabMain();
        if (EmptyCellsInk(image, board, game) > 0) {
            // The candidates may be showing: the board once more with them switched over, and
            // the picture with less in the empty cells is the one without.
            run.ChooseMenuItem(MenuItem("View Candidates"));
            m_session.MoveAway(board);
            m_session.WaitMainStill();
            CImage other = m_session.GrabMain();
            if (EmptyCellsInk(other, board, game) < EmptyCellsInk(image, board, game))
                image = std::move(other);
        }
        m_session.Shot("end", image);
        const std::vector<std::string> astrWrong = BoardMismatches(image, board, game);
        EXPECT_TRUE(astrWrong.empty()) << "the saved game is not the board shown:\n"
                                       << Joined(astrWrong);
    }

    CSession m_session;
    uint64_t m_nSeed;
    std::string m_strLog;
};

int EnvInt(const char* szName, int nDefault) {
    const char* sz = std::getenv(szName);
    return sz && *sz ? std::atoi(sz) : nDefault;
}

std::vector<CSoakStep> ReadLog(const std::string& strPath, uint64_t& nSeed) {
    std::vector<CSoakStep> aSteps;
    std::ifstream file(strPath);
    for (std::string strLine; std::getline(file, strLine);) {
        const std::string strSeed = "# numora soak, seed ";
        if (strLine.rfind(strSeed, 0) == 0) nSeed = std::stoull(strLine.substr(strSeed.size()));
        if (std::optional<CSoakStep> step = ParseStepLine(strLine)) aSteps.push_back(*step);
    }
    return aSteps;
}

void ReplayLog(const std::string& strPath, const std::string& strLogName) {
    uint64_t nSeed = 0;
    const std::vector<CSoakStep> aSteps = ReadLog(strPath, nSeed);
    ASSERT_FALSE(aSteps.empty()) << "no steps in " << strPath;
    CSoak(nSeed, strLogName).Run(0, &aSteps);
}

class SoakSeed : public testing::TestWithParam<uint64_t> {};

}  // namespace

TEST_P(SoakSeed, RandomInput) {
    CSoak(GetParam(), "soak-" + std::to_string(GetParam()) + ".log").Run(CI_SECONDS, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Soak, SoakSeed, testing::Values(20261216u, 1729u, 314159u));

TEST(Soak, Long) {
    const int nSeconds = EnvInt("NUMORA_SOAK_SECONDS", 0);
    if (nSeconds <= 0) GTEST_SKIP() << "NUMORA_SOAK_SECONDS is not set";
    uint64_t nSeed = std::random_device{}();
    if (const char* sz = std::getenv("NUMORA_SOAK_SEED"); sz && *sz) nSeed = std::stoull(sz);
    std::cout << "soak seed " << nSeed << std::endl;
    CSoak(nSeed, "soak-long-" + std::to_string(nSeed) + ".log").Run(nSeconds, nullptr);
}

// Runs that once failed, kept as they were logged (tests/e2e/soak_replays/NAME.log).
class SoakKeptReplay : public testing::TestWithParam<const char*> {};

TEST_P(SoakKeptReplay, Passes) {
    ReplayLog(std::string(NUMORA_SOURCE_DIR "/tests/e2e/soak_replays/") + GetParam() + ".log",
              std::string("soak-replay-") + GetParam() + ".log");
}

INSTANTIATE_TEST_SUITE_P(Soak, SoakKeptReplay,
                         testing::Values("window-dragged-away", "marked-cells-at-the-end",
                                         "hover-mark-after-resize"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string strName = info.param;
                             for (char& ch : strName)
                                 if (ch == '-') ch = '_';
                             return strName;
                         });

TEST(Soak, Replay) {
    const char* szLog = std::getenv("NUMORA_SOAK_REPLAY");
    if (!szLog || !*szLog) GTEST_SKIP() << "NUMORA_SOAK_REPLAY is not set";
    ReplayLog(szLog, "soak-replay.log");
}
