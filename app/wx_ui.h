// The wait cursor and the message pump of long operations, on wx's event loop.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui.h"

class CWxUi : public platform::IUi {
public:
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    // Dispatches every waiting event; when any was waiting, runs idle processing for as long as
    // it asks for more, or, while paced, one round at most every IDLE_PACE_MS. False once the
    // program has been asked to quit.
    bool PumpPendingMessages() override;

    // Idle processing sends update events through the frame, the views, the document and every
    // cell window; a loop that pumps hundreds of times a second (the creation run) would spend
    // its time there. fnPaced says when the pump paces it.
    void SetPacedWhile(std::function<bool()> fnPaced) { m_fnPaced = std::move(fnPaced); }
    static constexpr uint32_t IDLE_PACE_MS = 33;
    static constexpr uint32_t IDLE_SHARE = 20;  // a round takes at most 1/20 of the time

    // Set when the user closed the window during a creation run: from then on the pump
    // dispatches nothing and reports the quit, and the run stops after its next pass.
    void RequestQuit() { m_bQuitRequested = true; }
    bool IsQuitRequested() const { return m_bQuitRequested; }
    void ClearQuitRequest() { m_bQuitRequested = false; }

private:
    bool m_bQuitRequested = false;
    std::function<bool()> m_fnPaced;
    uint32_t m_nLastPacedIdle = 0;
    uint32_t m_nPacedIdleGap = 0;
};
