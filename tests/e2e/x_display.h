// What the X server shows: screen pixels and the top-level windows with their titles. Under a
// bare Xvfb top-level windows are children of the root window; under a window manager each sits
// in the manager's frame, and the window inside it is the one listed.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/image.h"

typedef struct _XDisplay Display;

namespace e2e {

struct CTopWindow {
    unsigned long nId = 0;
    std::string strTitle;
    CBox box;                        // on the screen
    CBox frame;                      // the window manager's frame around it (box without one)
    bool bOverrideRedirect = false;  // menus, pop-ups, tool tips
};

class CXDisplay {
public:
    CXDisplay();  // the display of $DISPLAY
    ~CXDisplay();
    CXDisplay(const CXDisplay&) = delete;
    CXDisplay& operator=(const CXDisplay&) = delete;

    bool IsOpen() const { return m_pDisplay != nullptr; }
    CBox Screen() const;
    // Pixels of the screen inside box.
    CImage Grab(const CBox& box) const;
    // The mapped top-level windows, bottom to top.
    std::vector<CTopWindow> TopWindows() const;
    // The states a window asks the window manager for (_NET_WM_STATE), by atom name
    // ("_NET_WM_STATE_MAXIMIZED_VERT", ...).
    std::vector<std::string> WindowStates(unsigned long nId) const;

private:
    Display* m_pDisplay = nullptr;
};

}  // namespace e2e
