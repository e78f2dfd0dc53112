// The random-input soak: a seeded generator of real X input for the running program (clicks and
// drags over board, palette and link, the cells' menus, keys, toolbar, window sizes, the menu
// items of its tables), every dialog answered, and the action log that a replay sends again.
// Between steps it checks that the program still runs and answers a _NET_WM_PING within 5 s.
#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/e2e/session.h"
#include "tests/e2e/soak_actions.h"
#include "tests/e2e/wm_messages.h"

namespace e2e {

class CSoakRun {
public:
    CSoakRun(CSession& session, const std::string& strLogPath, uint64_t nSeed);

    // Random input for nSeconds; false once the program ended or hung (a failure is recorded).
    bool RandomFor(int nSeconds);
    // The steps of a log up to its "end" line, with their pauses.
    bool Replay(const std::vector<CSoakStep>& aSteps);
    // The closing steps: every dialog answered, and the window still (no creation run counting,
    // no cells flying).
    bool Settle(int nTimeoutMs);

    // Whether the program runs and its main window answers a ping.
    bool Healthy();
    // The main window back at its first place and size.
    void RestoreWindow();
    // Sends one step and writes it to the log.
    bool Do(const std::string& strVerb, const std::vector<std::string>& astrArgs = {});
    // nKeyPauseMs > 0: the keys of the menu's path one at a time, with that pause after each.
    void ChooseMenuItem(const CSoakMenuItem& item, int nKeyPauseMs = 0);
    void LogLine(const std::string& strLine);

    int Actions() const { return m_nActions; }
    long RssAfter100Kb() const { return m_nRss100Kb; }
    std::optional<CBoardGeometry> Board() const { return m_board; }
    // The main window when the run began.
    const CBox& StartBox() const { return m_startBox; }

private:
    int Random(int nFrom, int nTo);  // inclusive
    bool Chance(int nPercent) { return Random(1, 100) <= nPercent; }
    CBox RandomPoint(const CBox& box);
    std::optional<CTopWindow> TopDialog() const;
    // The main window back where it started, when a drag has moved it.
    void PutBack();
    void Action();
    void AnswerDialog(const CTopWindow& dialog, bool bCautious);
    void PointerIntoMain();
    void ClickBoard(int nButton);
    void RightClickAndWalk();
    void Drag();
    void Key();
    void Toolbar();
    void Resize();
    void Menu();
    void UpdateBoard();
    CBox BoardArea() const;
    CBox PaletteArea() const;
    CBox LinkArea() const;
    bool Execute(const CSoakStep& step);

    CSession& m_session;
    CWindowManagerMessages m_wm;
    std::ofstream m_log;
    std::mt19937_64 m_random;
    std::chrono::steady_clock::time_point m_lastStep;
    std::chrono::steady_clock::time_point m_lastPing;
    int m_nActions = 0;
    long m_nRss100Kb = 0;
    int m_nPointerX = -1, m_nPointerY = -1;
    std::optional<CBoardGeometry> m_board;
    CBox m_mainBox;
    CBox m_startBox;      // the main window when the run began: the toolbar was found there
    CBox m_toolbar;       // the toolbar's buttons
    CBox m_printButton;   // kept out of the toolbar clicks
    std::map<unsigned long, int> m_mapTries;  // answers given to each dialog window
};

// Resident memory of a process in kB (0 when it is gone).
long ResidentKb(int nPid);

}  // namespace e2e
