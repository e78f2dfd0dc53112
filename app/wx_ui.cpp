#include "app/wx_ui.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include "platform/clock.h"

void CWxUi::BeginWaitCursor() { wxBeginBusyCursor(); }

void CWxUi::EndWaitCursor() {
    if (wxIsBusy()) wxEndBusyCursor();
}

bool CWxUi::PumpPendingMessages() {
    wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
    bool bPumped = false;
    // Once the program is closing nothing more is dispatched: the caller is to end its work.
    if (pLoop) {
        while (!m_bQuitRequested && pLoop->Pending()) {
            if (!pLoop->Dispatch()) break;
            bPumped = true;
        }
    }
    if (!m_bQuitRequested && wxTheApp && wxTheApp->HasPendingEvents()) {
        wxTheApp->ProcessPendingEvents();
        bPumped = true;
    }
    if (!bPumped || m_bQuitRequested || !wxTheApp) return !m_bQuitRequested;
    if (m_fnPaced && m_fnPaced()) {
        // One round now and then, as often as the progress lines are painted: at most every
        // IDLE_PACE_MS, and less often when a round takes long (a busy machine).
        const uint32_t nNow = platform::TickCount();
        if (nNow - m_nLastPacedIdle >= m_nPacedIdleGap) {
            m_nLastPacedIdle = nNow;
            wxTheApp->ProcessIdle();
            m_nPacedIdleGap = std::max(IDLE_PACE_MS, (platform::TickCount() - nNow) * IDLE_SHARE);
        }
        return true;
    }
    // Idle handlers that always want more (some controls do) must not keep the caller here.
    for (int i = 0; i < 100 && wxTheApp->ProcessIdle(); ++i) {
    }
    return !m_bQuitRequested;
}
