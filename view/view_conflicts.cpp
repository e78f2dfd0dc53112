// Conflict marks: figures that repeat in a unit are drawn in red, on the board and in the cell
// windows, while "Show conflicts" is on. The cell windows get a flag; they never read the game.
#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "engine/clashes.h"
#include "view/view_sudoku.h"

void CViewSuDoKu::OnShowConflicts() {
    m_bShowConflicts = !m_bShowConflicts;
    PushConflicts();
    InvalidateView();
}

void CViewSuDoKu::PushConflicts() {
    CDocSuDoKu* pGame = GetGame();
    bool abConflict[81] = {};
    if (pGame && m_bShowConflicts) engine::FindClashes(pGame->m_board.m_aCells, abConflict);
    // Check's marks use the same red.
    for (int nCell = 0; nCell < 81; ++nCell) abConflict[nCell] |= m_abWrong[nCell];
    bool bViewChanged = false;
    for (int nCell = 0; nCell < 81; ++nCell) {
        if (m_abConflict[nCell] != abConflict[nCell]) {
            m_abConflict[nCell] = abConflict[nCell];
            bViewChanged = true;
        }
        CWndShield* pShield = m_aShield[nCell];
        if (pShield && pShield->m_bConflict != abConflict[nCell]) {
            pShield->m_bConflict = abConflict[nCell];
            InvalidateCell(nCell);
        }
    }
    // The givens are the view's own figures.
    if (bViewChanged) InvalidateView();
}
