#include "app/wx_ui.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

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
    // Idle handlers that always want more (some controls do) must not keep the caller here.
    if (bPumped && !m_bQuitRequested && wxTheApp) {
        for (int i = 0; i < 100 && wxTheApp->ProcessIdle(); ++i) {
        }
    }
    return !m_bQuitRequested;
}
