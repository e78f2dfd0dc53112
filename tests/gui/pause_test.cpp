// Pause: when it can be chosen, what it hides and holds back, and the clock standing still.
#include <gtest/gtest.h>

#include "app/app_sudoku.h"
#include "app/doc_manager.h"
#include "view/commands/extra_command_ids.h"
#include "app/frame_main.h"
#include "app/game_clock.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "harness.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;

namespace {

// g_szPuzzle without its given at cell 25: two solutions.
const char* const TWO_SOLUTIONS =
    "530070000600195000098000000800060003400803001700020006060000280000419005000080079";

}  // namespace

// The command is sent even where the item is disabled, because greying a menu item and refusing
// its command are separate checks. Each refusal must leave the view unpaused, or the next case
// would start from a paused board.
TEST(Pause, OnlyInPlayWithAPuzzleOfOneSolution) {
    FreshBoard();
    EXPECT_FALSE(QueryUi(ID_GAME_PAUSE).bEnabled) << "configure mode";
    SendCommand(ID_GAME_PAUSE);
    EXPECT_FALSE(View().IsPaused());
    OpenPuzzle(TWO_SOLUTIONS);
    EXPECT_FALSE(QueryUi(ID_GAME_PAUSE).bEnabled) << "two solutions";
    SendCommand(ID_GAME_PAUSE);
    EXPECT_FALSE(View().IsPaused());
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    EXPECT_TRUE(QueryUi(ID_GAME_PAUSE).bEnabled);
    EXPECT_FALSE(QueryUi(ID_GAME_PAUSE).bChecked);
}

// The order matters: auto-fill and the clock must be running before the pause, or the checks that
// they stopped would pass without proving anything.
TEST(Pause, HidesTheBoardStopsAutoFillAndTheClockAndGreysTheBoardsCommands) {
    // The elapsed times below are compared exactly, so the clock may move only by the ticks added
    // here, while main.cpp sets it to step 100 at each reading.
    CStillClock still;
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    Frame().ClockPane().Show(true);
    SendCommand(ID_VIEW_CANDIDATES);
    SendCommand(ID_GAME_AUTO);
    ASSERT_TRUE(View().IsAutoFillTimerRunning());
    Clock().nTicks += 1000;
    Frame().ClockPane().Tick();
    EXPECT_TRUE(Frame().ClockPane().Clock().IsRunning());

    SendCommand(ID_GAME_PAUSE);
    ASSERT_TRUE(View().IsPaused());
    // The pane's timer looks four times a second.
    Frame().ClockPane().Tick();
    EXPECT_FALSE(Frame().ClockPane().Clock().IsRunning());
    // Read after the tick that stopped the clock, so this is the frozen value that both later
    // comparisons build on.
    const uint32_t nBefore = Frame().ClockPane().Clock().ElapsedMs();
    EXPECT_TRUE(QueryUi(ID_GAME_PAUSE).bChecked);
    EXPECT_FALSE(View().m_bAutoFill);
    EXPECT_FALSE(View().IsAutoFillTimerRunning());
    // Every square, the givens' too, under a window that shows only its tile.
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_TRUE(Shield(nCell).m_bHidden) << nCell;
        EXPECT_TRUE(OnSquare(nCell)) << nCell;
    }
    // The ids come from different enums, and a braced list in a range-for needs one element type,
    // hence the casts.
    for (int nId : {static_cast<int>(wxID_UNDO), static_cast<int>(ID_EDIT_REDO),
                    static_cast<int>(ID_EDIT_CLEAR_SOLUTION), static_cast<int>(ID_EDIT_ERASE_ALL),
                    static_cast<int>(ID_EDIT_COPY_PUZZLE), static_cast<int>(ID_EDIT_COPY_POSITION),
                    static_cast<int>(ID_GAME_PLAY),
                    static_cast<int>(ID_GAME_AUTO)})
        EXPECT_FALSE(QueryUi(nId).bEnabled) << nId;
    SendCommand(ID_EDIT_ERASE_ALL);
    EXPECT_FALSE(Doc().m_bConfigure) << "a held command went through";
    Clock().nTicks += 5000;
    Frame().ClockPane().Tick();
    EXPECT_EQ(nBefore, Frame().ClockPane().Clock().ElapsedMs()) << "the clock ran while paused";

    // The item again resumes: the givens' windows go back off the board, the clock runs on.
    SendCommand(ID_GAME_PAUSE);
    EXPECT_FALSE(View().IsPaused());
    // Square 0 holds the given 5 and square 2 is empty, so these two lines cover both kinds of
    // square after resuming.
    EXPECT_TRUE(Parked(0));
    EXPECT_FALSE(Shield(2).m_bHidden);
    // Undo is demanded only if there is something to undo; with an empty history a disabled item
    // is right.
    EXPECT_TRUE(QueryUi(wxID_UNDO).bEnabled || !Doc().CanUndo());
    EXPECT_TRUE(QueryUi(ID_EDIT_COPY_PUZZLE).bEnabled);
    EXPECT_TRUE(QueryUi(ID_EDIT_COPY_POSITION).bEnabled);
    // This tick restarts the clock before time is added. The 5000 ticks spent paused stay out and
    // the next 2000 count, giving nBefore + 2000.
    Frame().ClockPane().Tick();
    Clock().nTicks += 2000;
    Frame().ClockPane().Tick();
    EXPECT_EQ(nBefore + 2000, Frame().ClockPane().Clock().ElapsedMs());
    Frame().ClockPane().Show(false);
}

TEST(Pause, AnotherGameEndsIt) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SendCommand(ID_GAME_PAUSE);
    ASSERT_TRUE(View().IsPaused());
    // With the modified flag cleared, opening the other game has no changes to ask about.
    WxDoc().Modify(false);
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(
                           WriteGame("pause-other.sud", g_szOtherPuzzle), wxDOC_SILENT));
    EXPECT_FALSE(View().IsPaused());
    EXPECT_FALSE(Shield(0).m_bHidden);
}
