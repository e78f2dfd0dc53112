// What a screen reader reads of the board. The canvas is a table named "Sudoku board" whose
// description is the property lines; each of the 81 cell windows is a table cell named after
// what its square shows (a given's window, parked away from the board, speaks for the given).
// The names are brought up to date whenever the program falls idle, so that every way a square
// changes (moves, undo, hints, auto fill, a pause, a new game) is followed without a call in
// each; a name is set only when it changed.
#include <string>
#include <vector>

#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "platform/wx/accessible.h"
#include "view/cell_names.h"
#include "view/commands/extra_command_ids.h"
#include "view/view_sudoku.h"

void CViewSuDoKu::InitAccessibility() {
    platform::SetAccessibleRole(m_pCanvas, platform::EAccessibleRole::Table);
    platform::SetAccessibleName(m_pCanvas, "Sudoku board");
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { SpeakUnit(event.GetId()); }, ID_SPEAK_ROW,
         ID_SPEAK_BOX);
}

void CViewSuDoKu::SpeakUnit(int nId) {
    CDocSuDoKu* pGame = GetGame();
    if (!pGame || !m_pCanvas || !m_aShield[0] || pGame->IsBusy()) return;
    // Before the first arrow key the cursor is where the next one would show it.
    const int nRow = m_nKeyRow, nCol = m_nKeyCol;
    std::vector<CCellFacts> aFacts;
    std::string strUnit;
    if (nId == ID_SPEAK_ROW) {
        strUnit = "Row " + std::to_string(nRow + 1);
        for (int c = 0; c < 9; ++c) aFacts.push_back(CellFacts(9 * nRow + c));
    } else if (nId == ID_SPEAK_COLUMN) {
        strUnit = "Column " + std::to_string(nCol + 1);
        for (int r = 0; r < 9; ++r) aFacts.push_back(CellFacts(9 * r + nCol));
    } else {
        const int nTop = nRow / 3 * 3, nLeft = nCol / 3 * 3;
        strUnit = "Box " + std::to_string(nTop + nCol / 3 + 1);
        for (int r = nTop; r < nTop + 3; ++r)
            for (int c = nLeft; c < nLeft + 3; ++c) aFacts.push_back(CellFacts(9 * r + c));
    }
    platform::Announce(m_pCanvas, UnitAccessibleText(strUnit, aFacts));
}

CCellFacts CViewSuDoKu::CellFacts(int nCell) const {
    const CBoard& board = GetGame()->m_board;
    const CWndShield* pShield = m_aShield[nCell];
    CCellFacts facts;
    facts.nRow = nCell / 9;
    facts.nCol = nCell % 9;
    facts.bHidden = m_bPaused;
    facts.bGiven = board.m_abGiven[nCell];
    // A given is the view's own figure; every other square shows its cell window's.
    facts.nFigure = facts.bGiven ? board.m_aSolution[nCell] : pShield->m_nDigit;
    facts.bCandidatesShown = g_bShowCandidates && !facts.bGiven;
    for (int d = 1; d <= 9; ++d)
        facts.abCandidates[d] = pShield->m_abCandPossible[d] && pShield->m_abCandEnabled[d];
    facts.bPressed = !facts.bGiven && pShield->m_bPressed;
    facts.bWrong = m_abWrong[nCell];
    facts.bConflict = m_abConflict[nCell];
    facts.bHintMark = m_hint.nMarkCell == nCell;
    facts.strHint = HintWords(nCell);
    return facts;
}

void CViewSuDoKu::UpdateAccessibility() {
    CDocSuDoKu* pGame = GetGame();
    if (!pGame || !m_pCanvas || !m_aShield[0]) return;
    // A creation run rewrites the property lines at every pass: the board says once what goes
    // on, and the run's end brings names and lines up to date.
    if (pGame->IsBusy()) {
        platform::SetAccessibleDescription(m_pCanvas, "Creating a puzzle");
        return;
    }
    // Undo and Redo find here where the history stood before them (also after a hint's step,
    // which an idle time follows before the next command).
    m_nSpokenHistoryPos = pGame->m_nHistoryPos;
    for (int nCell = 0; nCell < 81; ++nCell)
        platform::SetAccessibleName(m_aShield[nCell], CellAccessibleName(CellFacts(nCell)));
    std::vector<std::string> astrLines;
    for (int i = 0; i < pGame->GetPropertyCount(); ++i) astrLines.push_back(pGame->GetProperty(i));
    platform::SetAccessibleDescription(m_pCanvas, BoardAccessibleDescription(astrLines));
}

void CViewSuDoKu::SpeakCell(int nCell, const std::string& strBefore) {
    if (!m_pCanvas || !m_aShield[0] || nCell < 0 || nCell >= 81) return;
    UpdateAccessibility();
    platform::Announce(m_pCanvas, strBefore + CellAccessibleName(CellFacts(nCell)));
}

void CViewSuDoKu::SpeakHistoryStep() {
    const CDocSuDoKu* pGame = GetGame();
    if (!pGame) return;
    const int nWas = m_nSpokenHistoryPos;
    // One step back leaves the undone move at the new position, one step on just below it.
    const int nPos = pGame->m_nHistoryPos;
    const bool bUndone = nPos == nWas - 1, bRedone = nPos == nWas + 1;
    if (!bUndone && !bRedone) return;
    const CMove& move = pGame->m_aHistory[bUndone ? nPos : nPos - 1];
    if (move.m_nRow < 0 || move.m_nCol < 0) return;
    SpeakCell(9 * move.m_nRow + move.m_nCol, bUndone ? "Undone: " : "Redone: ");
}

void CViewSuDoKu::AnnounceKeyCursor() {
    if (!m_bKeyCursor || !m_pCanvas || !m_aShield[0]) return;
    // The reader asks for the cell's name on this event: it must be the square's of now.
    UpdateAccessibility();
    platform::SetActiveDescendant(m_pCanvas, m_aShield[KeyCursorCell()]);
}
