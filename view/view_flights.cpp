// The cell windows fly to their places when a game starts or a puzzle arrives. Messages are
// pumped between frames, so the targets are worked out again every frame: a size change, or a
// given written meanwhile, is followed rather than undone.
#include <cstdint>

#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "view/cell_flight.h"
#include "view/view_sudoku.h"

CPointI CViewSuDoKu::FlightTarget(int nCell) const {
    CDocSuDoKu* pGame = GetGame();
    if (pGame && pGame->m_board.m_abGiven[nCell]) {
        wxPoint pt = m_aShield[nCell]->GetPosition();
        if (pt.x == PARK_X && pt.y == PARK_Y) return {PARK_X, PARK_Y};
        return geometry::DiscardPoint(m_nCellSize, ClientHeight());
    }
    const CRect rc = CellRect(nCell / 9, nCell % 9);
    return {rc.left, rc.top};
}

void CViewSuDoKu::FlyCells(int nFrameMs) {
    if (!m_pCanvas || !m_aShield[0]) return;
    ++m_nFlightDepth;
    CCellFlight flight;
    bool bQuit = false;
    bool bAgain = true;
    while (bAgain && !bQuit) {
        if (!platform::PumpPendingMessages()) bQuit = true;
        // The canvas may have gone while messages were handled.
        if (!m_pCanvas || bQuit) break;
        flight.BeginFrame();
        const uint32_t t0 = platform::TickCount();
        for (int nCell = 0; nCell < 81 && m_pCanvas; ++nCell) {
            const wxPoint pt = m_aShield[nCell]->GetPosition();
            const CPointI target = FlightTarget(nCell);
            int nLeft = 0, nTop = 0;
            bool bStarts = false;
            if (!flight.MoveCell(nCell, pt.x, pt.y, target.x, target.y, nLeft, nTop, bStarts))
                continue;
            MoveCell(nCell, nLeft, nTop, bStarts);
            if (!platform::PumpPendingMessages()) {
                bQuit = true;
                break;
            }
        }
        if (!m_pCanvas) break;
        bAgain = flight.EndFrame();
        if (flight.Moved() && !bQuit) {
            const uint32_t nWait = t0 + static_cast<uint32_t>(nFrameMs) - platform::TickCount();
            if (nWait != 0 && nWait <= static_cast<uint32_t>(nFrameMs)) platform::Sleep(nWait);
        }
    }
    // The program is closing: every window goes straight to its place.
    if (bQuit && m_pCanvas) {
        for (int nCell = 0; nCell < 81; ++nCell) {
            const CPointI target = FlightTarget(nCell);
            MoveCell(nCell, target.x, target.y, false);
        }
    }
    --m_nFlightDepth;
}

void CViewSuDoKu::FlyInCells() {
    if (!m_pCanvas || !m_aShield[0]) return;
    for (int nCell = 0; nCell < 81; ++nCell) {
        CWndShield* pShield = m_aShield[nCell];
        pShield->m_nDigit = 0;
        InvalidateCell(nCell);
        bool bLayout = false;
        for (int d = 0; d <= 9; ++d) {
            if (pShield->m_abCandEnabled[d]) continue;
            pShield->m_abCandEnabled[d] = true;
            bLayout = true;
        }
        if (bLayout) pShield->LayoutCandidates();
    }
    // Windows out of sight come in from just above the top-left corner.
    for (int nCell = 0; nCell < 81; ++nCell)
        if (!IsOnClient(nCell)) MoveCell(nCell, 0, -2 * m_nCellSize, true);
    FlyCells(50);
}

void CViewSuDoKu::ArrangeCells() {
    if (!m_pCanvas || !m_aShield[0]) return;
    const CPointI ptDiscard = geometry::DiscardPoint(m_nCellSize, ClientHeight());
    for (int nCell = 0; nCell < 81; ++nCell)
        if (!IsOnClient(nCell)) MoveCell(nCell, ptDiscard.x, ptDiscard.y, true);
    FlyCells(50);
}
