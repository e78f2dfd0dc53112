// The view's input side: what the cell windows report, the document's update hints, auto fill,
// the view's own context menu with the developer commands, and the unlock code.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <wx/menu.h>

#include "view/commands/command_ids.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "engine/candidate_masks.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "view/view_geometry.h"
#include "view/view_menu.h"
#include "view/view_sudoku.h"

namespace {

std::u32string& Typed() {
    static std::u32string s_strTyped;
    return s_strTyped;
}

// With NUMORA_TRACE_CREATION set, each paint of the creation run's lines writes its tick to
// standard error, so that a measuring script can find the longest time they stood still.
void TraceProgressPaint(uint32_t nTick) {
    static const bool s_bTrace = std::getenv("NUMORA_TRACE_CREATION") != nullptr;
    if (!s_bTrace) return;
    std::fprintf(stderr, "creation paint: %u\n", static_cast<unsigned>(nTick));
    std::fflush(stderr);
}

std::u32string FromUtf8(const std::string& str) {
    std::u32string strOut;
    for (wxUniChar ch : wxString::FromUTF8(str)) strOut.push_back(ch.GetValue());
    return strOut;
}

}  // namespace

void CViewSuDoKu::OnCanvasDestroyed() {
    m_pCanvas = nullptr;
    m_wndLink = nullptr;
    for (CWndShield*& pShield : m_aShield) pShield = nullptr;
}

// --- Keeping the cell windows in step ---

void CViewSuDoKu::RefreshCandidates() {
    CDocSuDoKu* pGame = GetGame();
    if (!pGame || !m_aShield[0]) return;
    // A digit is possible where no figure of a unit of the cell, the cell's own included, holds it.
    engine::CUnitMasks units{};
    units.Load(pGame->m_board.m_aCells);
    for (int nCell = 0; nCell < 81; ++nCell) {
        CWndShield* pShield = m_aShield[nCell];
        const engine::DigitMask nFree = units.Free(nCell);
        bool bChanged = false;
        for (int d = 0; d <= 9; ++d) {
            const bool bPossible = d == 0 || (nFree & engine::BitOf(d)) != 0;
            if (pShield->m_abCandPossible[d] == bPossible) continue;
            pShield->m_abCandPossible[d] = bPossible;
            bChanged = true;
        }
        if (bChanged) {
            pShield->LayoutCandidates();
            InvalidateCell(nCell);
        }
    }
    // The figures changed with the candidates: so may their conflicts.
    PushConflicts();
}

void CViewSuDoKu::PushCell(int nCell, bool bDigit) {
    const CBoard& board = GetGame()->m_board;
    CWndShield* pShield = m_aShield[nCell];
    bool bLayout = false;
    if (bDigit && pShield->m_nDigit != board.m_aCells[nCell]) {
        pShield->m_nDigit = board.m_aCells[nCell];
        InvalidateCell(nCell);
    }
    for (int d = 1; d <= 9; ++d) {
        if (pShield->m_abCandEnabled[d] == board.m_abEnabled[nCell][d]) continue;
        pShield->m_abCandEnabled[d] = board.m_abEnabled[nCell][d];
        bLayout = true;
    }
    if (bLayout) {
        pShield->LayoutCandidates();
        InvalidateCell(nCell);
    }
}

void CViewSuDoKu::ReleaseCell(int nCell) {
    CWndShield* pShield = m_aShield[nCell];
    if (pShield->m_bPressed) {
        pShield->m_bPressed = false;
        // The pressed offset of the candidates goes with the press.
        pShield->LayoutCandidates();
    }
    InvalidateCell(nCell);
}

void CViewSuDoKu::StopFlights() {
    for (CWndShield* pShield : m_aShield)
        if (pShield) pShield->StopFlying();
}

void CViewSuDoKu::StopAutoFill() {
    m_bAutoFill = false;
    m_timerAutoFill.Stop();
}

void CViewSuDoKu::OnDocumentUpdate(int nHint) {
    if (!GetGame() || !m_pCanvas || !m_aShield[0]) return;
    // Every hint but a creation run's progress is a change of the game.
    if (nHint != HINT_PROGRESS) {
        ClearHelpMarks();
        EndSolvedMark();
    }
    // Another game on the board: the pause was the old one's.
    if (nHint == HINT_ERASE_ALL || nHint == HINT_NEW_GAME || nHint == HINT_PUZZLE_LOADED) Resume();
    switch (nHint) {
        case HINT_ERASE_ALL:
            OnHintEraseAll();
            break;
        case HINT_NEW_GAME:
            OnHintNewGame();
            break;
        case HINT_PUZZLE_LOADED:
            OnHintPuzzleLoaded();
            break;
        case HINT_CELLS_CHANGED:
            OnHintCellsChanged();
            SpeakHistoryStep();
            break;
        case HINT_PROGRESS:
            OnHintProgress();
            break;
        case HINT_CANDIDATES_CHANGED:
            OnHintCandidatesChanged();
            break;
        case HINT_SOLVED:
            ShowSolvedMark();
            break;
        default:
            break;
    }
    // Another game: the keyboard cursor waits for the next arrow or digit key.
    if (nHint == HINT_ERASE_ALL || nHint == HINT_NEW_GAME || nHint == HINT_PUZZLE_LOADED)
        MoveKeyCursor(m_nKeyRow, m_nKeyCol, false);
}

// A creation run rewrites the lines at every pass, thousands of times a second: painting the
// whole canvas each time (and the cell windows over it) cost the run most of its passes. While
// the run goes on only the lines' area is painted, no more often than the eye can follow, and
// on a busy machine, where a paint takes longer, less often still: the paints take at most a
// twentieth of the run, but the lines still move at least every quarter of a second, or the
// counter looks stuck. The last pass's lines are painted at once, before the announcement.
void CViewSuDoKu::OnHintProgress() {
    constexpr uint32_t PROGRESS_PAINT_MS = 33;
    constexpr uint32_t PROGRESS_PAINT_MAX_MS = 250;
    constexpr uint32_t PAINT_SHARE = 20;
    const uint32_t nNow = platform::TickCount();
    if (GetGame()->m_bCreationRunning && nNow - m_nProgressPaintTick < m_nProgressPaintGap) return;
    m_nProgressPaintTick = nNow;
    InvalidateRect(PropertyLinesRect());
    m_pCanvas->Update();
    TraceProgressPaint(nNow);
    m_nProgressPaintGap = std::clamp((platform::TickCount() - nNow) * PAINT_SHARE,
                                     PROGRESS_PAINT_MS, PROGRESS_PAINT_MAX_MS);
}

CRect CViewSuDoKu::PropertyLinesRect() const {
    constexpr int LINE_HEIGHT = 16;
    const wxSize size = m_pCanvas->GetClientSize();
    const int nLines = std::max(GetGame()->GetPropertyCount(), 13);
    const int nTop = geometry::PropertyLinePoint(m_nCellSize, 0).y;
    const int nBottom = std::min(geometry::PropertyLinePoint(m_nCellSize, nLines).y + LINE_HEIGHT,
                                 geometry::LinkRect(m_nCellSize, size.y).top);
    return {geometry::SideColumn(m_nCellSize), nTop, size.x, nBottom};
}

// The old game's figures must not stay over the empty board: every window is cleared and put
// back on its square at once.
void CViewSuDoKu::OnHintEraseAll() {
    StopAutoFill();
    StopFlights();
    ClearHover();
    for (CWndShield* pShield : m_aShield) pShield->ResetShield();
    RefreshCandidates();
    PlaceCells();
    InvalidateView(true);
}

void CViewSuDoKu::OnHintNewGame() {
    StopAutoFill();
    StopFlights();
    ClearHover();
    for (CWndShield* pShield : m_aShield) pShield->ResetShield();
    RefreshCandidates();
    InvalidateView();
    FlyInCells();
}

// The arriving game's own figures, flags and no marks or selection of the old one, before the
// windows fly: a given's window may come back later ("hide", a size change).
void CViewSuDoKu::OnHintPuzzleLoaded() {
    StopAutoFill();
    StopFlights();
    ClearHover();
    for (int nCell = 0; nCell < 81; ++nCell) {
        CWndShield* pShield = m_aShield[nCell];
        pShield->m_nColor = 0;
        pShield->m_bPressed = false;
        pShield->m_bButtonDown = false;
        pShield->m_nHover = 0;
        pShield->m_bHoverBack = false;
        pShield->LayoutCandidates();
        InvalidateCell(nCell);
        PushCell(nCell, true);
    }
    RefreshCandidates();
    InvalidateView();
    ArrangeCells();
    RefreshCandidates();
    InvalidateView();
}

// Undo, Redo and Clear Solution: figures and flags from the board, and the windows of cells
// that became or stopped being givens (configure mode) go away or come back.
void CViewSuDoKu::OnHintCellsChanged() {
    const CBoard& board = GetGame()->m_board;
    for (int nCell = 0; nCell < 81; ++nCell) {
        PushCell(nCell, !board.m_abGiven[nCell]);
        const bool bOnClient = IsOnClient(nCell);
        if (board.m_abGiven[nCell] && bOnClient) {
            m_aShield[nCell]->StopFlying();
            MoveCell(nCell, PARK_X, PARK_Y, true);
        } else if (!board.m_abGiven[nCell] && !bOnClient) {
            m_aShield[nCell]->StopFlying();
            CRect rc = CellRect(nCell / 9, nCell % 9);
            MoveCell(nCell, rc.left, rc.top, true);
        }
    }
    RefreshCandidates();
    InvalidateView(true);
}

void CViewSuDoKu::OnHintCandidatesChanged() {
    for (int nCell = 0; nCell < 81; ++nCell) PushCell(nCell, false);
}

// --- Cell reports ---

void CViewSuDoKu::OnCellPress(int, bool bPressed, bool bShift) {
    if (bPressed || bShift) return;
    for (int nCell = 0; nCell < 81; ++nCell) ReleaseCell(nCell);
}

void CViewSuDoKu::OnCellDigit(int nID, int nDigit) {
    const int nRow = CellRowOf(nID), nCol = CellColOf(nID);
    if (nRow < 0 || nRow > 8 || nCol < 0 || nCol > 8) return;
    EnterFigure(9 * nRow + nCol, nDigit);
}

void CViewSuDoKu::OnCellCandidate(int nID, int nDigit, bool bEnable) {
    SwitchCandidate(9 * CellRowOf(nID) + CellColOf(nID), nDigit, bEnable);
}

// --- Figures and candidates into the game ---

void CViewSuDoKu::EnterFigure(int nCell, int nDigit) {
    CDocSuDoKu* pGame = GetGame();
    if (!pGame) return;
    // A cell's own report finds its window showing the figure already.
    CWndShield* pShield = m_aShield[nCell];
    if (pShield->m_nDigit != nDigit) {
        pShield->m_nDigit = nDigit;
        pShield->LayoutCandidates();
        InvalidateCell(nCell);
    }
    ClearHelpMarks();
    // A figure written in configure mode is a given, which the view draws itself; an erased
    // figure leaves the window on its square.
    if (pGame->m_bConfigure && nDigit != 0) {
        pShield->StopFlying();
        pShield->SetSize(PARK_X, PARK_Y, 20, 20, wxSIZE_ALLOW_MINUS_ONE);
        pShield->Show();
        pShield->Raise();
    }
    // A figure is told before the game takes it, so that a last figure's "Solved!" comes after
    // it and is not cut off; an erased square is told with the candidates it shows again.
    if (nDigit != 0) SpeakCell(nCell);
    pGame->SetDigit(nCell / 9, nCell % 9, nDigit);
    RefreshCandidates();
    InvalidateView(true);
    if (nDigit == 0) SpeakCell(nCell);
    m_nSpokenHistoryPos = pGame->m_nHistoryPos;
}

void CViewSuDoKu::SwitchCandidate(int nCell, int nDigit, bool bEnable) {
    CDocSuDoKu* pGame = GetGame();
    if (!pGame || nDigit < 1 || nDigit > 9) return;
    // The cell's own menu has switched its flag already.
    CWndShield* pShield = m_aShield[nCell];
    if (pShield->m_abCandEnabled[nDigit] != bEnable) {
        pShield->m_abCandEnabled[nDigit] = bEnable;
        pShield->LayoutCandidates();
        InvalidateCell(nCell);
    }
    ClearHelpMarks();
    pGame->SetCandidate(nCell / 9, nCell % 9, nDigit, bEnable);
    // Every pressed cell takes the switch too.
    for (int nOther = 0; nOther < 81; ++nOther) {
        CWndShield* pOther = m_aShield[nOther];
        if (!pOther->m_bPressed) continue;
        if (pOther->m_abCandEnabled[nDigit] != bEnable) {
            pOther->m_abCandEnabled[nDigit] = bEnable;
            pOther->LayoutCandidates();
            InvalidateCell(nOther);
        }
        pGame->SetCandidate(nOther / 9, nOther % 9, nDigit, bEnable);
    }
    // In configure mode the board keeps its candidates: the windows show the board's flags again.
    for (int nOther = 0; nOther < 81; ++nOther)
        if (nOther == nCell || m_aShield[nOther]->m_bPressed) PushCell(nOther, false);
    SpeakCell(nCell);
    m_nSpokenHistoryPos = pGame->m_nHistoryPos;
}

void CViewSuDoKu::OnCellReserved(int, int) {}

void CViewSuDoKu::OnCellRemove(int nID) {
    CDocSuDoKu* pGame = GetGame();
    if (!pGame) return;
    const int nCell = 9 * CellRowOf(nID) + CellColOf(nID);
    if (nCell < 0 || nCell >= 81) return;
    CBoard& board = pGame->m_board;
    // Without a solution digit the cell cannot become a given that shows one.
    if (board.m_aSolution[nCell] == 0) return;

    for (int i = 0; i < 81; ++i)
        if (i != nCell) ReleaseCell(i);
    CWndShield* pShield = m_aShield[nCell];
    if (!pShield->m_bPressed) {
        pShield->m_bPressed = true;
        pShield->LayoutCandidates();
    }
    InvalidateCell(nCell);
    int nAnswer = platform::ShowMessage(
        "Do you like to simplify the puzzle\nby removing this item?", platform::MB_YESNO);
    ReleaseCell(nCell);
    if (nAnswer != platform::IDYES) return;
    ClearHelpMarks();

    const CPointI pt = geometry::DiscardPoint(m_nCellSize, ClientHeight());
    pShield->FlyTo(pt.x, pt.y, 2000);
    // The given shows the solution digit; the board holds the same figure, so it still counts
    // as solved when the rest is right.
    board.m_abGiven[nCell] = true;
    board.m_aCells[nCell] = board.m_aSolution[nCell];
    pGame->SetModifiedFlag(true);
    pGame->RefreshProperties();
    RefreshCandidates();
    InvalidateView(true);
}

// --- Auto fill ---

void CViewSuDoKu::OnTimer(int nId) {
    if (nId != AUTO_FILL_TIMER) return;
    CDocSuDoKu* pGame = GetGame();
    if (pGame && g_bShowCandidates && m_bAutoFill) {
        for (int nRow = 0; nRow < 9; ++nRow) {
            for (int nCol = 0; nCol < 9; ++nCol) {
                int d = pGame->m_board.GetSingleCandidate(nRow, nCol);
                if (d == 0) continue;
                ClearHelpMarks();
                pGame->SetDigit(nRow, nCol, d);
                m_aShield[9 * nRow + nCol]->m_nDigit = d;
                InvalidateCell(9 * nRow + nCol);
                RefreshCandidates();
                platform::Beep(1000, 50);
                return;
            }
        }
    }
    platform::Beep(100, 50);
    StopAutoFill();
}

void CViewSuDoKu::OnTimerEvent(wxTimerEvent& event) {
    OnTimer(event.GetId());
}

// --- The view's context menu ---

wxMenu* CViewSuDoKu::BuildContextMenu(int x, int y) {
    CDocSuDoKu* pGame = GetGame();
    const bool bConfigure = pGame && pGame->m_bConfigure;
    if (bConfigure) {
        m_nHideRow = m_nHideCol = -1;
        for (int nCell = 0; nCell < 81; ++nCell) {
            if (CellRect(nCell / 9, nCell % 9).Contains(x, y) && pGame->m_board.m_abGiven[nCell]) {
                m_nHideRow = nCell / 9;
                m_nHideCol = nCell % 9;
            }
        }
    }
    return BuildViewMenu(bConfigure, m_bDeveloperMenu, m_bShowSolution);
}

void CViewSuDoKu::OnContextMenu(int nScreenX, int nScreenY) {
    if (!m_pCanvas) return;
    wxPoint p = m_pCanvas->ScreenToClient(wxPoint(nScreenX, nScreenY));
    std::unique_ptr<wxMenu> pMenu(BuildContextMenu(p.x, p.y));
    if (!pMenu) return;
    if (m_pCanvas->HasCapture()) m_pCanvas->ReleaseMouse();
    m_pCanvas->PopupMenu(pMenu.get(), p);
}

void CViewSuDoKu::OnDeveloperCommand(int nId) {
    CDocSuDoKu* pGame = GetGame();
    if (!pGame || nId < ID_DEV_FIRST || nId >= ID_DEV_LAST) return;
    switch (nId) {
        case ID_DEV_SHOW_SOLUTION:
            m_bShowSolution = !m_bShowSolution;
            break;
        case ID_DEV_YEAR_FILE:
            pGame->CreateYearFiles();
            break;
        case ID_DEV_HINT:
            pGame->m_board.GiveHint(STEP_SHOW);
            break;
        case ID_DEV_AUTOHINT: {
            ClearHelpMarks();
            bool bChanged = false;
            while (pGame->m_board.GiveHint(STEP_APPLY)) {
                bChanged = true;
                for (int nCell = 0; nCell < 81; ++nCell) {
                    m_aShield[nCell]->m_nDigit = pGame->m_board.m_aCells[nCell];
                    InvalidateCell(nCell);
                    PushCell(nCell, false);
                }
                RefreshCandidates();
                InvalidateView();
                platform::Beep(1000, 50);
                if (m_pCanvas) m_pCanvas->Update();
                platform::Sleep(100);
            }
            // The steps bypass the history; closing must still ask before they are lost.
            if (bChanged) pGame->SetModifiedFlag(true);
            break;
        }
        case ID_VIEW_HIDE:
            if (m_nHideRow >= 0 && m_nHideCol >= 0) {
                ClearHelpMarks();
                pGame->m_board.m_abGiven[9 * m_nHideRow + m_nHideCol] = false;
                pGame->SetModifiedFlag(true);
                pGame->RefreshProperties();
                InvalidateView(true);
            }
            break;
        default:
            break;
    }
    InvalidateView();
}

// --- The unlock code ---

const std::u32string& CViewSuDoKu::TypedText() {
    return Typed();
}

void CViewSuDoKu::OnChar(char32_t ch) {
    std::u32string& strTyped = Typed();
    strTyped.push_back(ch);
    if (strTyped.size() > 100) strTyped.clear();
    CDocSuDoKu* pGame = GetGame();
    if (!pGame) return;
    // The code is a setting; an empty one unlocks nothing.
    const std::u32string strCode = FromUtf8(pGame->Settings().strUnlockCode);
    if (!strCode.empty() && strTyped.find(strCode) != std::u32string::npos) {
        // Emptied, so that the greeting shows once and not again on every further key.
        strTyped.clear();
        platform::ShowMessage("welcome, kelvaro!");
        m_bDeveloperMenu = true;
    }
}
