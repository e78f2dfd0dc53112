// Keyboard play on the board and the conflict marks, with key events sent to the board window.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "view/commands/command_ids.h"
#include "view/commands/extra_command_ids.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_globals.h"
#include "cells/shield_owner.h"
#include "cells/wnd_shield.h"
#include "document/move.h"
#include "harness.h"
#include "platform/sound.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;

namespace {

// A key pressed on the board window; true when the board let it go on (skipped).
bool Key(int nKeyCode, int nModifiers = wxMOD_NONE) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = nKeyCode;
    event.SetShiftDown((nModifiers & wxMOD_SHIFT) != 0);
    event.SetControlDown((nModifiers & wxMOD_CONTROL) != 0);
    event.SetAltDown((nModifiers & wxMOD_ALT) != 0);
    event.SetEventObject(View().GetCanvas());
    View().GetCanvas()->GetEventHandler()->ProcessEvent(event);
    return event.GetSkipped();
}

// Sets the cursor with a click on the board (not shown by itself).
void ClickCell(int nRow, int nCol) {
    const CRect rc = View().CellRect(nRow, nCol);
    View().OnBoardClick(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2);
}

int SolutionDigit(int nCell) {
    return g_szSolution[nCell] - '0';
}

int FramedCells() {
    int n = 0;
    for (int nCell = 0; nCell < 81; ++nCell) n += Shield(nCell).m_bFocusFrame ? 1 : 0;
    return n;
}

}  // namespace

TEST(Keyboard, CursorHiddenUntilTheFirstKeyThenArrowsWrap) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    ClickCell(0, 0);
    // A click sets the cursor but does not show it.
    Key('x');
    EXPECT_FALSE(View().IsKeyCursorShown());
    EXPECT_EQ(0, FramedCells());

    struct {
        int nKey;
        int nCell;
    } aSteps[] = {{WXK_LEFT, 80}, {WXK_UP, 71},          {WXK_DOWN, 80}, {WXK_RIGHT, 0},
                  {WXK_NUMPAD_DOWN, 9}, {WXK_LEFT, 8},   {WXK_RIGHT, 9}, {WXK_UP, 0},
                  {WXK_UP, 72}};
    for (const auto& step : aSteps) {
        EXPECT_FALSE(Key(step.nKey)) << "arrows stay with the board";
        EXPECT_TRUE(View().IsKeyCursorShown());
        EXPECT_EQ(step.nCell, View().KeyCursorCell());
    }
    EXPECT_EQ(1, FramedCells());
    ClickCell(0, 2);
    EXPECT_EQ(2, View().KeyCursorCell());
    EXPECT_TRUE(Shield(2).m_bFocusFrame);
    EXPECT_EQ(1, FramedCells());
}

TEST(Keyboard, DigitsGoOnlyWhereTheCellMenuOffersThem) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    ClickCell(0, 2);
    const int d = SolutionDigit(2);
    Sound().played.clear();
    // 5 stands in the row already: the menu would not offer it.
    EXPECT_TRUE(Key('5'));
    EXPECT_EQ(0, Doc().m_board.m_aCells[2]);
    EXPECT_EQ(0, Doc().m_nHistoryCount);
    EXPECT_TRUE(View().IsKeyCursorShown());

    // Digits still travel on as characters (the unlock code), so the key is skipped.
    EXPECT_TRUE(Key('0' + d));
    EXPECT_EQ(d, Doc().m_board.m_aCells[2]);
    EXPECT_EQ(d, Shield(2).m_nDigit);
    EXPECT_EQ(1, Doc().m_nHistoryCount);
    EXPECT_EQ(std::vector<int>{platform::WAVE_CLICK}, Sound().Waves());

    // Over the player's own figure: 5 repeats in the row and is refused, with the reason in the
    // status bar and a beep of its own; 1 can go and replaces the figure, one move each time.
    Sound().played.clear();
    Key(WXK_NUMPAD5);
    EXPECT_EQ(d, Doc().m_board.m_aCells[2]);
    EXPECT_EQ("5 is already in row 1", Frame().GetStatusBar()->GetStatusText(PANE_MESSAGE));
    EXPECT_EQ((std::vector<platform::fakes::PlayedSound>{{0, REFUSAL_BEEP_HZ, REFUSAL_BEEP_MS}}),
              Sound().played);
    ASSERT_NE(1, d);
    Key('1');
    EXPECT_EQ(1, Doc().m_board.m_aCells[2]);
    EXPECT_EQ(1, Shield(2).m_nDigit);
    EXPECT_EQ(2, Doc().m_nHistoryCount);
    // An accepted key ends the notice.
    EXPECT_EQ("Ready", Frame().GetStatusBar()->GetStatusText(PANE_MESSAGE));
    Key('0' + d);
    EXPECT_EQ(d, Doc().m_board.m_aCells[2]);
    EXPECT_EQ(3, Doc().m_nHistoryCount);
    SendCommand(wxID_UNDO);
    EXPECT_EQ(1, Doc().m_board.m_aCells[2]);
    SendCommand(ID_EDIT_REDO);
    EXPECT_EQ(d, Doc().m_board.m_aCells[2]);

    // A given is never changed from the keyboard.
    Key(WXK_LEFT);
    Key(WXK_LEFT);
    ASSERT_EQ(0, View().KeyCursorCell());
    Key(WXK_DELETE);
    EXPECT_EQ(5, Doc().m_board.m_aCells[0]);
    EXPECT_TRUE(Doc().m_board.m_abGiven[0]);

    // Delete erases the player's figure as "Erase digit" does; Backspace on an empty cell
    // changes nothing.
    Key(WXK_RIGHT);
    Key(WXK_RIGHT);
    Key(WXK_DELETE);
    EXPECT_EQ(0, Doc().m_board.m_aCells[2]);
    EXPECT_EQ(0, Shield(2).m_nDigit);
    EXPECT_EQ(4, Doc().m_nHistoryCount);
    Key(WXK_BACK);
    EXPECT_EQ(4, Doc().m_nHistoryCount);

    // The keypad puts figures too.
    Key(WXK_NUMPAD0 + d);
    EXPECT_EQ(d, Doc().m_board.m_aCells[2]);
    Key(WXK_BACK);
    EXPECT_EQ(0, Doc().m_board.m_aCells[2]);
}

TEST(Keyboard, ShiftDigitSwitchesTheCandidateAndAPlainDigitThenObeysIt) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SendCommand(ID_VIEW_CANDIDATES);
    ASSERT_TRUE(g_bShowCandidates);
    ClickCell(0, 2);
    const int d = SolutionDigit(2);
    Key('0' + d, wxMOD_SHIFT);
    EXPECT_FALSE(Doc().m_board.m_abEnabled[2][d]);
    EXPECT_FALSE(Shield(2).m_abCandEnabled[d]);
    // A switched-off candidate is not in the menu's "digit" list.
    Key('0' + d);
    EXPECT_EQ(0, Doc().m_board.m_aCells[2]);
    Key('0' + d, wxMOD_SHIFT);
    EXPECT_TRUE(Doc().m_board.m_abEnabled[2][d]);
    Key('0' + d);
    EXPECT_EQ(d, Doc().m_board.m_aCells[2]);
    // Undo and redo walk the same moves the menu would have made.
    SendCommand(wxID_UNDO);
    EXPECT_EQ(0, Doc().m_board.m_aCells[2]);
    SendCommand(wxID_UNDO);
    EXPECT_FALSE(Doc().m_board.m_abEnabled[2][d]);
    SendCommand(ID_EDIT_REDO);
    SendCommand(ID_EDIT_REDO);
    EXPECT_EQ(d, Doc().m_board.m_aCells[2]);
    SendCommand(ID_VIEW_CANDIDATES);
}

// Shift+digit that changes nothing says why with the refusal beep, as the plain digit does.
TEST(Keyboard, ShiftDigitThatChangesNothingSaysWhy) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SendCommand(ID_VIEW_CANDIDATES);
    ASSERT_TRUE(g_bShowCandidates);
    // (1, 1) gets the player's figure; for (0, 2) row 1 holds 5, column 3 holds 8, the first
    // box 6.
    ClickCell(1, 1);
    Key('0' + SolutionDigit(10));
    ASSERT_EQ(SolutionDigit(10), Doc().m_board.m_aCells[10]);
    const int nMoves = Doc().m_nHistoryCount;
    struct {
        int nRow, nCol;
        int nDigit;
        const char* szWhy;
    } aCases[] = {
        {0, 2, 5, "5 is already in row 1"},
        {0, 2, 8, "8 is already in column 3"},
        {0, 2, 6, "6 is already in this box"},
        {0, 0, 4, "Candidates are shown only on empty squares."},
        {1, 1, 4, "Candidates are shown only on empty squares."},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.szWhy);
        ClickCell(c.nRow, c.nCol);
        Frame().GetStatusBar()->SetStatusText("Ready", PANE_MESSAGE);
        Sound().played.clear();
        Key('0' + c.nDigit, wxMOD_SHIFT);
        EXPECT_EQ(c.szWhy, Frame().GetStatusBar()->GetStatusText(PANE_MESSAGE));
        EXPECT_EQ((std::vector<platform::fakes::PlayedSound>{{0, REFUSAL_BEEP_HZ, REFUSAL_BEEP_MS}}),
                  Sound().played);
    }
    EXPECT_EQ(nMoves, Doc().m_nHistoryCount);
    for (int d = 1; d <= 9; ++d) EXPECT_TRUE(Doc().m_board.m_abEnabled[2][d]) << d;
    SendCommand(ID_VIEW_CANDIDATES);
}

TEST(Keyboard, ShiftArrowsPressCellsAsShiftClicksAndEscapeReleases) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SendCommand(ID_VIEW_CANDIDATES);
    ClickCell(0, 5);
    EXPECT_FALSE(Key(WXK_RIGHT, wxMOD_SHIFT));
    Key(WXK_DOWN, wxMOD_SHIFT);
    EXPECT_EQ(15, View().KeyCursorCell());
    EXPECT_TRUE(Shield(5).m_bPressed);
    EXPECT_TRUE(Shield(6).m_bPressed);
    EXPECT_TRUE(Shield(15).m_bPressed);
    int nPressed = 0;
    for (int nCell = 0; nCell < 81; ++nCell) nPressed += Shield(nCell).m_bPressed ? 1 : 0;
    EXPECT_EQ(3, nPressed);
    // A candidate switched with Shift+digit applies to every pressed cell, as from the menu.
    Key('4', wxMOD_SHIFT);
    for (int nCell : {5, 6, 15}) EXPECT_FALSE(Doc().m_board.m_abEnabled[nCell][4]) << nCell;
    Key(WXK_ESCAPE);
    for (int nCell = 0; nCell < 81; ++nCell) EXPECT_FALSE(Shield(nCell).m_bPressed) << nCell;
    SendCommand(ID_VIEW_CANDIDATES);
}

TEST(Keyboard, KeysWithModifiersGoOnToTheAccelerators) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    ClickCell(0, 2);
    Key(WXK_RIGHT);
    Key(WXK_LEFT);
    const int d = SolutionDigit(2);
    for (int nModifiers : {int(wxMOD_CONTROL), int(wxMOD_ALT), wxMOD_CONTROL | wxMOD_SHIFT}) {
        EXPECT_TRUE(Key('0' + d, nModifiers));
        EXPECT_TRUE(Key(WXK_LEFT, nModifiers));
    }
    EXPECT_EQ(0, Doc().m_board.m_aCells[2]);
    EXPECT_EQ(2, View().KeyCursorCell());
    Key('0' + d);
    for (int nModifiers : {int(wxMOD_ALT), int(wxMOD_SHIFT), int(wxMOD_CONTROL)}) {
        EXPECT_TRUE(Key(WXK_BACK, nModifiers));
        EXPECT_TRUE(Key(WXK_DELETE, nModifiers));
    }
    EXPECT_EQ(d, Doc().m_board.m_aCells[2]);
}

namespace {

bool HasPureRed(wxWindow& window, const std::function<void(wxDC&)>& fnPaint, const wxRect& rc) {
    wxBitmap bitmap(window.GetClientSize());
    wxMemoryDC dc(bitmap);
    fnPaint(dc);
    dc.SelectObject(wxNullBitmap);
    wxImage image = bitmap.ConvertToImage();
    for (int y = rc.GetTop(); y <= rc.GetBottom(); ++y)
        for (int x = rc.GetLeft(); x <= rc.GetRight(); ++x)
            if (image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0)
                return true;
    return false;
}

}  // namespace

// A loaded game with a clash: the player's 3 at (0, 7) against the given 3 at (0, 1).
TEST(Conflicts, ShownInRedOnlyWhenAskedForAndNeverForCandidates) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    EXPECT_FALSE(View().IsShowingConflicts());
    EXPECT_FALSE(QueryUi(ID_VIEW_CONFLICTS).bChecked);
    Doc().m_board.m_aCells[7] = 3;
    Doc().UpdateAllViews(HINT_CELLS_CHANGED);
    ASSERT_EQ(3, Shield(7).m_nDigit);
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_FALSE(View().IsConflict(nCell));
        EXPECT_FALSE(Shield(nCell).m_bConflict);
    }

    SendCommand(ID_VIEW_CONFLICTS);
    EXPECT_TRUE(QueryUi(ID_VIEW_CONFLICTS).bChecked);
    EXPECT_TRUE(View().IsConflict(1));
    EXPECT_TRUE(View().IsConflict(7));
    EXPECT_TRUE(Shield(7).m_bConflict);
    EXPECT_FALSE(Shield(8).m_bConflict);
    int nMarked = 0;
    for (int nCell = 0; nCell < 81; ++nCell) nMarked += View().IsConflict(nCell) ? 1 : 0;
    EXPECT_EQ(2, nMarked);

    // In every scheme the cell paints its figure in the red, and the view its given.
    for (int nScheme : {ID_SCHEME_BLUE, ID_SCHEME_PINK, ID_SCHEME_3X3W}) {
        SendCommand(nScheme);
        CWndShield& shield = Shield(7);
        EXPECT_TRUE(HasPureRed(
            shield, [&](wxDC& dc) { shield.Paint(dc); }, wxRect(shield.GetClientSize())));
        EXPECT_FALSE(HasPureRed(
            Shield(8), [&](wxDC& dc) { Shield(8).Paint(dc); }, wxRect(Shield(8).GetClientSize())));
        const CRect rc = View().CellRect(0, 1);
        EXPECT_TRUE(HasPureRed(
            *View().GetCanvas(), [&](wxDC& dc) { View().OnDraw(&dc); },
            wxRect(rc.left, rc.top, rc.Width(), rc.Height())));
    }

    // Candidates are no figures: switching them marks nothing.
    Doc().m_board.m_aCells[7] = 0;
    Doc().UpdateAllViews(HINT_CELLS_CHANGED);
    Doc().SetCandidate(0, 7, 3, false);
    Doc().UpdateAllViews(HINT_CANDIDATES_CHANGED);
    for (int nCell = 0; nCell < 81; ++nCell) EXPECT_FALSE(View().IsConflict(nCell)) << nCell;
    EXPECT_FALSE(Shield(7).m_bConflict);

    SendCommand(ID_VIEW_CONFLICTS);
    EXPECT_FALSE(View().IsShowingConflicts());
}

// Real key presses through the frame's accelerators: Ctrl+Y and Ctrl+Shift+Z redo, Ctrl+Z still
// undoes, and the menu item keeps its text.
TEST(Keys, CtrlYAndCtrlShiftZRedo) {
    ResetGame();
    Doc().SetConfigureMode(false);
    Doc().SetDigit(0, 0, 5);
    SendCommand(wxID_UNDO);
    ASSERT_TRUE(Doc().CanRedo());
    Frame().Raise();
    wxWindow* pCanvas = View().GetCanvas();
    wxUIActionSimulator sim;
    sim.MouseMove(pCanvas->GetScreenRect().GetPosition() + wxPoint(300, 300));
    pCanvas->SetFocus();
    Pump();

    sim.Char('Y', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([] { return !Doc().CanRedo(); }, 3000));
    EXPECT_EQ(5, Doc().m_board.m_aCells[0]);
    sim.Char('Z', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([] { return Doc().CanRedo(); }, 3000));
    EXPECT_EQ(0, Doc().m_board.m_aCells[0]);
    sim.Char('Z', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_TRUE(PumpUntil([] { return !Doc().CanRedo(); }, 3000));
    EXPECT_EQ(5, Doc().m_board.m_aCells[0]);
    EXPECT_EQ("&Redo\tCtrl+Y", Frame().GetMenuBar()->FindItem(ID_EDIT_REDO)->GetItemLabel());
}
