#include "cells/shield_geometry.h"

namespace {

// One flow of candidates: enabled ones grow downwards from the top, disabled ones upwards from
// the bottom.
struct CFlow {
    int x;
    int y;
    int nStep;  // +ch or -ch
};

}  // namespace

void LayoutCandidateRects(int nWidth, int nHeight, bool bPressed, const bool abPossible[10],
                          const bool abEnabled[10], CRect arcCand[10]) {
    const int cw = nWidth / 5;
    const int ch = nWidth / 4;  // from the width too: the cells are square
    CFlow enabled{2, 2, ch};
    CFlow disabled{2, nHeight - ch - 2, -ch};
    for (int d = 1; d <= CANDIDATES; ++d) {
        if (!abPossible[d]) {
            arcCand[d] = CRect{};
            continue;
        }
        CFlow& flow = abEnabled[d] ? enabled : disabled;
        int nLeft = flow.x;
        int nTop = flow.y;
        flow.x += cw;
        if (flow.x + cw >= nWidth) {
            flow.x = 2;
            flow.y += flow.nStep;
        }
        if (bPressed) {
            ++nLeft;
            ++nTop;
        }
        arcCand[d] = CRect{nLeft, nTop, nLeft + cw, nTop + ch};
    }
}

CRect DigitRectOf(int nWidth, int nHeight, bool bPressed) {
    // Both margins come from the width, in double precision.
    const int m = static_cast<int>(0.3 * nWidth);
    const int v = static_cast<int>(0.1 * nWidth);
    const CRect rc{m, v, nWidth - m, nHeight - v};
    return bPressed ? rc.Offset(1, 1) : rc;
}

CRect InnerRectOf(int nWidth, int nHeight) {
    return CRect{static_cast<int>(0.1 * nWidth), static_cast<int>(0.25 * nWidth), nWidth - 3,
                 nHeight - 3};
}

CRect ColorMarkRectOf(int nWidth, int nHeight, bool bPressed) {
    const CRect rc{nWidth / 2, nHeight / 2, nWidth - 3, nHeight - 3};
    return bPressed ? rc.Offset(1, 1) : rc;
}

CCandidateHit HitCandidates(const CRect arcCand[10], const bool abEnabled[10], int x, int y) {
    CCandidateHit hit;
    for (int d = 1; d <= CANDIDATES; ++d) {
        if (!arcCand[d].Contains(x, y)) continue;
        hit.nDigit = d;
        if (abEnabled[d]) hit.bEnabledFound = true;
    }
    return hit;
}
