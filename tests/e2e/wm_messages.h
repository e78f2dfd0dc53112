// The messages a window manager sends to a window, sent by the test instead (Xvfb has no window
// manager): _NET_WM_PING, which the toolkit answers from any running main loop, so an unanswered
// ping means the program hangs; and WM_DELETE_WINDOW, the close button of a window's frame.
#pragma once

typedef struct _XDisplay Display;

namespace e2e {

class CWindowManagerMessages {
public:
    CWindowManagerMessages();  // a connection of its own to the display of $DISPLAY
    ~CWindowManagerMessages();
    CWindowManagerMessages(const CWindowManagerMessages&) = delete;
    CWindowManagerMessages& operator=(const CWindowManagerMessages&) = delete;

    bool IsOpen() const { return m_pDisplay != nullptr; }
    // Sends a ping; its stamp.
    long SendPing(unsigned long nWindow);
    // Whether the answer to the ping of that stamp comes within nTimeoutMs.
    bool AwaitPong(long nStamp, int nTimeoutMs);
    // Asks the window to close, as its frame's close button would.
    void Close(unsigned long nWindow);

private:
    Display* m_pDisplay = nullptr;
    long m_nStamp = 0;
};

}  // namespace e2e
