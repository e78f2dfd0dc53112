// The wait cursor and the message pump of long operations, on wx's event loop.
#pragma once

#include "platform/ui.h"

class CWxUi : public platform::IUi {
public:
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    // Dispatches every waiting event; when any was waiting, runs idle processing for as long as
    // it asks for more. False once the program has been asked to quit.
    bool PumpPendingMessages() override;

    // Set when the user closed the window during a creation run: from then on the pump
    // dispatches nothing and reports the quit, and the run stops after its next pass.
    void RequestQuit() { m_bQuitRequested = true; }
    bool IsQuitRequested() const { return m_bQuitRequested; }
    void ClearQuitRequest() { m_bQuitRequested = false; }

private:
    bool m_bQuitRequested = false;
};
