// Real X input through xdotool on the test's own display: what synthetic events never show (the
// pointer grab of a held button, double clicks, the keyboard focus after a click).
#include <gtest/gtest.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "cells/shield_globals.h"
#include "cells/wnd_weblink.h"
#include "tests/cells/cells_fixture.h"

namespace {

bool HaveXdotool() {
    return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

class XInput : public CCellsTest {
protected:
    void SetUp() override {
        if (!HaveXdotool()) GTEST_FAIL() << "xdotool is missing: install the package xdotool";
        CCellsTest::SetUp();
    }
    // Runs xdotool, then lets the program handle what it sent.
    void Xdo(const std::string& strArguments) {
        ASSERT_EQ(0, std::system(("xdotool " + strArguments).c_str())) << strArguments;
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 20; ++i) {
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // A point of a cell on the screen.
    static wxPoint OnScreen(wxWindow& window, wxPoint pt) { return window.ClientToScreen(pt); }
    // GTK asks X for motion hints: a move that comes right after another may be dropped until
    // the program has asked where the pointer is. A one-pixel wiggle makes sure that one of the
    // last moves arrives, both inside the target.
    void MoveTo(wxPoint pt) {
        const std::string strY = " " + std::to_string(pt.y);
        Xdo("mousemove " + std::to_string(pt.x) + strY);
        Xdo("mousemove " + std::to_string(pt.x + 1) + strY);
        Xdo("mousemove " + std::to_string(pt.x) + strY);
    }
    // A drag in steps of 8 pixels from one screen point to another along a row.
    void Drag(wxPoint ptFrom, wxPoint ptTo) {
        MoveTo(ptFrom);
        Xdo("mousedown 1");
        for (int x = ptFrom.x; x < ptTo.x; x += 8) MoveTo(wxPoint(x, ptFrom.y));
        MoveTo(ptTo);
        Xdo("mouseup 1");
    }
};

TEST_F(XInput, ADragPressesTheThreeCellsItCrosses) {
    // Along the bottom of the tiles (no candidates there), then through the candidates, where
    // each cell takes the capture for a while.
    for (int y : {45, 8}) {
        SCOPED_TRACE(y);
        for (CWndShield* pCell : m_apCells) pCell->InitShield();
        for (int nCol = 0; nCol < 9; ++nCol)
            SetPossible(Cell(4, nCol), {1, 2, 3, 4, 5, 6, 7, 8, 9});
        m_owner.reports.clear();
        Drag(OnScreen(Cell(4, 1), wxPoint(45, 45)), OnScreen(Cell(4, 3), wxPoint(25, y)));
        for (int nCol = 0; nCol < 9; ++nCol) {
            SCOPED_TRACE(nCol);
            EXPECT_EQ(nCol >= 1 && nCol <= 3, Cell(4, nCol).m_bPressed);
            EXPECT_EQ(0, Cell(4, nCol).m_nDigit);
        }
        for (const std::string& str : m_owner.reports)
            EXPECT_NE(0u, str.rfind("press 181 0", 0)) << "the release must not free the drag";
        // The capture, if the drag ended on a candidate, ends when the pointer leaves.
        MoveTo(OnScreen(*m_pCanvas, wxPoint(5, 600)));
        EXPECT_EQ(nullptr, wxWindow::GetCapture());
    }
}

TEST_F(XInput, ADoubleClicksSecondPressDoesNotPressTheCell) {
    CWndShield& cell = Cell(2, 2);  // id 142
    MoveTo(OnScreen(cell, wxPoint(45, 45)));
    m_owner.reports.clear();
    Xdo("click --repeat 2 --delay 40 1");
    EXPECT_EQ((std::vector<std::string>{"press 142 1 0", "press 142 0 0"}), m_owner.WithoutMoves());
    EXPECT_FALSE(cell.m_bPressed);
}

TEST_F(XInput, TypedCharactersReachTheParentAfterAClick) {
    CWndShield& cell = Cell(0, 0);
    SetPossible(cell, {1, 2});
    MoveTo(OnScreen(cell, CandidateCentre(cell, 2)));
    Xdo("click 1");
    EXPECT_EQ(2, cell.m_nDigit);
    MoveTo(OnScreen(Cell(3, 3), wxPoint(45, 45)));
    Xdo("click 1");
    Xdo("type --delay 20 QELVANTOR");
    EXPECT_TRUE(PumpUntil([this] { return m_strTyped.size() >= 9; }, 5000));
    EXPECT_EQ(L"QELVANTOR", m_strTyped);
    EXPECT_EQ(m_pCanvas, wxWindow::FindFocus());
}

TEST_F(XInput, ARightClickShowsTheMenuAndItsCommandComesBack) {
    CWndShield& cell = Cell(1, 1);  // id 121
    SetPossible(cell, {2, 5, 7});
    // Hovering the candidate gives the cell the capture, which the menu must take over.
    MoveTo(OnScreen(cell, CandidateCentre(cell, 5)));
    ASSERT_TRUE(cell.HasCapture());
    // Once the menu shows, pick its second item ("disable 5") with the keyboard.
    bool bOpened = false;
    cell.Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        if (!bOpened) std::system("xdotool sleep 0.3 key Down Down Return >/dev/null 2>&1 &");
        bOpened = true;
        event.Skip();
    });
    m_owner.reports.clear();
    Xdo("click 3");
    EXPECT_TRUE(PumpUntil([&] { return !cell.m_abCandEnabled[5]; }, 10000));
    EXPECT_TRUE(bOpened);
    EXPECT_EQ((std::vector<std::string>{"candidate 121 5 0"}), m_owner.WithoutMoves());
}

TEST_F(XInput, AQuickDoubleClickOnTheLinkOpensOnce) {
    auto* pLink = new CWndWeblink;
    pLink->SetLink("visit ", "www.example.com", " for updates!", "https://www.example.com/");
    ASSERT_TRUE(pLink->Create(m_pCanvas, 1, wxRect(100, 580, 300, 16)));
    pLink->Refresh();
    ASSERT_TRUE(PumpUntil([&] { return !pLink->m_rcLink.IsEmpty(); }));
    MoveTo(OnScreen(*pLink, wxPoint(pLink->m_rcLink.left + 3, 5)));
    Xdo("click --repeat 2 --delay 40 1");
    EXPECT_EQ(1u, m_pPlatform->shell.opened.size());
    EXPECT_EQ(m_pCanvas, wxWindow::FindFocus());
}

}  // namespace
