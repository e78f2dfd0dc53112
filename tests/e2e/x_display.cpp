#include "tests/e2e/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace e2e {
namespace {

int LowestBit(unsigned long nMask) {
    int nShift = 0;
    while (nMask && !(nMask & 1)) nMask >>= 1, ++nShift;
    return nShift;
}

std::string WindowTitle(Display* pDisplay, Window window) {
    Atom atomName = XInternAtom(pDisplay, "_NET_WM_NAME", False);
    Atom atomUtf8 = XInternAtom(pDisplay, "UTF8_STRING", False);
    Atom atomType = None;
    int nFormat = 0;
    unsigned long nItems = 0, nAfter = 0;
    unsigned char* pData = nullptr;
    std::string strTitle;
    if (XGetWindowProperty(pDisplay, window, atomName, 0, 1024, False, atomUtf8, &atomType,
                           &nFormat, &nItems, &nAfter, &pData) == Success &&
        pData) {
        strTitle.assign(reinterpret_cast<char*>(pData), nItems);
        XFree(pData);
        return strTitle;
    }
    char* szName = nullptr;
    if (XFetchName(pDisplay, window, &szName) && szName) {
        strTitle = szName;
        XFree(szName);
    }
    return strTitle;
}

bool HasWmState(Display* pDisplay, Window window) {
    Atom atomWmState = XInternAtom(pDisplay, "WM_STATE", False);
    Atom atomType = None;
    int nFormat = 0;
    unsigned long nItems = 0, nAfter = 0;
    unsigned char* pData = nullptr;
    if (XGetWindowProperty(pDisplay, window, atomWmState, 0, 0, False, AnyPropertyType, &atomType,
                           &nFormat, &nItems, &nAfter, &pData) != Success)
        return false;
    if (pData) XFree(pData);
    return atomType != None;
}

// The program's own window in a child of the root: the child itself without a window manager,
// else the window inside its frame that carries WM_STATE (the manager sets it on the windows it
// manages); 0 when there is none.
Window ClientWindow(Display* pDisplay, Window window, int nDepth = 0) {
    if (nDepth == 0 && !HasWmState(pDisplay, window)) {
        Atom atomCheck = XInternAtom(pDisplay, "_NET_SUPPORTING_WM_CHECK", True);
        Atom atomType = None;
        int nFormat = 0;
        unsigned long nItems = 0, nAfter = 0;
        unsigned char* pData = nullptr;
        const bool bManaged =
            atomCheck != None &&
            XGetWindowProperty(pDisplay, DefaultRootWindow(pDisplay), atomCheck, 0, 1, False,
                               XA_WINDOW, &atomType, &nFormat, &nItems, &nAfter, &pData) ==
                Success &&
            nItems == 1;
        if (pData) XFree(pData);
        if (!bManaged) return window;
    } else if (HasWmState(pDisplay, window)) {
        return window;
    }
    if (nDepth > 3) return 0;
    Window root = 0, parent = 0;
    Window* pChildren = nullptr;
    unsigned nChildren = 0;
    if (!XQueryTree(pDisplay, window, &root, &parent, &pChildren, &nChildren)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < nChildren && !found; ++i)
        found = ClientWindow(pDisplay, pChildren[i], nDepth + 1);
    if (pChildren) XFree(pChildren);
    return found;
}

// A window may vanish between listing it and asking for its title: that is no reason to end.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

// A server that is busy (or resetting after its last client left) may turn a connection away for
// a moment; give it a few seconds before calling the display lost.
CXDisplay::CXDisplay() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!(m_pDisplay = XOpenDisplay(nullptr)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    XSetErrorHandler(IgnoreErrors);
}

CXDisplay::~CXDisplay() {
    if (m_pDisplay) XCloseDisplay(m_pDisplay);
}

CBox CXDisplay::Screen() const {
    if (!m_pDisplay) return {};
    int nScreen = DefaultScreen(m_pDisplay);
    return {0, 0, DisplayWidth(m_pDisplay, nScreen), DisplayHeight(m_pDisplay, nScreen)};
}

CImage CXDisplay::Grab(const CBox& boxWanted) const {
    if (!m_pDisplay) return CImage();
    CBox screen = Screen();
    CBox box{std::max(boxWanted.left, 0), std::max(boxWanted.top, 0),
             std::min(boxWanted.right, screen.right), std::min(boxWanted.bottom, screen.bottom)};
    if (box.Width() <= 0 || box.Height() <= 0) return CImage();
    XImage* pImage = XGetImage(m_pDisplay, DefaultRootWindow(m_pDisplay), box.left, box.top,
                               box.Width(), box.Height(), AllPlanes, ZPixmap);
    if (!pImage) return CImage();
    CImage image(box.Width(), box.Height());
    int nRed = LowestBit(pImage->red_mask), nGreen = LowestBit(pImage->green_mask),
        nBlue = LowestBit(pImage->blue_mask);
    for (int y = 0; y < box.Height(); ++y)
        for (int x = 0; x < box.Width(); ++x) {
            unsigned long nPixel = XGetPixel(pImage, x, y);
            image.Set(x, y,
                      {static_cast<int>((nPixel & pImage->red_mask) >> nRed),
                       static_cast<int>((nPixel & pImage->green_mask) >> nGreen),
                       static_cast<int>((nPixel & pImage->blue_mask) >> nBlue)});
        }
    XDestroyImage(pImage);
    return image;
}

std::vector<std::string> CXDisplay::WindowStates(unsigned long nId) const {
    std::vector<std::string> astrStates;
    if (!m_pDisplay) return astrStates;
    Atom atomState = XInternAtom(m_pDisplay, "_NET_WM_STATE", False);
    Atom atomType = None;
    int nFormat = 0;
    unsigned long nItems = 0, nAfter = 0;
    unsigned char* pData = nullptr;
    if (XGetWindowProperty(m_pDisplay, nId, atomState, 0, 64, False, XA_ATOM, &atomType, &nFormat,
                           &nItems, &nAfter, &pData) != Success ||
        !pData)
        return astrStates;
    const Atom* pAtoms = reinterpret_cast<const Atom*>(pData);
    for (unsigned long i = 0; i < nItems; ++i) {
        if (char* szName = XGetAtomName(m_pDisplay, pAtoms[i])) {
            astrStates.emplace_back(szName);
            XFree(szName);
        }
    }
    XFree(pData);
    return astrStates;
}

std::vector<CTopWindow> CXDisplay::TopWindows() const {
    std::vector<CTopWindow> aWindows;
    if (!m_pDisplay) return aWindows;
    const Window rootWindow = DefaultRootWindow(m_pDisplay);
    Window root = 0, parent = 0;
    Window* pChildren = nullptr;
    unsigned nChildren = 0;
    if (!XQueryTree(m_pDisplay, rootWindow, &root, &parent, &pChildren, &nChildren))
        return aWindows;
    for (unsigned i = 0; i < nChildren; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_pDisplay, pChildren[i], &attributes)) continue;
        if (attributes.map_state != IsViewable) continue;
        CTopWindow window;
        window.bOverrideRedirect = attributes.override_redirect;
        window.frame = {attributes.x, attributes.y, attributes.x + attributes.width,
                        attributes.y + attributes.height};
        // Under a window manager the program's window sits inside the manager's frame.
        const Window client =
            window.bOverrideRedirect ? pChildren[i] : ClientWindow(m_pDisplay, pChildren[i]);
        if (!client) continue;  // a window of the manager's own
        window.nId = client;
        window.strTitle = WindowTitle(m_pDisplay, client);
        window.box = window.frame;
        if (client != pChildren[i]) {
            XWindowAttributes clientAttributes;
            int x = 0, y = 0;
            Window child = 0;
            if (!XGetWindowAttributes(m_pDisplay, client, &clientAttributes) ||
                !XTranslateCoordinates(m_pDisplay, client, rootWindow, 0, 0, &x, &y, &child))
                continue;
            window.box = {x, y, x + clientAttributes.width, y + clientAttributes.height};
        }
        aWindows.push_back(window);
    }
    if (pChildren) XFree(pChildren);
    return aWindows;
}

}  // namespace e2e
