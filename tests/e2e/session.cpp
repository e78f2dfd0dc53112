#include "tests/e2e/session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "tests/e2e/colours.h"
#include "tests/e2e/sud_bytes.h"

namespace fs = std::filesystem;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

std::string ShotsRoot() {
    if (const char* sz = std::getenv("NUMORA_E2E_SHOTS"); sz && *sz) return sz;
    return E2E_SHOTS_DIR;
}

std::string TestName() {
    const testing::TestInfo* pInfo = testing::UnitTest::GetInstance()->current_test_info();
    return pInfo ? std::string(pInfo->test_suite_name()) + "." + pInfo->name() : "outside-test";
}

}  // namespace

bool Xdotool(std::vector<std::string> astrArgs) {
    astrArgs.insert(astrArgs.begin(), "xdotool");
    CToolResult result = RunTool(astrArgs, {}, 10000);
    if (result.nExitCode != 0)
        ADD_FAILURE() << "xdotool failed (" << result.nExitCode << "): " << result.strOutput;
    return result.nExitCode == 0;
}

bool ExitThroughTheMenu(CSession& session) {
    if (!session.Menu('f', {"x"})) return false;
    return CSession::WaitUntil([&] { return !session.Program().IsRunning(); }, 10000);
}

CSession::CSession() {
    std::string strTemplate = (fs::temp_directory_path() / "numora-e2e-XXXXXX").string();
    if (char* szMade = mkdtemp(strTemplate.data())) m_strFolder = szMade;
    for (const char* szSub : {"config", "data", "cache"}) fs::create_directories(Path(szSub));
    mkdir(Path("runtime").c_str(), 0700);

    m_strShots = ShotsRoot() + "/" + TestName();
    std::error_code error;
    fs::remove_all(m_strShots, error);
    fs::create_directories(m_strShots, error);
    std::cout << "screenshots: " << m_strShots << std::endl;
    if (!m_display.IsOpen()) {
        const char* szDisplay = std::getenv("DISPLAY");
        ADD_FAILURE() << "cannot open the X display "
                      << (szDisplay ? szDisplay : "(DISPLAY unset)");
    }
}

CSession::~CSession() {
    m_program.Stop();
    // A failed run keeps what the program wrote, next to its screenshots.
    if (testing::Test::HasFailure()) {
        std::error_code error;
        fs::copy_file(Path("program.log"), m_strShots + "/program.log",
                      fs::copy_options::overwrite_existing, error);
    }
    std::error_code error;
    if (!m_strFolder.empty()) fs::remove_all(m_strFolder, error);
}

CEnvironment CSession::Environment() const {
    CEnvironment mapEnv = {
        {"XDG_CONFIG_HOME", Path("config")},
        {"XDG_DATA_HOME", Path("data")},
        {"XDG_CACHE_HOME", Path("cache")},
        {"XDG_RUNTIME_DIR", Path("runtime")},
        {"NUMORA_NO_DESKTOP_REGISTRATION", "1"},
        {"NUMORA_SOUND_LOG", Path("sounds.log")},
        {"NUMORA_STATUS_LOG", Path("status.log")},
        {"GDK_BACKEND", "x11"},
        {"GDK_GL", "disable"},
        {"NO_AT_BRIDGE", "1"},
        {"SDL_AUDIODRIVER", "dummy"},
    };
    for (const auto& [strName, strValue] : m_mapExtraEnv) mapEnv[strName] = strValue;
    return mapEnv;
}

bool CSession::Start(const std::vector<std::string>& astrArgs, bool bWaitForWindow) {
    std::vector<std::string> astrArgv = {NUMORA_BINARY};
    astrArgv.insert(astrArgv.end(), astrArgs.begin(), astrArgs.end());
    if (!m_program.Start(astrArgv, Environment(), Path("program.log"))) {
        ADD_FAILURE() << "cannot start " << NUMORA_BINARY;
        return false;
    }
    if (!bWaitForWindow) return true;
    if (!WaitUntil([&] { return MainWindow().has_value() || !m_program.IsRunning(); }, 20000) ||
        !MainWindow()) {
        ADD_FAILURE() << "the main window did not appear; the program said:\n" << ProgramOutput();
        return false;
    }
    return WaitMainStill();
}

CToolResult CSession::RunProgram(const std::vector<std::string>& astrArgs, int nTimeoutMs) {
    std::vector<std::string> astrArgv = {NUMORA_BINARY};
    astrArgv.insert(astrArgv.end(), astrArgs.begin(), astrArgs.end());
    return RunTool(astrArgv, Environment(), nTimeoutMs);
}

std::string CSession::ProgramOutput() const {
    std::ifstream file(Path("program.log"));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<CTopWindow> CSession::MainWindow() const {
    for (const CTopWindow& window : m_display.TopWindows()) {
        const std::string& str = window.strTitle;
        size_t nEnd = std::string(WINDOW_TITLE_END).size();
        if (!window.bOverrideRedirect && str.size() > nEnd &&
            str.compare(str.size() - nEnd, nEnd, WINDOW_TITLE_END) == 0)
            return window;
    }
    return std::nullopt;
}

std::optional<CTopWindow> CSession::WindowTitled(const std::string& strTitle) const {
    for (const CTopWindow& window : m_display.TopWindows())
        if (!window.bOverrideRedirect && window.strTitle == strTitle) return window;
    return std::nullopt;
}

int CSession::PopupCount() const {
    int nCount = 0;
    // Menus are override-redirect windows of some size; tool tips and the like are small.
    for (const CTopWindow& window : m_display.TopWindows())
        if (window.bOverrideRedirect && window.box.Width() > 40 && window.box.Height() > 20)
            ++nCount;
    return nCount;
}

CImage CSession::GrabMain() const {
    // From the screen's corner, so that image and screen coordinates are the same.
    std::optional<CTopWindow> window = MainWindow();
    return window ? m_display.Grab({0, 0, window->box.right, window->box.bottom}) : CImage();
}

std::string CSession::Shot(const std::string& strName, const CImage& image) {
    char szNumber[16];
    std::snprintf(szNumber, sizeof szNumber, "%02d-", ++m_nShot);
    std::string strPath = m_strShots + "/" + szNumber + strName + ".png";
    if (!image.SavePng(strPath)) ADD_FAILURE() << "cannot save the screenshot " << strPath;
    return strPath;
}

bool CSession::WaitUntil(const std::function<bool()>& fnDone, int nTimeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(nTimeoutMs);
    while (true) {
        if (fnDone()) return true;
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool CSession::WaitStill(const CBox& box, int nQuietMs, int nTimeoutMs) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(nTimeoutMs);
    CImage last = m_display.Grab(box);
    auto since = Clock::now();
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        CImage now = m_display.Grab(box);
        if (!(now == last)) {
            last = std::move(now);
            since = Clock::now();
        } else if (Clock::now() - since >= std::chrono::milliseconds(nQuietMs)) {
            return true;
        }
    }
    return false;
}

bool CSession::WaitMainStill(int nQuietMs, int nTimeoutMs) const {
    std::optional<CTopWindow> window = MainWindow();
    return window && WaitStill(window->box, nQuietMs, nTimeoutMs);
}

bool CSession::MoveTo(int x, int y) {
    return Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
}

bool CSession::Click(int x, int y, int nButton) {
    return Xdotool(
        {"mousemove", std::to_string(x), std::to_string(y), "click", std::to_string(nButton)});
}

bool CSession::Keys(const std::vector<std::string>& astrKeys) {
    std::vector<std::string> astrArgs = {"key", "--delay", "40"};
    astrArgs.insert(astrArgs.end(), astrKeys.begin(), astrKeys.end());
    return Xdotool(astrArgs);
}

bool CSession::Type(const std::string& strText) {
    return Xdotool({"type", "--delay", "15", strText});
}

bool CSession::Menu(char cLetter, const std::vector<std::string>& astrKeys) {
    int nBefore = PopupCount();
    if (!Keys({std::string("alt+") + cLetter})) return false;
    if (!WaitUntil([&] { return PopupCount() > nBefore; }, 5000)) {
        ADD_FAILURE() << "the menu of Alt+" << cLetter << " did not open";
        return false;
    }
    for (const std::string& strKey : astrKeys) {
        int nOpen = PopupCount();
        if (!Keys({strKey})) return false;
        // A key that opens a sub-menu must have opened it before the next key goes in.
        if (strKey == "Right" && !WaitUntil([&] { return PopupCount() > nOpen; }, 5000)) {
            ADD_FAILURE() << "the sub-menu did not open";
            return false;
        }
    }
    // The menu closes once an item was chosen.
    if (!WaitUntil([&] { return PopupCount() <= nBefore; }, 5000)) {
        ADD_FAILURE() << "the menu stayed open";
        return false;
    }
    return true;
}

std::optional<CBoardGeometry> CSession::FindBoard(int nTimeoutMs) const {
    std::optional<CBoardGeometry> board;
    WaitUntil(
        [&] {
            std::optional<CTopWindow> window = MainWindow();
            if (!window) return false;
            board = CBoardGeometry::FindByFrame(GrabMain());
            return board.has_value();
        },
        nTimeoutMs);
    return board;
}

bool CSession::WaitForGivens(const CBoardGeometry& board, const CGrid& givens, int nTimeoutMs) {
    return WaitUntil([&] { return ShowsGivens(GrabMain(), board, givens); }, nTimeoutMs) &&
           WaitMainStill();
}

bool CSession::MoveAway(const CBoardGeometry& board) {
    auto [x, y] = board.QuietPoint();
    // Two moves: a cell that holds the pointer lets go at the first.
    return MoveTo(x + 1, y) && MoveTo(x, y);
}

bool CSession::ClickCandidate(const CBoardGeometry& geometry, const CGrid& board, int nRow,
                              int nCol, int nDigit) {
    std::optional<CBox> rect = geometry.CandidateRect(board, nRow, nCol, nDigit);
    if (!rect) {
        ADD_FAILURE() << "candidate " << nDigit << " is not possible in (" << nRow << ", " << nCol
                      << ")";
        return false;
    }
    const CColor hover = g_aSchemes[2].cellHover;
    auto hovered = [&] {
        return m_display.Grab(*rect).CountNear({0, 0, rect->Width(), rect->Height()}, hover, 70) >=
               2;
    };
    // First away from the board: the eye catcher then stops showing the digit of the last
    // click everywhere, and a cell that held the pointer lets go. The move may need repeating,
    // as a cell that holds the pointer also gets the first move away.
    auto [nQuietX, nQuietY] = geometry.QuietPoint();
    bool bCleared = false;
    for (int nTry = 0; nTry < 5 && !bCleared; ++nTry) {
        MoveTo(nQuietX + nTry % 2, nQuietY);
        bCleared = WaitUntil([&] { return !hovered(); }, 500);
    }
    if (!bCleared) ADD_FAILURE() << "candidate " << nDigit << " stays highlighted";
    // Then onto the candidate, until it shows hovered.
    bool bHovered = false;
    for (int nTry = 0; nTry < 3 && !bHovered; ++nTry) {
        MoveTo(rect->CentreX() + 1 - nTry, rect->CentreY());
        MoveTo(rect->CentreX(), rect->CentreY());
        bHovered = WaitUntil(hovered, 1000);
    }
    if (!bHovered) {
        Shot("candidate-not-hovered", GrabMain());
        ADD_FAILURE() << "candidate " << nDigit << " of (" << nRow << ", " << nCol << ") at "
                      << rect->Text() << " did not show hovered";
        return false;
    }
    int nClicks = CountSounds("wave 132");
    if (!Xdotool({"click", "1"})) return false;
    if (!WaitUntil([&] { return CountSounds("wave 132") > nClicks; }, 5000)) {
        ADD_FAILURE() << "clicking candidate " << nDigit << " of (" << nRow << ", " << nCol
                      << ") made no click sound";
        return false;
    }
    return true;
}

bool CSession::ShowsCandidates(const CBoardGeometry& board, int nRow, int nCol) const {
    CBox square = board.CellRect(nRow, nCol);
    return m_display.Grab(square).CountNear({0, 0, square.Width(), square.Height()},
                                            g_aSchemes[2].cellFigure, 60) >= 5;
}

std::vector<std::string> CSession::Sounds() const {
    std::vector<std::string> astrLines;
    std::ifstream file(Path("sounds.log"));
    for (std::string strLine; std::getline(file, strLine);) astrLines.push_back(strLine);
    return astrLines;
}

std::vector<std::string> CSession::StatusTexts() const {
    std::vector<std::string> astrLines;
    std::ifstream file(Path("status.log"));
    for (std::string strLine; std::getline(file, strLine);) astrLines.push_back(strLine);
    return astrLines;
}

std::string CSession::LastMessage() const {
    const std::vector<std::string> astrLines = StatusTexts();
    for (auto it = astrLines.rbegin(); it != astrLines.rend(); ++it)
        if (it->rfind("[", 0) != 0) return *it;
    return std::string();
}

int CSession::CountSounds(const std::string& strLine) const {
    int nCount = 0;
    for (const std::string& str : Sounds()) nCount += str == strLine;
    return nCount;
}

namespace {

CBox Inner(const CBox& square) {
    int nMargin = square.Width() / 8;
    return square.Inflate(-nMargin);
}

}  // namespace

bool ShowsGiven(const CImage& image, const CBox& square, int nScheme) {
    const CSchemeColours& colours = g_aSchemes[nScheme];
    CBox inner = Inner(square);
    int nTile =
        image.CountNear(inner, colours.cellBack, 2) + image.CountNear(inner, colours.cellInner, 2);
    // Under the pointer or with its digit highlighted, a given is drawn in the highlight colour.
    int nInk =
        image.CountNear(inner, colours.figure, 60) + image.CountNear(inner, colours.highlight, 60);
    return nTile < inner.Width() * inner.Height() / 10 && nInk >= 10;
}

bool ShowsCellWindow(const CImage& image, const CBox& square, int nScheme) {
    const CSchemeColours& colours = g_aSchemes[nScheme];
    CBox inner = Inner(square);
    int nTile =
        image.CountNear(inner, colours.cellBack, 2) + image.CountNear(inner, colours.cellInner, 2);
    return nTile >= inner.Width() * inner.Height() / 3;
}

std::vector<int> WrongSquares(const CImage& image, const CBoardGeometry& board, const CGrid& givens) {
    std::vector<int> anWrong;
    for (int nCell = 0; nCell < 81; ++nCell) {
        CBox square = board.CellRect(nCell / 9, nCell % 9);
        if (givens[nCell] ? !ShowsGiven(image, square) : !ShowsCellWindow(image, square))
            anWrong.push_back(nCell);
    }
    return anWrong;
}

bool ShowsGivens(const CImage& image, const CBoardGeometry& board, const CGrid& givens) {
    return WrongSquares(image, board, givens).empty();
}

int CountGivens(const CImage& image, const CBoardGeometry& board) {
    int nGivens = 0;
    for (int nCell = 0; nCell < 81; ++nCell) {
        CBox square = board.CellRect(nCell / 9, nCell % 9);
        if (ShowsGiven(image, square))
            ++nGivens;
        else if (!ShowsCellWindow(image, square))
            return -1;
    }
    return nGivens;
}

std::string SavedWithCtrlS(CSession& session, const std::string& strName) {
    const std::string strPath = session.Path(strName);
    const std::string strBefore = ReadFileBytes(strPath);
    session.Keys({"ctrl+s"});
    EXPECT_TRUE(CSession::WaitUntil([&] { return ReadFileBytes(strPath) != strBefore; }, 10000))
        << "Ctrl+S wrote no new " << strName;
    return ReadFileBytes(strPath);
}

}  // namespace e2e
