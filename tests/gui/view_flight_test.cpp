// The cell flights: the rules frame by frame, the real windows, and what may happen meanwhile.
#include <functional>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "app/app_sudoku.h"
#include "view/commands/command_ids.h"
#include "app/dlg_new_game.h"
#include "app/doc_manager.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "cells/wnd_shield.h"
#include "harness.h"
#include "view/cell_flight.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;

namespace {

// Runs the rules on windows that are only points, all targets at (0, 0) apart from the offsets
// given; returns the frame (from 1) in which each listed window arrived, and the frame count.
struct CRun {
    std::vector<int> anArrival;
    int nFrames = 0;
    int nMovingFrames = 0;
};

CRun Simulate(const std::vector<std::pair<int, int>>& starts) {
    int anX[81] = {}, anY[81] = {};
    for (size_t i = 0; i < starts.size(); ++i) {
        anX[i] = starts[i].first;
        anY[i] = starts[i].second;
    }
    CRun run;
    run.anArrival.assign(starts.size(), 0);
    CCellFlight flight;
    bool bAgain = true;
    while (bAgain && run.nFrames < 1000) {
        ++run.nFrames;
        flight.BeginFrame();
        for (int nCell = 0; nCell < 81; ++nCell) {
            int nLeft = 0, nTop = 0;
            bool bStarts = false;
            if (!flight.MoveCell(nCell, anX[nCell], anY[nCell], 0, 0, nLeft, nTop, bStarts))
                continue;
            anX[nCell] = nLeft;
            anY[nCell] = nTop;
            if (nCell < static_cast<int>(starts.size()) && nLeft == 0 && nTop == 0)
                run.anArrival[nCell] = run.nFrames;
        }
        if (flight.Moved()) ++run.nMovingFrames;
        bAgain = flight.EndFrame();
    }
    return run;
}

// Every window on its square, nothing flying, the clock standing still.
void AllHome() {
    FreshBoard();
    for (int nCell = 0; nCell < 81; ++nCell) ASSERT_TRUE(OnSquare(nCell)) << nCell;
}

void Nudge(int nCell, int dx, int dy) {
    wxPoint pt = ShieldPos(nCell);
    Shield(nCell).Move(pt.x + dx, pt.y + dy);
}

}  // namespace

TEST(FlightRules, InPlaceAlreadyEndsAtOnce) {
    CRun run = Simulate({});
    EXPECT_EQ(1, run.nFrames);
    EXPECT_EQ(0, run.nMovingFrames);
}

// Starts in the second frame, five moves of 20 pixels, then one more frame.
TEST(FlightRules, OneWindowAHundredPixelsAway) {
    CRun run = Simulate({{100, 0}});
    EXPECT_EQ(6, run.anArrival[0]);
    EXPECT_EQ(7, run.nFrames);
    EXPECT_EQ(5, run.nMovingFrames);
}

// The near window waits until the far one is about as close; they land a frame apart.
TEST(FlightRules, TwoWindows200And60Away) {
    CRun run = Simulate({{200, 0}, {0, 60}});
    EXPECT_EQ(11, run.anArrival[0]);
    EXPECT_EQ(12, run.anArrival[1]);
    EXPECT_EQ(13, run.nFrames);
}

TEST(FlightRules, ADiagonalMoveTruncatesTowardZero) {
    int nLeft = 0, nTop = 0;
    bool bStarts = false;
    CCellFlight flight;
    flight.BeginFrame();
    EXPECT_FALSE(flight.MoveCell(0, 30, 40, 0, 0, nLeft, nTop, bStarts));
    EXPECT_TRUE(flight.EndFrame());
    flight.BeginFrame();
    // 50 pixels away: a step of 20 is (-12, -16).
    ASSERT_TRUE(flight.MoveCell(0, 30, 40, 0, 0, nLeft, nTop, bStarts));
    EXPECT_EQ(18, nLeft);
    EXPECT_EQ(24, nTop);
    EXPECT_TRUE(bStarts);
    flight.EndFrame();
    flight.BeginFrame();
    ASSERT_TRUE(flight.MoveCell(0, 18, 24, 0, 0, nLeft, nTop, bStarts));
    EXPECT_FALSE(bStarts);
}

// The real windows: each frame that moved waits its 50 ms (on the fake clock).
TEST(Flights, OneRealWindowAHundredPixelsAway) {
    AllHome();
    CStillClock still;
    Nudge(30, 100, 0);
    View().FlyCells(50);
    EXPECT_TRUE(OnSquare(30));
    EXPECT_EQ(std::vector<unsigned>(5, 50), Clock().slept);
    EXPECT_FALSE(View().IsFlying());
}

TEST(Flights, TwoRealWindows200And60Away) {
    AllHome();
    CStillClock still;
    Nudge(12, 200, 0);
    Nudge(70, 0, 60);
    View().FlyCells(50);
    EXPECT_TRUE(OnSquare(12));
    EXPECT_TRUE(OnSquare(70));
    EXPECT_EQ(std::vector<unsigned>(11, 50), Clock().slept);
}

TEST(Flights, NothingToDoSleepsNot) {
    AllHome();
    CStillClock still;
    View().FlyCells(50);
    EXPECT_TRUE(Clock().slept.empty());
}

// A size change in the middle of a flight: the flight follows it and every window ends on its
// square of the new size.
TEST(Flights, AResizeDuringAFlightEndsOnTheNewSquares) {
    FreshBoard();
    SetClientHeight(600);
    bool bResized = false;
    int nHeightDuringFlight = 0;
    // Queued now, run by the flight's first pump.
    App().CallAfter([&] {
        if (!View().IsFlying()) return;
        Frame().SetClientSize(wxSize(800, 480));
        PumpUntil([] { return View().GetCanvas()->GetClientSize().y == 480; });
        nHeightDuringFlight = View().GetCanvas()->GetClientSize().y;
        bResized = true;
    });
    OpenPuzzle(g_szPuzzle);
    EXPECT_TRUE(bResized);
    EXPECT_EQ(480, nHeightDuringFlight);
    EXPECT_EQ(40, View().m_nCellSize);
    for (int nCell = 0; nCell < 81; ++nCell) {
        if (g_szPuzzle[nCell] != '0')
            EXPECT_FALSE(Shield(nCell).GetRect().Intersects(View().GetCanvas()->GetClientRect()))
                << "given " << nCell;
        else
            EXPECT_TRUE(OnSquare(nCell)) << "cell " << nCell;
    }
    SetClientHeight(600);
}

// A given written during the New Game fly-in stays away: the flight does not bring its window
// back over the given.
TEST(Flights, AGivenWrittenDuringTheFlyInStaysAway) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    bool bWritten = false;
    App().CallAfter([&] {
        if (!View().IsFlying() || !Doc().m_bConfigure) return;
        View().OnCellDigit(CellId(4, 4), 8);
        bWritten = true;
    });
    WxDoc().Modify(false);
    Dialogs().Expect("New Game", [](wxDialog& dialog) {
        ClickRadio(dialog, IDC_NEW_MANUAL);
        return wxID_OK;
    });
    SendCommand(wxID_NEW);
    EXPECT_TRUE(bWritten);
    EXPECT_TRUE(Doc().m_board.m_abGiven[40]);
    EXPECT_TRUE(Parked(40));
    for (int nCell = 0; nCell < 81; ++nCell)
        if (nCell != 40) {
            EXPECT_TRUE(OnSquare(nCell)) << nCell;
        }
}

// Commands that replace the game wait while a flight runs, as they wait for a creation run.
TEST(Flights, CommandsThatReplaceTheGameWaitForTheFlight) {
    FreshBoard();
    std::string strOther = WriteGame("other.sud", g_szOtherPuzzle);
    bool bChecked = false;
    App().CallAfter([&] {
        if (!View().IsFlying()) return;
        bChecked = true;
        EXPECT_TRUE(App().GetDocManager()->IsBusy());
        EXPECT_FALSE(QueryUi(wxID_NEW).bEnabled);
        EXPECT_FALSE(QueryUi(wxID_OPEN).bEnabled);
        EXPECT_FALSE(QueryUi(ID_FILE_IMPORT).bEnabled);
        EXPECT_EQ(nullptr, App().GetDocManager()->CreateDocument(strOther, wxDOC_SILENT));
        SendCommand(ID_EDIT_ERASE_ALL);
        // The view's own switches go on working.
        EXPECT_TRUE(QueryUi(ID_VIEW_CANDIDATES).bEnabled);
    });
    OpenPuzzle(g_szPuzzle);
    EXPECT_TRUE(bChecked);
    EXPECT_FALSE(App().GetDocManager()->IsBusy());
    EXPECT_TRUE(Doc().m_board.m_abGiven[0]);
    EXPECT_EQ(5, Doc().m_board.m_aCells[0]);
    EXPECT_TRUE(QueryUi(wxID_NEW).bEnabled);
}

// The window closed during a flight: the close waits for the landing, then goes ahead (and a
// modified game still asks first; Cancel keeps the window for the tests that follow).
TEST(Flights, ACloseDuringAFlightGoesAheadAfterTheLanding) {
    FreshBoard();
    bool bVetoed = false;
    App().CallAfter([&] {
        if (!View().IsFlying()) return;
        bVetoed = !Frame().Close();
    });
    OpenPuzzle(g_szPuzzle);
    EXPECT_TRUE(bVetoed);
    EXPECT_FALSE(Frame().IsBeingDeleted());
    // Every window landed at once.
    for (int nCell = 0; nCell < 81; ++nCell) {
        if (g_szPuzzle[nCell] == '0') {
            EXPECT_TRUE(OnSquare(nCell)) << nCell;
        }
    }
    Doc().SetDigit(0, 2, 4);
    ASSERT_TRUE(Doc().IsModified());
    Boxes().answers = {platform::IDCANCEL};
    const size_t nBoxes = Boxes().shown.size();
    PumpUntil([&] { return Boxes().shown.size() > nBoxes; }, 3000);
    ASSERT_GT(Boxes().shown.size(), nBoxes);
    EXPECT_EQ(0u, Boxes().shown.back().strText.find("Save changes to"));
    EXPECT_FALSE(Frame().IsBeingDeleted());
    // Nothing is held back any more: the next flight pumps as usual.
    EXPECT_FALSE(App().GetUi().IsQuitRequested());
}
