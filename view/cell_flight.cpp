/*
 * Works out each window's step towards its target, in frames of BeginFrame, a MoveCell per cell
 * and EndFrame, which passes the largest distance seen on as the next frame's starting threshold.
 */
#include "view/cell_flight.h"

#include <cmath>

CCellFlight::CCellFlight() : m_abMoving{}, m_fThreshold(10000.0f), m_fMaxDist(0), m_bMoved(false) {}

void CCellFlight::BeginFrame() {
    m_bMoved = false;
    m_fMaxDist = 0;
}

bool CCellFlight::MoveCell(int nCell, int nLeft, int nTop, int nTargetX, int nTargetY,
                           int& nNewLeft, int& nNewTop, bool& bStarts) {
    const float dx = static_cast<float>(nTargetX - nLeft);
    const float dy = static_cast<float>(nTargetY - nTop);
    const float fDist = std::sqrt(dx * dx + dy * dy);
    if (fDist > m_fMaxDist) m_fMaxDist = fDist;
    const bool bWasMoving = m_abMoving[nCell];
    if (fDist >= m_fThreshold) m_abMoving[nCell] = true;
    if (!m_abMoving[nCell]) return false;
    const float fStep = fDist < 20.0f ? fDist : 20.0f;
    // Also keeps a distance of 0 from reaching the divisions below.
    if (!(fStep > 0.5f)) return false;
    // Truncated towards zero: dx 30 and dy 40 make distance 50, so a step of 20 gives 12 and 16.
    const int mx = static_cast<int>(dx * fStep / fDist);
    const int my = static_cast<int>(dy * fStep / fDist);
    if (mx == 0 && my == 0) return false;
    nNewLeft = nLeft + mx;
    nNewTop = nTop + my;
    bStarts = !bWasMoving;
    m_bMoved = true;
    return true;
}

bool CCellFlight::EndFrame() {
    m_fThreshold = m_fMaxDist;
    return m_fMaxDist != 0 && (m_fMaxDist >= 1.0f || m_bMoved);
}
