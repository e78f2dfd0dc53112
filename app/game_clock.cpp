#include "app/game_clock.h"

#include <wx/frame.h>
#include <wx/statusbr.h>

#include <cstdio>

#include "app/doc_manager.h"
#include "view/commands/extra_command_ids.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "document/move.h"
#include "platform/clock.h"
#include "view/view_sudoku.h"

void CGameClock::Reset(uint32_t nNow) {
    m_nElapsed = 0;
    m_nLast = nNow;
    m_bRunning = false;
}

void CGameClock::Update(uint32_t nNow, bool bRunning) {
    // Unsigned difference: right across a wrap of the counter.
    if (m_bRunning) m_nElapsed += nNow - m_nLast;
    m_nLast = nNow;
    m_bRunning = bRunning;
}

std::string CGameClock::Format(uint32_t nMilliseconds) {
    const uint32_t nSeconds = nMilliseconds / 1000;
    const uint32_t h = nSeconds / 3600, m = nSeconds / 60 % 60, s = nSeconds % 60;
    char szText[32];
    if (h > 0)
        std::snprintf(szText, sizeof szText, "%u:%02u:%02u", h, m, s);
    else
        std::snprintf(szText, sizeof szText, "%u:%02u", m, s);
    return szText;
}

CClockPane::CClockPane(wxFrame* pFrame, CDocManagerSuDoKu* pManager)
    : m_pFrame(pFrame), m_pManager(pManager), m_timer(this) {
    m_clock.Reset(platform::TickCount());
    pFrame->Bind(wxEVT_MENU, &CClockPane::OnToggle, this, ID_VIEW_CLOCK);
    pFrame->Bind(wxEVT_UPDATE_UI, &CClockPane::OnUpdateToggle, this, ID_VIEW_CLOCK);
    Bind(wxEVT_TIMER, &CClockPane::OnTimer, this);
    m_timer.Start(PERIOD_MS);
}

CClockPane::~CClockPane() {
    m_timer.Stop();
    // Only a document that is still the game's can still hold this observer.
    CWxDocSuDoKu* pDoc = m_pManager ? m_pManager->GetGameDocument() : nullptr;
    if (m_pObserved && pDoc && &pDoc->Game() == m_pObserved)
        m_pObserved->RemoveObserver(this);
}

int CClockPane::Pane() {
    return PANE_SCRL + 1;
}

void CClockPane::Show(bool bShow) {
    wxStatusBar* pBar = m_pFrame->GetStatusBar();
    if (bShow == m_bShown || !pBar) return;
    m_bShown = bShow;
    const int nIndicator = pBar->GetTextExtent("SCRL").x + 12;
    if (bShow) {
        const int anWidths[5] = {-1, nIndicator, nIndicator, nIndicator,
                                 pBar->GetTextExtent("00:00:00").x + 12};
        pBar->SetFieldsCount(5, anWidths);
        m_strShown.clear();
        Tick();
    } else {
        const int anWidths[4] = {-1, nIndicator, nIndicator, nIndicator};
        pBar->SetFieldsCount(4, anWidths);
    }
}

void CClockPane::Observe(CDocSuDoKu* pGame) {
    if (pGame == m_pObserved) return;
    m_pObserved = pGame;
    if (pGame) pGame->AddObserver(this);
    m_clock.Reset(platform::TickCount());
}

bool CClockPane::ShouldRun(const CDocSuDoKu* pGame) const {
    if (!pGame || pGame->m_bConfigure || pGame->IsBusy() || m_pManager->IsBusy()) return false;
    if (m_pFrame->IsIconized()) return false;
    // A paused game hides the board: its time stands still.
    CWxDocSuDoKu* pDoc = m_pManager->GetGameDocument();
    auto* pView = pDoc ? dynamic_cast<const CViewSuDoKu*>(pDoc->GetFirstView()) : nullptr;
    if (pView && pView->IsPaused()) return false;
    const CBoard& board = pGame->m_board;
    for (int i = 0; i < 81; ++i)
        if (board.m_aCells[i] == 0 || board.m_aCells[i] != board.m_aSolution[i]) return true;
    // Solved: the time stands still.
    return false;
}

void CClockPane::Tick() {
    CWxDocSuDoKu* pDoc = m_pManager->GetGameDocument();
    CDocSuDoKu* pGame = pDoc ? &pDoc->Game() : nullptr;
    Observe(pGame);
    m_clock.Update(platform::TickCount(), ShouldRun(pGame));
    if (!m_bShown) return;
    const std::string strTime = CGameClock::Format(m_clock.ElapsedMs());
    wxStatusBar* pBar = m_pFrame->GetStatusBar();
    if (strTime == m_strShown || !pBar || pBar->GetFieldsCount() <= Pane()) return;
    m_strShown = strTime;
    pBar->SetStatusText(strTime, Pane());
}

void CClockPane::OnDocumentUpdate(int nHint) {
    switch (nHint) {
        case HINT_ERASE_ALL:
        case HINT_NEW_GAME:
        case HINT_PUZZLE_LOADED:
            m_clock.Reset(platform::TickCount());
            Tick();
            break;
        case HINT_SOLVED:
            ShowSolved();
            break;
        default:
            break;
    }
}

void CClockPane::ShowSolved() {
    // The last stretch is counted before the clock stops for good.
    Tick();
    std::string strText = "Solved!";
    if (m_bShown) strText += " in " + CGameClock::Format(m_clock.ElapsedMs());
    // Until the next command, which puts "Ready" back.
    m_pFrame->SetStatusText(wxString::FromUTF8(strText), PANE_MESSAGE);
}

void CClockPane::OnToggle(wxCommandEvent&) {
    Show(!m_bShown);
}

void CClockPane::OnUpdateToggle(wxUpdateUIEvent& event) {
    event.Check(m_bShown);
}

void CClockPane::OnTimer(wxTimerEvent&) {
    Tick();
}
