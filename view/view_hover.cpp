// Hover highlighting: the bands over the hovered cell's row, column and box, and the eye
// catcher, which shows the digit under the pointer everywhere on the board. Each update
// invalidates only what changes.
#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "engine/candidate_masks.h"
#include "view/view_sudoku.h"

// Looks for a digit in the palette first, then among the givens. Elsewhere, or with the eye
// catcher off, the digit stays 0 and the cell -1, which puts out the old bands and highlight.
void CViewSuDoKu::OnMouseMove(int x, int y) {
    CDocSuDoKu* pGame = GetGame();
    if (!pGame || !m_aShield[0]) return;
    int nDigit = 0;
    if (m_bEyeCatcher)
        for (int d = 1; d <= 9 && nDigit == 0; ++d)
            if (PaletteRect(d).Contains(x, y)) nDigit = d;
    int nRow = -1, nCol = -1;
    if (m_bEyeCatcher && nDigit == 0) {
        for (int nCell = 0; nCell < 81; ++nCell) {
            if (CellRect(nCell / 9, nCell % 9).Contains(x, y) && pGame->m_board.m_abGiven[nCell]) {
                nDigit = pGame->m_board.m_aSolution[nCell];
                nRow = nCell / 9;
                nCol = nCell % 9;
                break;
            }
        }
    }
    // Compared before SetHighlightDigit runs, because that overwrites the stored hover cell.
    // Storing the cell again at the end covers a move on which the digit stays the same.
    if (nRow != m_nHoverRow || nCol != m_nHoverCol) UpdateBands(nRow, nCol);
    if (nDigit != m_nHighlightDigit) {
        SetHighlightDigit(nRow, nCol, nDigit);
        BroadcastHover(nRow, nCol, nDigit);
    }
    m_nHoverRow = nRow;
    m_nHoverCol = nCol;
}

// Moves only the bands; the digit under the pointer comes separately through OnCellHover.
void CViewSuDoKu::OnCellMouseMove(int nID) {
    const int nRow = CellRowOf(nID), nCol = CellColOf(nID);
    if (nRow != m_nHoverRow || nCol != m_nHoverCol) UpdateBands(nRow, nCol);
    m_nHoverRow = nRow;
    m_nHoverCol = nCol;
}

void CViewSuDoKu::OnCellHover(int nID, int nDigit) {
    const int nRow = CellRowOf(nID), nCol = CellColOf(nID);
    if (m_bEyeCatcher) BroadcastHover(nRow, nCol, nDigit);
    SetHighlightDigit(nRow, nCol, nDigit);
}

void CViewSuDoKu::ComputeBands(int nRow, int nCol) {
    if (nRow < 0 || nCol < 0) {
        m_rcRowBand = m_rcColBand = m_rcBoxBand = CRect{};
        return;
    }
    // Integer division finds the box's first square: row 7 and column 4 give 6 and 3.
    const int r0 = nRow / 3 * 3, c0 = nCol / 3 * 3;
    const CRect rcRowFirst = CellRect(nRow, 0), rcRowLast = CellRect(nRow, 8);
    const CRect rcColFirst = CellRect(0, nCol), rcColLast = CellRect(8, nCol);
    const CRect rcBoxFirst = CellRect(r0, c0), rcBoxLast = CellRect(r0 + 2, c0 + 2);
    m_rcRowBand =
        CRect{rcRowFirst.left, rcRowFirst.top, rcRowLast.right, rcRowLast.bottom}.Inflate(2);
    m_rcColBand =
        CRect{rcColFirst.left, rcColFirst.top, rcColLast.right, rcColLast.bottom}.Inflate(2);
    m_rcBoxBand =
        CRect{rcBoxFirst.left, rcBoxFirst.top, rcBoxLast.right, rcBoxLast.bottom}.Inflate(2);
}

// The old rectangles are invalidated before ComputeBands overwrites them, or the old bands would
// stay on screen. The hover cell is left for the caller to store.
void CViewSuDoKu::UpdateBands(int nRow, int nCol) {
    InvalidateRect(m_rcRowBand);
    InvalidateRect(m_rcColBand);
    InvalidateRect(m_rcBoxBand);
    ComputeBands(nRow, nCol);
    InvalidateRect(m_rcRowBand);
    InvalidateRect(m_rcColBand);
    InvalidateRect(m_rcBoxBand);
    for (int nCell = 0; nCell < 81; ++nCell) {
        CWndShield* pShield = m_aShield[nCell];
        // The row is tested first, so that "no cell" never reaches SharesUnit as index -10.
        const bool bFlag =
            m_bRedLines && nRow >= 0 && engine::SharesUnit(nCell, 9 * nRow + nCol);
        if (pShield->m_bHighlight != bFlag) InvalidateCell(nCell);
        pShield->m_bHighlight = bFlag;
    }
}

void CViewSuDoKu::SetHighlightDigit(int nRow, int nCol, int nDigit) {
    // With the eye catcher off, a call for a cell is ignored, but one with row -1 still passes, so
    // a lit digit can be put out.
    if (nRow >= 0 && !m_bEyeCatcher) return;
    CDocSuDoKu* pGame = GetGame();
    if (nDigit != m_nHighlightDigit && pGame) {
        // m_nHighlightDigit must keep the old digit until the loop ends: going from 3 to 7
        // repaints both palette squares and the givens showing either digit. Digit 0 has no
        // palette square.
        if (m_nHighlightDigit != 0) InvalidateRect(PaletteRect(m_nHighlightDigit));
        if (nDigit != 0) InvalidateRect(PaletteRect(nDigit));
        const CBoard& board = pGame->m_board;
        for (int nCell = 0; nCell < 81; ++nCell) {
            if (!board.m_abGiven[nCell]) continue;
            const int f = board.m_aSolution[nCell];
            if (f == nDigit || f == m_nHighlightDigit)
                InvalidateRect(CellRect(nCell / 9, nCell % 9));
        }
    }
    m_nHighlightDigit = nDigit;
    m_nHoverRow = nRow;
    m_nHoverCol = nCol;
}

void CViewSuDoKu::BroadcastHover(int nRow, int nCol, int nDigit) {
    for (int nCell = 0; nCell < 81; ++nCell) {
        CWndShield* pShield = m_aShield[nCell];
        // Row -1 comes from the palette or from clearing and flags every window; a real cell flags
        // only those sharing a unit with it.
        const bool bFlag = nRow == -1 || engine::SharesUnit(nCell, 9 * nRow + nCol);
        if (pShield->m_nHover != nDigit) InvalidateCell(nCell);
        pShield->m_nHover = nDigit;
        pShield->m_bHoverBack = bFlag;
    }
}

void CViewSuDoKu::ClearHover() {
    // The windows' pointers are null once the canvas is destroyed, and the calls below dereference
    // each of them.
    if (!m_aShield[0]) return;
    UpdateBands(-1, -1);
    SetHighlightDigit(-1, -1, 0);
    BroadcastHover(-1, -1, 0);
    m_nHoverRow = m_nHoverCol = -1;
}
