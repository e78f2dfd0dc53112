// Conflict marks: figures that repeat in a unit are drawn in red, on the board and in the cell
// windows, while "Show conflicts" is on. The cell windows get a flag; they never read the game.
#include "view/view_conflicts.h"

#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "view/view_sudoku.h"

void FindConflicts(const int* aCells, bool* abConflict) {
    for (int i = 0; i < 81; ++i) {
        abConflict[i] = false;
        if (aCells[i] < 1 || aCells[i] > 9) continue;
        for (int j = 0; j < 81 && !abConflict[i]; ++j)
            if (j != i && aCells[j] == aCells[i] &&
                geometry::SharesUnit(i / 9, i % 9, j / 9, j % 9))
                abConflict[i] = true;
    }
}

void CViewSuDoKu::OnShowConflicts() {
    m_bShowConflicts = !m_bShowConflicts;
    PushConflicts();
    InvalidateView();
}

void CViewSuDoKu::PushConflicts() {
    CDocSuDoKu* pGame = GetGame();
    bool abConflict[81] = {};
    if (pGame && m_bShowConflicts) FindConflicts(pGame->m_board.m_aCells, abConflict);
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
