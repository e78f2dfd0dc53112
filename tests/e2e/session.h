// One run of the real program as a user meets it: its own temporary home folders, the program
// started as a process of its own, input only through xdotool (real X input), and back only what
// a user could see or get: screen pixels, window titles, files and the logged sound requests.
// Screenshots go to a folder printed when the session starts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/board_geometry.h"
#include "tests/e2e/image.h"
#include "tests/e2e/process.h"
#include "tests/e2e/x_display.h"

namespace e2e {

inline constexpr const char* WINDOW_TITLE_END = " - The Sudoku Numora IIIc";

class CSession {
public:
    CSession();
    ~CSession();
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    // The session's temporary folder (removed at the end) and a path inside it.
    const std::string& Folder() const { return m_strFolder; }
    std::string Path(const std::string& strName) const { return m_strFolder + "/" + strName; }
    // Where the screenshots go, for other things a test keeps beside them.
    const std::string& ShotsFolder() const { return m_strShots; }
    // What the program gets besides this process's environment.
    CEnvironment Environment() const;
    // One more variable for the program, or one of the above replaced (set before Start).
    void SetEnvironment(const std::string& strName, const std::string& strValue) {
        m_mapExtraEnv[strName] = strValue;
    }
    // A variable the program does not get at all, not even from this process's environment.
    void UnsetEnvironment(const std::string& strName) { m_mapExtraEnv[strName] = std::nullopt; }

    // Starts numora with the arguments and, unless told not to, waits until its main window
    // has painted.
    bool Start(const std::vector<std::string>& astrArgs = {}, bool bWaitForWindow = true);
    // Runs numora to its end (for the print actions and the second start).
    CToolResult RunProgram(const std::vector<std::string>& astrArgs, int nTimeoutMs = 30000);
    CProcess& Program() { return m_program; }
    // What the program wrote to standard output and error.
    std::string ProgramOutput() const;

    // Windows.
    std::vector<CTopWindow> Windows() const { return m_display.TopWindows(); }
    std::optional<CTopWindow> MainWindow() const;
    std::vector<std::string> WindowStates(const CTopWindow& window) const {
        return m_display.WindowStates(window.nId);
    }
    // A mapped top-level window with exactly this title (dialogs, message boxes, the preview).
    std::optional<CTopWindow> WindowTitled(const std::string& strTitle) const;
    // The pop-up menus that are open.
    int PopupCount() const;

    // Pixels.
    CImage Grab(const CBox& box) const { return m_display.Grab(box); }
    CImage GrabMain() const;
    // Saves a screenshot as NN-name.png in the screenshot folder; returns its path.
    std::string Shot(const std::string& strName, const CImage& image);
    std::string ShotMain(const std::string& strName) { return Shot(strName, GrabMain()); }

    // Waiting: fnDone is asked every 20 ms until it holds or the time is up.
    static bool WaitUntil(const std::function<bool()>& fnDone, int nTimeoutMs);
    // Waits until the pixels of box have not changed for nQuietMs.
    bool WaitStill(const CBox& box, int nQuietMs = 300, int nTimeoutMs = 10000) const;
    bool WaitMainStill(int nQuietMs = 300, int nTimeoutMs = 10000) const;

    // Input through xdotool.
    bool MoveTo(int x, int y);
    bool Click(int x, int y, int nButton = 1);
    bool Keys(const std::vector<std::string>& astrKeys);
    bool Type(const std::string& strText);
    // Alt+letter opens a menu of the menu bar; then the keys, each once the menu is open.
    bool Menu(char cLetter, const std::vector<std::string>& astrKeys);

    // The board: found by its black frame (colour scheme "3x3w") within nTimeoutMs.
    std::optional<CBoardGeometry> FindBoard(int nTimeoutMs = 10000) const;
    // Waits until the board shows exactly these givens, every other square covered by its cell
    // window: cell windows fly into place after a game arrives, and a still screen alone can
    // be a pause before the flight.
    bool WaitForGivens(const CBoardGeometry& board, const CGrid& givens, int nTimeoutMs = 15000);
    // Moves the pointer to the view beside the board, where nothing is hovered.
    bool MoveAway(const CBoardGeometry& board);
    // Puts digit d into an empty cell by clicking its pencil candidate (candidates shown, all
    // enabled): aims, waits until the candidate shows hovered, clicks, and waits for the click
    // sound. board holds the figures on the board before the click.
    bool ClickCandidate(const CBoardGeometry& geometry, const CGrid& board, int nRow, int nCol,
                        int nDigit);

    // Whether the empty cell (row, col) shows any pencil candidate.
    bool ShowsCandidates(const CBoardGeometry& board, int nRow, int nCol) const;

    // The logged sound requests, one per line ("wave 132", "beep 1000 50").
    std::vector<std::string> Sounds() const;
    int CountSounds(const std::string& strLine) const;

    // Every text the status bar's panes took, one per line: the message pane's as they are, the
    // others after "[N] ". LastMessage is what the message pane shows now.
    std::vector<std::string> StatusTexts() const;
    std::string LastMessage() const;

private:
    std::string m_strFolder;
    std::string m_strShots;
    int m_nShot = 0;
    CXDisplay m_display;
    CProcess m_program;
    CEnvironment m_mapExtraEnv;
};

// xdotool with these arguments (a failure is recorded); true when it succeeded.
bool Xdotool(std::vector<std::string> astrArgs);
// File > Exit, and the wait for the program to end.
bool ExitThroughTheMenu(CSession& session);

// The game file strName after Ctrl+S. Every save of these tests follows a change to the game
// (the history position is saved too), so a file that stays the same within 10 s fails the test.
std::string SavedWithCtrlS(CSession& session, const std::string& strName);

// Whether a square shows a given (the view's own figure, its cell window away) or a cell window.
bool ShowsGiven(const CImage& image, const CBox& square, int nScheme = 2);
bool ShowsCellWindow(const CImage& image, const CBox& square, int nScheme = 2);
// Whether every square shows a given where givens has a digit and a cell window elsewhere.
// The squares (0..80) that do not show what they should: a given where givens[cell] is not 0,
// a cell window elsewhere.
std::vector<int> WrongSquares(const CImage& image, const CBoardGeometry& board, const CGrid& givens);
bool ShowsGivens(const CImage& image, const CBoardGeometry& board, const CGrid& givens);
// The squares that show givens, or -1 when some square shows neither a given nor a cell window.
int CountGivens(const CImage& image, const CBoardGeometry& board);

}  // namespace e2e
