// Deliberate leaks, made from a timer that GTK's main loop dispatches, as every handler of the
// running program is: a menu and a wx window that nothing frees.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include "harness.h"

using namespace harness;

TEST(DeliberateLeak, AMenuAndAWindowFromAHandler) {
    bool bDone = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // A window object that never got its native window.
        new wxPanel;
        // A menu bar replaced without deleting the old one: the frame lets go of it.
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, "leaks");
        auto* pOld = new wxMenuBar;
        auto* pMenu = new wxMenu;
        pMenu->Append(wxID_ANY, "an item");
        pOld->Append(pMenu, "Leaked");
        pFrame->SetMenuBar(pOld);
        pFrame->SetMenuBar(new wxMenuBar);
        pFrame->Destroy();
        // A menu dropped on the floor.
        (new wxMenu)->Append(wxID_ANY, "another item");
        // A menu item never put into a menu.
        new wxMenuItem(nullptr, wxID_ANY, "a lost item");
        bDone = true;
    });
    timer.StartOnce(1);
    ASSERT_TRUE(PumpUntil([&] { return bDone; }));
    Pump();
}
