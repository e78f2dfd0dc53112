// The game clock against the fake tick count, and its status-bar pane.
#include <gtest/gtest.h>
#include <wx/statusbr.h>

#include "app/app_sudoku.h"
#include "app/dlg_new_game.h"
#include "app/doc_manager.h"
#include "view/commands/extra_command_ids.h"
#include "app/frame_main.h"
#include "app/game_clock.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_owner.h"
#include "document/doc_observer.h"
#include "document/move.h"
#include "harness.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;

namespace {

std::string PaneText() {
    wxStatusBar* pBar = Frame().GetStatusBar();
    if (pBar->GetFieldsCount() <= CClockPane::Pane()) return "(no pane)";
    return std::string(pBar->GetStatusText(CClockPane::Pane()).utf8_str());
}

// Moves the fake clock on by nMs and lets the pane look.
void Advance(uint32_t nMs) {
    Clock().nTicks += nMs;
    Frame().ClockPane().Tick();
}

}  // namespace

TEST(GameClock, FormatsMinutesThenHours) {
    struct {
        uint32_t nMs;
        const char* szText;
    } aCases[] = {{0, "0:00"},        {999, "0:00"},        {59999, "0:59"},       {60000, "1:00"},
                  {3599999, "59:59"}, {3600000, "1:00:00"}, {36061000, "10:01:01"}};
    for (const auto& c : aCases) EXPECT_EQ(c.szText, CGameClock::Format(c.nMs)) << c.nMs;
}

TEST(GameClock, SumsOnlyRunningTimeAcrossACounterWrap) {
    CGameClock clock;
    clock.Reset(0xFFFFF000u);
    clock.Update(0xFFFFF800u, true);
    EXPECT_EQ(0u, clock.ElapsedMs());
    clock.Update(0x00000800u, false);  // wrapped: 0x1000 ms later
    EXPECT_EQ(0x1000u, clock.ElapsedMs());
    clock.Update(0x00005000u, true);  // paused meanwhile
    EXPECT_EQ(0x1000u, clock.ElapsedMs());
}

TEST(GameClock, RunsInPlayPausesInConfigureFreezesWhenSolvedRestartsWithAGame) {
    CStillClock still;
    FreshBoard();
    CClockPane& pane = Frame().ClockPane();
    // Off by default: the status bar has its four panes.
    EXPECT_FALSE(QueryUi(ID_VIEW_CLOCK).bChecked);
    EXPECT_EQ(4, Frame().GetStatusBar()->GetFieldsCount());
    SendCommand(ID_VIEW_CLOCK);
    EXPECT_TRUE(QueryUi(ID_VIEW_CLOCK).bChecked);
    ASSERT_EQ(5, Frame().GetStatusBar()->GetFieldsCount());

    // Configure mode: no play, no time.
    Advance(0);
    Advance(7000);
    EXPECT_EQ(0u, pane.Clock().ElapsedMs());
    EXPECT_EQ("0:00", PaneText());

    OpenPuzzle(g_szPuzzle);
    Advance(0);
    EXPECT_EQ("0:00", PaneText());
    Advance(65000);
    EXPECT_EQ(65000u, pane.Clock().ElapsedMs());
    EXPECT_EQ("1:05", PaneText());

    // Solved by the player: the time stands.
    for (int i = 0; i < 81; ++i)
        if (!Doc().m_board.m_abGiven[i])
            View().OnCellDigit(CellId(i / 9, i % 9), g_szSolution[i] - '0');
    Advance(2000);
    // Counted up to the last figure, when the status bar tells the time: not to the next tick.
    const uint32_t nAtSolve = pane.Clock().ElapsedMs();
    EXPECT_EQ(65000u, nAtSolve);
    Advance(50000);
    EXPECT_EQ(nAtSolve, pane.Clock().ElapsedMs());

    // A loaded game starts at 0:00, and an hour shows as h:mm:ss.
    WxDoc().Modify(false);
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(
                           WriteGame("clock-other.sud", g_szOtherPuzzle), wxDOC_SILENT));
    ASSERT_EQ(g_szOtherPuzzle[2] - '0', Doc().m_board.m_aCells[2]);
    EXPECT_EQ("0:00", PaneText());
    Advance(3600000 + 61000);
    EXPECT_EQ("1:01:01", PaneText());

    SendCommand(ID_VIEW_CLOCK);
    EXPECT_EQ(4, Frame().GetStatusBar()->GetFieldsCount());
}

// A creation run holds the clock: a hint of the run's progress finds it standing, however far the
// tick count moves meanwhile.
TEST(GameClock, StandsStillDuringACreationRun) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    CClockPane& pane = Frame().ClockPane();
    pane.Tick();
    class CDuringRun : public IDocObserver {
    public:
        void OnDocumentUpdate(int nHint) override {
            if (nHint != HINT_PROGRESS || bSeen) return;
            bSeen = true;
            bBusy = Doc().IsBusy();
            CClockPane& pane = Frame().ClockPane();
            pane.Tick();
            nBefore = pane.Clock().ElapsedMs();
            Clock().nTicks += 60000;
            pane.Tick();
            nAfter = pane.Clock().ElapsedMs();
        }
        bool bSeen = false;
        bool bBusy = false;
        uint32_t nBefore = 1, nAfter = 2;
    } observer;
    Doc().AddObserver(&observer);
    Dialogs().Expect("New Game", [](wxDialog& dialog) {
        ClickRadio(dialog, IDC_NEW_CREATE);
        return wxID_OK;
    });
    SendCommand(wxID_NEW);
    Doc().RemoveObserver(&observer);
    EXPECT_TRUE(Dialogs().AllAnswered());
    ASSERT_TRUE(observer.bSeen);
    EXPECT_TRUE(observer.bBusy);
    EXPECT_EQ(observer.nBefore, observer.nAfter);
    // The created game starts at 0:00 and runs in play mode.
    EXPECT_FALSE(Doc().m_bConfigure);
    EXPECT_LT(pane.Clock().ElapsedMs(), 60000u);
    Advance(5000);
    EXPECT_GE(pane.Clock().ElapsedMs(), 5000u);
    EXPECT_LT(pane.Clock().ElapsedMs(), 60000u);
}
