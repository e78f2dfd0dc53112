// The playing time of the current game, and the status-bar pane that shows it.
#pragma once

#include <wx/event.h>
#include <wx/timer.h>

#include <cstdint>
#include <string>

#include "document/doc_observer.h"

class CDocManagerSuDoKu;
class CDocSuDoKu;
class wxFrame;

// Milliseconds of play, summed from tick counts (platform::TickCount); the 32-bit counter may
// wrap in between.
class CGameClock {
public:
    // Back to 0:00, stopped.
    void Reset(uint32_t nNow);
    // Counts the time since the last call if the clock was running then; runs from now on if
    // bRunning.
    void Update(uint32_t nNow, bool bRunning);
    uint32_t ElapsedMs() const { return m_nElapsed; }
    bool IsRunning() const { return m_bRunning; }
    // "m:ss", or "h:mm:ss" from an hour on.
    static std::string Format(uint32_t nMilliseconds);

private:
    uint32_t m_nElapsed = 0;
    uint32_t m_nLast = 0;
    bool m_bRunning = false;
};

// "Show clock": a pane after SCRL while on. The clock runs while the game is in play mode, not
// solved, not paused, no creation run is going on and the window is not minimized; a new,
// loaded, imported or erased game starts it again at 0:00. The moment the board is solved the
// message pane says so, with the time while the clock is shown.
class CClockPane : public wxEvtHandler, public IDocObserver {
public:
    static constexpr int PERIOD_MS = 250;

    CClockPane(wxFrame* pFrame, CDocManagerSuDoKu* pManager);
    ~CClockPane() override;

    bool IsShown() const { return m_bShown; }
    void Show(bool bShow);
    // Samples the game's state and the tick count, and shows the time: what the timer runs.
    void Tick();
    const CGameClock& Clock() const { return m_clock; }
    // The pane's index in the status bar while shown.
    static int Pane();

    void OnDocumentUpdate(int nHint) override;

private:
    void Observe(CDocSuDoKu* pGame);
    bool ShouldRun(const CDocSuDoKu* pGame) const;
    // "Solved!" in the message pane, with the time when the clock is shown.
    void ShowSolved();
    void OnToggle(wxCommandEvent&);
    void OnUpdateToggle(wxUpdateUIEvent& event);
    void OnTimer(wxTimerEvent&);

    wxFrame* m_pFrame;
    CDocManagerSuDoKu* m_pManager;
    CDocSuDoKu* m_pObserved = nullptr;
    wxTimer m_timer;
    CGameClock m_clock;
    bool m_bShown = false;
    std::string m_strShown;
};
