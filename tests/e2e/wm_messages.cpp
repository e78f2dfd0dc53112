#include "tests/e2e/wm_messages.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

namespace e2e {
namespace {

void SendProtocol(Display* pDisplay, Window window, const char* szProtocol, long nStamp) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(pDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(pDisplay, szProtocol, False));
    event.xclient.data.l[1] = nStamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(pDisplay, window, False, NoEventMask, &event);
    XFlush(pDisplay);
}

}  // namespace

CWindowManagerMessages::CWindowManagerMessages() : m_pDisplay(XOpenDisplay(nullptr)) {
    // The answer to a ping goes to the root window, to whoever listens there for its children.
    if (m_pDisplay)
        XSelectInput(m_pDisplay, DefaultRootWindow(m_pDisplay), SubstructureNotifyMask);
}

CWindowManagerMessages::~CWindowManagerMessages() {
    if (m_pDisplay) XCloseDisplay(m_pDisplay);
}

long CWindowManagerMessages::SendPing(unsigned long nWindow) {
    // Stamps count up, so a late answer to an earlier ping is not taken for this one's.
    const long nStamp = ++m_nStamp;
    if (m_pDisplay) SendProtocol(m_pDisplay, nWindow, "_NET_WM_PING", nStamp);
    return nStamp;
}

bool CWindowManagerMessages::AwaitPong(long nStamp, int nTimeoutMs) {
    if (!m_pDisplay) return false;
    const Atom atomPing = XInternAtom(m_pDisplay, "_NET_WM_PING", False);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
    while (true) {
        while (XPending(m_pDisplay)) {
            XEvent event;
            XNextEvent(m_pDisplay, &event);
            if (event.type == ClientMessage &&
                static_cast<Atom>(event.xclient.data.l[0]) == atomPing &&
                event.xclient.data.l[1] == nStamp)
                return true;
        }
        const auto nLeft = std::chrono::duration_cast<std::chrono::milliseconds>(
                               deadline - std::chrono::steady_clock::now())
                               .count();
        if (nLeft <= 0) return false;
        pollfd fd{ConnectionNumber(m_pDisplay), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(nLeft < 50 ? nLeft : 50));
    }
}

void CWindowManagerMessages::Close(unsigned long nWindow) {
    if (m_pDisplay) SendProtocol(m_pDisplay, nWindow, "WM_DELETE_WINDOW", CurrentTime);
}

}  // namespace e2e
