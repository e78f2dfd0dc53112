// Keyboard play: a cursor on the board, moved by the arrow keys and set by a click, and the keys
// that do at the cursor what the cell's own menu does. The cursor stays hidden until the first
// arrow or digit key, so a mouse player sees the board as before.
#include <wx/dc.h>

#include <string>

#include "cells/cell_commands.h"
#include "cells/shield_colors.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "engine/candidate_masks.h"
#include "engine/clashes.h"
#include "platform/sound.h"
#include "view/view_sudoku.h"

namespace {

// The figure of a digit key on the main row or the keypad, 0 for any other key.
int DigitOfKey(int nKeyCode) {
    if (nKeyCode >= '1' && nKeyCode <= '9') return nKeyCode - '0';
    if (nKeyCode >= WXK_NUMPAD1 && nKeyCode <= WXK_NUMPAD9) return nKeyCode - WXK_NUMPAD0;
    return 0;
}

struct CStep {
    int nRow;
    int nCol;
};

// The step of an arrow key (also the keypad's arrows with Num Lock off); {0, 0} for other keys.
CStep StepOfKey(int nKeyCode) {
    switch (nKeyCode) {
        case WXK_LEFT:
        case WXK_NUMPAD_LEFT:
            return {0, -1};
        case WXK_RIGHT:
        case WXK_NUMPAD_RIGHT:
            return {0, 1};
        case WXK_UP:
        case WXK_NUMPAD_UP:
            return {-1, 0};
        case WXK_DOWN:
        case WXK_NUMPAD_DOWN:
            return {1, 0};
        default:
            return {0, 0};
    }
}

int Wrap(int n) {
    return (n + 9) % 9;
}

bool IsModifierKey(int nKeyCode) {
    switch (nKeyCode) {
        case WXK_SHIFT:
        case WXK_CONTROL:
        case WXK_ALT:
        case WXK_WINDOWS_LEFT:
        case WXK_WINDOWS_RIGHT:
        case WXK_WINDOWS_MENU:
        case WXK_CAPITAL:
        case WXK_NUMLOCK:
        case WXK_SCROLL:
        case WXK_NONE:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool CViewSuDoKu::OnKeyDown(int nKeyCode, bool bShift, bool bOtherModifiers) {
    // Any key but a modifier on its own ends a pause, and only that.
    if (m_bPaused) {
        if (IsModifierKey(nKeyCode)) return false;
        Resume(true);
        return true;
    }
    // A step of Explain Puzzle on the board: Escape gives the game back, other keys do nothing
    // (with Ctrl or Alt they go on to the accelerators, which the frame holds).
    if (IsShowingExplainedStep()) {
        if (nKeyCode == WXK_ESCAPE && !bShift && !bOtherModifiers) BackToGame();
        return !bOtherModifiers;
    }
    // While a creation run or a flight goes on, the board is not the player's.
    if (!GetGame() || GetGame()->IsBusy() || !m_aShield[0] || IsFlying()) return false;
    // Keys with Ctrl, Alt or the like belong to the accelerators.
    if (bOtherModifiers) return false;

    const CStep step = StepOfKey(nKeyCode);
    if (step.nRow != 0 || step.nCol != 0) {
        // Left and Right read the board as lines of text: past a row's end to the next row's
        // start, and from the last square to the first; Up and Down wrap within the column.
        int nRow = Wrap(m_nKeyRow + step.nRow), nCol = Wrap(m_nKeyCol + step.nCol);
        if (step.nCol != 0) {
            const int nCell = (KeyCursorCell() + step.nCol + 81) % 81;
            nRow = nCell / 9;
            nCol = nCell % 9;
        }
        if (bShift) {
            KeyExtendSelection(nRow, nCol);
        } else {
            MoveKeyCursor(nRow, nCol, true);
        }
        return true;
    }

    // Digits, Delete, Backspace and Escape still go on as characters, for the unlock code.
    if (const int nDigit = DigitOfKey(nKeyCode)) {
        MoveKeyCursor(m_nKeyRow, m_nKeyCol, true);
        if (bShift)
            KeyCandidate(nDigit);
        else
            KeyDigit(nDigit);
        return false;
    }
    if (bShift) return false;
    if (nKeyCode == WXK_DELETE || nKeyCode == WXK_NUMPAD_DELETE || nKeyCode == WXK_BACK) {
        // Only at a cursor the player can see: Backspace while typing the code erases nothing.
        if (m_bKeyCursor) KeyErase();
        return false;
    }
    if (nKeyCode == WXK_ESCAPE) KeyReleaseSelection();
    return false;
}

void CViewSuDoKu::OnBoardClick(int x, int y) {
    for (int nCell = 0; nCell < 81; ++nCell) {
        if (CellRect(nCell / 9, nCell % 9).Contains(x, y)) {
            MoveKeyCursor(nCell / 9, nCell % 9, m_bKeyCursor);
            return;
        }
    }
}

// A press on a cell window also sets the cursor; the window itself still gets the press.
void CViewSuDoKu::HookCellClicks() {
    for (CWndShield* pShield : m_aShield) {
        pShield->Bind(wxEVT_LEFT_DOWN, [this, pShield](wxMouseEvent& event) {
            const int nID = pShield->GetId();
            // A press forwarded from a grabbing sibling lies outside this window's own square.
            if (pShield->GetClientRect().Contains(event.GetPosition()))
                MoveKeyCursor(CellRowOf(nID), CellColOf(nID), m_bKeyCursor);
            event.Skip();
        });
    }
}

void CViewSuDoKu::MoveKeyCursor(int nRow, int nCol, bool bShow) {
    if (nRow == m_nKeyRow && nCol == m_nKeyCol && bShow == m_bKeyCursor) return;
    InvalidateKeyCursor();
    if (CWndShield* pShield = m_aShield[KeyCursorCell()]) pShield->m_bFocusFrame = false;
    m_nKeyRow = nRow;
    m_nKeyCol = nCol;
    m_bKeyCursor = bShow;
    if (CWndShield* pShield = m_aShield[KeyCursorCell()]) pShield->m_bFocusFrame = bShow;
    InvalidateKeyCursor();
    AnnounceKeyCursor();
}

// The keys stand in for a right click on the centre of the cursor's square: over a cell window
// its own menu (the only way to a colour mark without the pointer), over a given the view's.
bool CViewSuDoKu::OpenCursorMenu() {
    if (!m_bKeyCursor || m_bPaused || !m_pCanvas || !m_aShield[0]) return false;
    const CRect rc = CellRect(m_nKeyRow, m_nKeyCol);
    const wxPoint ptCentre(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2);
    const wxPoint ptScreen = m_pCanvas->ClientToScreen(ptCentre);
    CWndShield* pShield = m_aShield[KeyCursorCell()];
    if (pShield->IsShown() && pShield->GetRect().Contains(ptCentre)) {
        wxContextMenuEvent event(wxEVT_CONTEXT_MENU, pShield->GetId(), ptScreen);
        event.SetEventObject(pShield);
        pShield->GetEventHandler()->ProcessEvent(event);
    } else {
        OnContextMenu(ptScreen.x, ptScreen.y);
    }
    return true;
}

void CViewSuDoKu::InvalidateKeyCursor() {
    InvalidateRect(CellRect(m_nKeyRow, m_nKeyCol));
    InvalidateCell(KeyCursorCell());
}

// The frame for a given, whose window is away: the view draws the given's square itself.
void CViewSuDoKu::DrawKeyCursor(wxDC& dc) const {
    if (!m_bKeyCursor) return;
    const CRect rc = CellRect(m_nKeyRow, m_nKeyCol);
    const uint32_t clr = FocusFrameColor(g_nColorScheme);
    dc.SetPen(wxPen(wxColour(RedOf(clr), GreenOf(clr), BlueOf(clr)), 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rc.left + 2, rc.top + 2, rc.Width() - 4, rc.Height() - 4);
}

std::string CViewSuDoKu::RefusalOf(int nCell, int nDigit) const {
    const CBoard& board = GetGame()->m_board;
    if (board.m_abGiven[nCell]) return "a given cannot change";
    const std::string strDigit = std::to_string(nDigit);
    const int nUnit = engine::UnitHolding(board.m_aCells, nCell, nDigit);
    if (nUnit == engine::RowUnit(nCell))
        return strDigit + " is already in row " + std::to_string(engine::RowOf(nCell) + 1);
    if (nUnit == engine::ColUnit(nCell))
        return strDigit + " is already in column " + std::to_string(engine::ColOf(nCell) + 1);
    if (nUnit == engine::BoxUnit(nCell)) return strDigit + " is already in this box";
    // Only an empty cell shows its candidates.
    const CWndShield* pShield = m_aShield[nCell];
    if (g_bShowCandidates && pShield->m_nDigit == 0 && !pShield->m_abCandEnabled[nDigit])
        return strDigit + " is switched off here";
    return std::string();
}

void CViewSuDoKu::RefuseKey(const std::string& strWhy) {
    platform::Beep(REFUSAL_BEEP_HZ, REFUSAL_BEEP_MS);
    ShowNotice(strWhy);
}

// A figure where the cell's menu would offer it ("digit" sub-menu or "select"), and as a click
// puts it: the click's sound, then the figure into the game as every figure goes. Over the
// player's own figure it replaces that figure, one move in the history; where the figure cannot
// go, a beep and the reason.
void CViewSuDoKu::KeyDigit(int nDigit) {
    const int nCell = KeyCursorCell();
    const std::string strWhy = RefusalOf(nCell, nDigit);
    if (!strWhy.empty()) {
        RefuseKey(strWhy);
        return;
    }
    EndNotice();
    if (m_aShield[nCell]->m_nDigit == nDigit) return;
    platform::PlayWave(platform::WAVE_CLICK);
    EnterFigure(nCell, nDigit);
}

// Switches a candidate as the menu's "enable" and "disable" do, which also applies it to every
// pressed cell; the menu offers them only on a shown candidate that is possible here.
void CViewSuDoKu::KeyCandidate(int nDigit) {
    const int nCell = KeyCursorCell();
    CWndShield* pShield = m_aShield[nCell];
    if (!g_bShowCandidates) {
        RefuseKey("Candidates are hidden: View > Candidates shows them");
        return;
    }
    // A key that changes nothing says why, as a refused figure does.
    if (GetGame()->m_board.m_abGiven[nCell] || pShield->m_nDigit != 0) {
        RefuseKey("Candidates are shown only on empty squares.");
        return;
    }
    if (!pShield->m_abCandPossible[nDigit]) {
        const std::string strWhy = RefusalOf(nCell, nDigit);
        RefuseKey(strWhy.empty() ? std::to_string(nDigit) + " cannot go here" : strWhy);
        return;
    }
    SwitchCandidate(nCell, nDigit, !pShield->m_abCandEnabled[nDigit]);
}

// "Erase digit", where the menu has it: on a figure of the player's.
void CViewSuDoKu::KeyErase() {
    const int nCell = KeyCursorCell();
    if (GetGame()->m_board.m_abGiven[nCell] || m_aShield[nCell]->m_nDigit == 0) return;
    EnterFigure(nCell, 0);
}

// As Shift-clicks: the cell left and the cell reached are both pressed (only while candidates
// are shown, as a click presses only then); the cursor moves along, now shown.
// Both are pressed before the cursor moves, so that the reader, told of the move, reads the
// reached cell's name with "pressed" in it.
void CViewSuDoKu::KeyExtendSelection(int nRow, int nCol) {
    const int nFrom = KeyCursorCell();
    if (!g_bShowCandidates) {
        MoveKeyCursor(nRow, nCol, true);
        return;
    }
    for (int nCell : {nFrom, 9 * nRow + nCol}) {
        CWndShield* pShield = m_aShield[nCell];
        if (GetGame()->m_board.m_abGiven[nCell] || pShield->m_bPressed) continue;
        pShield->m_bPressed = true;
        pShield->LayoutCandidates();
        pShield->Refresh(false);
        OnCellPress(pShield->GetId(), true, true);
    }
    MoveKeyCursor(nRow, nCol, true);
}

void CViewSuDoKu::KeyReleaseSelection() {
    for (int nCell = 0; nCell < 81; ++nCell)
        if (m_aShield[nCell]->m_bPressed) ReleaseCell(nCell);
}
