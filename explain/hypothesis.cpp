#include "explain/hypothesis.h"

namespace explain {

CHypothesis::CHypothesis(const CGrid& grid, int nLevel, long* pBudget)
    : m_base(grid), m_nLevel(nLevel), m_pBudget(pBudget), m_anStamp(81 * 10 * 2, 0), m_anIndex(81 * 10 * 2, 0) {
    m_facts.reserve(256);
}

bool CHypothesis::Push(int nCell, int nDigit, bool bOn, int nParent) {
    int k = (nCell * 10 + nDigit) * 2 + (bOn ? 1 : 0);
    if (m_anStamp[k] == m_nStamp) return true;
    m_anStamp[k] = m_nStamp;
    m_anIndex[k] = static_cast<int>(m_facts.size());
    int nDepth = nParent >= 0 ? m_facts[nParent].nDepth + 1 : 1;
    m_facts.push_back({nCell, nDigit, bOn, nParent, nDepth});
    int nOther = FactOf(nCell, nDigit, !bOn);
    if (nOther >= 0) {
        m_nClashA = nOther;
        m_nClashB = static_cast<int>(m_facts.size()) - 1;
        return false;
    }
    return true;
}

bool CHypothesis::Run(const CCandidate* pPremises, int nPremises, bool bOn) {
    ++m_nStamp;
    --*m_pBudget;
    m_facts.clear();
    m_nClashA = m_nClashB = -1;
    if (m_bRecord) m_innerRuns.clear();
    for (int c = 0; c < 81; ++c) m_anCand[c] = m_base.anCand[c];
    for (int d = 1; d <= 9; ++d) m_aPos[d] = m_base.aPos[d];
    m_solved = SETS.all - m_base.empty;
    for (int u = 0; u < 27; ++u) {
        m_anPlaced[u] = 0;
        for (int c : SETS.aUnit[u] - m_base.empty) m_anPlaced[u] |= engine::BitOf(m_base.anFigure[c]);
    }
    for (int i = 0; i < nPremises; ++i)
        if (!Push(pPremises[i].nCell, pPremises[i].nDigit, bOn, -1)) return false;
    m_nHead = 0;
    for (;;) {
        if (!Follow()) return false;
        if (m_nLevel < 2) return true;
        int nNested = Nested();
        if (nNested < 0) return false;
        if (nNested == 0) return true;
    }
}

bool CHypothesis::Follow() {
    // Facts followed before a nested net ran are not followed again.
    for (; m_nHead < m_facts.size(); ++m_nHead) {
        const CFact f = m_facts[m_nHead];
        const int i = static_cast<int>(m_nHead);
        const int c = f.nCell, d = f.nDigit;
        if (f.bOn) {
            if (m_solved.Has(c)) {
                m_nClashA = i;
                return false;
            }
            for (unsigned m = m_anCand[c] & ~engine::BitOf(d); m; m &= m - 1)
                if (!Push(c, engine::LowestDigit(m), false, i)) return false;
            for (int p : m_aPos[d] & SETS.aPeers[c])
                if (!Push(p, d, false, i)) return false;
            for (unsigned m = m_anCand[c]; m; m &= m - 1) m_aPos[engine::LowestDigit(m)].Remove(c);
            m_anCand[c] = 0;
            m_solved.Add(c);
            for (int k = 0; k < 3; ++k) m_anPlaced[SETS.anUnits[c][k]] |= engine::BitOf(d);
            continue;
        }
        if (m_solved.Has(c) || !(m_anCand[c] & engine::BitOf(d))) continue;
        m_anCand[c] &= static_cast<DigitMask>(~engine::BitOf(d));
        m_aPos[d].Remove(c);
        const bool bStatic = m_nLevel == 0;
        int n = engine::CountDigits(m_anCand[c]);
        if (n == 0) {
            m_nClashA = i;
            return false;
        }
        if (n == 1 && (!bStatic || engine::CountDigits(m_base.anCand[c]) == 2))
            if (!Push(c, engine::LowestDigit(m_anCand[c]), true, i)) return false;
        for (int k = 0; k < 3; ++k) {
            int u = SETS.anUnits[c][k];
            if (m_anPlaced[u] & engine::BitOf(d)) continue;
            CCellSet at = m_aPos[d] & SETS.aUnit[u];
            if (at.Empty()) {
                m_nClashA = i;
                return false;
            }
            if (!at.Several() && (!bStatic || m_base.InUnit(d, u).Count() == 2))
                if (!Push(at.First(), d, true, i)) return false;
        }
    }
    return true;
}

// Removes one candidate of the assumed position that a net of the level below disproves: 1 when
// it did, 0 when there is none, -1 when the removal clashes.
int CHypothesis::Nested() {
    CGrid inner = m_base;
    for (int c = 0; c < 81; ++c) {
        inner.anCand[c] = m_anCand[c];
        if (m_solved.Has(c) && m_base.empty.Has(c)) {
            // A cell the assumption solved: its figure is the fact that is true there.
            for (int d = 1; d <= 9; ++d)
                if (FactOf(c, d, true) >= 0) inner.anFigure[c] = d;
            inner.empty.Remove(c);
        }
    }
    for (int d = 1; d <= 9; ++d) inner.aPos[d] = m_aPos[d];
    CHypothesis below(inner, m_nLevel - 1, m_pBudget);
    for (int c : inner.empty)
        for (unsigned m = inner.anCand[c]; m; m &= m - 1) {
            if (*m_pBudget <= 0) return 0;
            CCandidate premise{c, engine::LowestDigit(m)};
            if (below.Run(&premise, 1, true)) continue;
            if (m_bRecord) m_innerRuns.push_back({static_cast<int>(m_facts.size()), inner});
            return Push(c, premise.nDigit, false, -2) ? 1 : -1;
        }
    return 0;
}

CChain CHypothesis::PathTo(int nFact) const {
    std::vector<int> path;
    for (int k = nFact; k >= 0; k = m_facts[k].nParent) path.push_back(k);
    CChain chain;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const CFact& f = m_facts[*it];
        chain.nodes.push_back({CCellSet::Of(f.nCell), f.nDigit, f.bOn, false});
    }
    // A link into a true fact is strong (it is the only way left), into a false one weak.
    for (size_t i = 0; i + 1 < chain.nodes.size(); ++i) chain.nodes[i].bStrongToNext = chain.nodes[i + 1].bOn;
    return chain;
}

}  // namespace explain
