// Hint's chains drawn as chains: once the conclusion is shown, a line from node to node of every
// chain (solid for a strong link, dashed for a weak one, an arrowhead where the implication goes)
// and every candidate of a node numbered, each chain or forcing branch in its own colour. The
// figures go into a CHintOverlay in the canvas's coordinates that the view and every cell window
// paint (cells/hint_overlay.h).
#include <wx/dc.h>
#include <wx/dcclient.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "cells/hint_overlay.h"
#include "cells/shield_geometry.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "explain/step_text.h"
#include "view/view_sudoku.h"

namespace {

struct CAnchor {
    int x;
    int y;
    CRect rc;  // the candidate's rectangle in the canvas
};

}  // namespace

// Where digit d of a square stands on the canvas, as the cell window lays its candidates out;
// the middle of the square when the digit is not shown there.
static CAnchor CandidateAnchor(const CRect& rcCell, const CWndShield* pShield, int nDigit) {
    CRect arcCand[10];
    const int s = rcCell.Width();
    bool abPossible[10] = {}, abEnabled[10] = {};
    if (pShield && pShield->m_nDigit == 0) {
        std::copy(pShield->m_abCandPossible, pShield->m_abCandPossible + 10, abPossible);
        std::copy(pShield->m_abCandEnabled, pShield->m_abCandEnabled + 10, abEnabled);
    }
    LayoutCandidateRects(s, s, pShield && pShield->m_bPressed, abPossible, abEnabled, arcCand);
    const CRect& rc = arcCand[nDigit];
    if (rc.IsEmpty()) {
        const CRect rcMiddle{rcCell.left + s / 2 - s / 10, rcCell.top + s / 2 - s / 8, rcCell.left + s / 2 + s / 10,
                             rcCell.top + s / 2 + s / 8};
        return {(rcMiddle.left + rcMiddle.right) / 2, (rcMiddle.top + rcMiddle.bottom) / 2, rcMiddle};
    }
    const CRect rcCanvas = rc.Offset(rcCell.left, rcCell.top);
    return {(rcCanvas.left + rcCanvas.right) / 2, (rcCanvas.top + rcCanvas.bottom) / 2, rcCanvas};
}

void CViewSuDoKu::BuildHintOverlay(CHintOverlay& overlay) const {
    overlay = CHintOverlay{};
    overlay.nLineWidth = std::max(2, m_nCellSize / 20);
    // At the first start's 800 x 630 the cells are 45 pixels: the digits' ink is 9 pixels high.
    overlay.nBadgeHeight = std::max(16, m_nCellSize / 3);
    const explain::CStep* pStep = HintStep();
    if (!pStep || !m_pCanvas || m_hint.eStage != EHintStage::Conclusion || !g_bShowCandidates) return;
    // Badges by their cell, laid out once all are known.
    std::map<int, std::vector<CHintBadge>> badgesOf;
    // Links that two branches share run side by side.
    std::map<std::tuple<int, int, int, int>, int> linksOn;
    for (size_t nChain = 0; nChain < pStep->chains.size(); ++nChain) {
        const explain::CChain& chain = pStep->chains[nChain];
        const uint32_t clr = HintBranchColor(static_cast<int>(nChain));
        std::vector<std::vector<CAnchor>> aNodes;
        for (size_t i = 0; i < chain.nodes.size(); ++i) {
            const explain::CChainNode& node = chain.nodes[i];
            std::vector<CAnchor> anchors;
            for (int nCell = 0; nCell < 81; ++nCell) {
                if (!node.cells.Has(nCell)) continue;
                const CAnchor anchor = CandidateAnchor(CellRect(nCell / 9, nCell % 9), m_aShield[nCell], node.nDigit);
                anchors.push_back(anchor);
                // Above the candidate's right half: the digit stays in view below and beside it.
                badgesOf[nCell].push_back(CHintBadge{anchor.x, anchor.rc.top + 3, static_cast<int>(i + 1), clr});
            }
            aNodes.push_back(std::move(anchors));
        }
        for (size_t i = 0; i + 1 < aNodes.size(); ++i) {
            // Between the two nearest candidates of a group node and the next node.
            const CAnchor* pFrom = nullptr;
            const CAnchor* pTo = nullptr;
            long nBest = -1;
            for (const CAnchor& a : aNodes[i])
                for (const CAnchor& b : aNodes[i + 1]) {
                    const long n = static_cast<long>(a.x - b.x) * (a.x - b.x) + static_cast<long>(a.y - b.y) * (a.y - b.y);
                    if (nBest < 0 || n < nBest) {
                        nBest = n;
                        pFrom = &a;
                        pTo = &b;
                    }
                }
            if (!pFrom) continue;
            // From the edge of one candidate to the edge of the next, so both digits stay clear.
            const double fx = pTo->x - pFrom->x, fy = pTo->y - pFrom->y;
            const double fLength = std::hypot(fx, fy);
            const double fRadius = std::min(fLength / 2 - 1, std::max(pFrom->rc.Width(), pFrom->rc.Height()) / 2.0 + 1);
            const double fCut = std::max(0.0, fRadius);
            const double ux = fLength > 0 ? fx / fLength : 0, uy = fLength > 0 ? fy / fLength : 0;
            CHintLink link;
            link.x1 = static_cast<int>(std::lround(pFrom->x + ux * fCut));
            link.y1 = static_cast<int>(std::lround(pFrom->y + uy * fCut));
            link.x2 = static_cast<int>(std::lround(pTo->x - ux * fCut));
            link.y2 = static_cast<int>(std::lround(pTo->y - uy * fCut));
            link.clr = clr;
            link.bStrong = chain.nodes[i].bStrongToNext;
            const int nShift = linksOn[{link.x1, link.y1, link.x2, link.y2}]++ * (overlay.nLineWidth + 1);
            if (nShift > 0 && fLength > 0) {
                const int sx = static_cast<int>(std::lround(-uy * nShift)), sy = static_cast<int>(std::lround(ux * nShift));
                link.x1 += sx;
                link.x2 += sx;
                link.y1 += sy;
                link.y2 += sy;
            }
            overlay.links.push_back(link);
        }
    }
    // In each cell, left to right and top to bottom, each badge clear of the one before by two
    // pixels, so that "1" and "2" side by side never read as "12".
    wxClientDC dc(m_pCanvas);
    for (auto& [nCell, badges] : badgesOf) {
        std::stable_sort(badges.begin(), badges.end(), [](const CHintBadge& a, const CHintBadge& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        int nRight = -1000, nRowY = -1000;
        for (CHintBadge& badge : badges) {
            if (badge.y != nRowY) nRight = -1000;
            nRowY = badge.y;
            badge.x = std::max(badge.x, nRight + 2);
            nRight = badge.x + HintBadgeWidth(dc, overlay.nBadgeHeight, badge.nNumber);
            overlay.badges.push_back(badge);
        }
    }
}

void CViewSuDoKu::PushHintOverlay() {
    CHintOverlay overlay;
    BuildHintOverlay(overlay);
    const bool bChanged = !(overlay == m_hintOverlay);
    m_hintOverlay = std::move(overlay);
    const CHintOverlay* pOverlay = m_hintOverlay.IsEmpty() ? nullptr : &m_hintOverlay;
    for (CWndShield* pShield : m_aShield) {
        if (!pShield) continue;
        if (pShield->m_pHintOverlay == pOverlay && !bChanged) continue;
        pShield->m_pHintOverlay = pOverlay;
        if (pShield->GetHandle()) pShield->Refresh(false);
    }
    if (bChanged) InvalidateView();
}

void CViewSuDoKu::DrawHintLinks(wxDC& dc) const {
    DrawHintOverlay(dc, m_hintOverlay, 0, 0);
}

std::string CViewSuDoKu::HintBranchWords() const {
    const explain::CStep* pStep = HintStep();
    if (!pStep || m_hint.eStage != EHintStage::Conclusion || pStep->chains.empty()) return std::string();
    const bool bForcing = explain::FamilyOf(*pStep) == explain::EFamily::FORCING;
    std::string strWords = "Lines: solid a strong link, dashed a weak one, the arrow to what follows; "
                           "the badges number the nodes.";
    for (size_t i = 0; i < pStep->chains.size(); ++i)
        strWords += "\n" + HintBranchColorName(static_cast<int>(i)) + (bForcing ? " branch: " : " chain: ") +
                    explain::ChainText(pStep->chains[i]);
    return strWords;
}
