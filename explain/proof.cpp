#include "explain/proof.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "explain/difficulty.h"
#include "explain/finders.h"
#include "explain/hypothesis.h"

namespace explain {
namespace {

// Following a step again must not stop where the search's shared budget stopped it: the step
// was found within that budget, so the same facts follow within any larger one.
constexpr long PROOF_BUDGET = 1L << 40;

int LevelOf(const CStep& step) {
    switch (step.eTechnique) {
    case ETechnique::CELL_FORCING_CHAIN:
    case ETechnique::UNIT_FORCING_CHAIN:
        return 0;
    case ETechnique::NESTED_FORCING_NET:
        return ForcingLevelOf(step);
    default:
        return 1;
    }
}

// The candidates a proof reads as already gone in its hypothesis's position, by cell: a nested
// net's node needs the outer facts that took them.
struct CGone {
    DigitMask anMask[81] = {};
};

// The clash's facts as node ids, in order.
void MapClash(CClash& clash, const std::vector<int>& anId) {
    for (int& n : clash.nodes) n = anId[n];
    std::sort(clash.nodes.begin(), clash.nodes.end());
}

// One hypothesis's facts and what each needs, worked out for the facts a proof uses.
class CBranchProof {
public:
    CBranchProof(const CHypothesis& h, CProof& proof, CGone& gone)
        : m_h(h), m_base(h.Base()), m_proof(proof), m_gone(gone), m_because(h.Facts().size()),
          m_anInner(h.Facts().size(), -1), m_abSeen(h.Facts().size(), 0) {}

    // Marks a fact and all it needs as used.
    void Use(int nFact) {
        std::vector<int> todo{nFact};
        while (!todo.empty()) {
            int k = todo.back();
            todo.pop_back();
            if (m_abSeen[k]) continue;
            m_abSeen[k] = 1;
            Reasons(k);
            for (int j : m_because[k]) todo.push_back(j);
        }
    }

    // The clash of a hypothesis that ran into one; false when it cannot be named.
    bool Clash(CClash& clash) {
        const auto& facts = m_h.Facts();
        int a = m_h.ClashA(), b = m_h.ClashB();
        std::vector<int> nodes;
        if (b < 0) {
            const CFact& f = facts[a];
            if (f.bOn) return false;
            if (AllOffInCell(f.nCell, -1, a, nodes)) {
                clash = {EClash::CELL, f.nCell, -1, 0, {}};
                GoneInCell(f.nCell, -1);
            } else {
                int u = UnitAllOff(f.nCell, f.nDigit, -1, a, nodes);
                if (u < 0) return false;
                clash = {EClash::UNIT, -1, u, f.nDigit, {}};
                GoneInUnit(u, f.nDigit, -1);
            }
        } else {
            int nOn = facts[a].bOn ? a : b, nOff = facts[a].bOn ? b : a;
            const CFact& x = facts[nOn];
            int y = facts[nOff].nParent;
            if (y >= 0 && facts[y].nCell != x.nCell) {
                int anUnits[3];
                CCellSet pair = CCellSet::Of(x.nCell);
                pair.Add(facts[y].nCell);
                SharedUnits(pair, anUnits);
                clash = {EClash::TWICE, -1, anUnits[0], x.nDigit, {}};
                nodes = {std::min(nOn, y), std::max(nOn, y)};
            } else {
                // The on fact was the last of its cell or of its digit in a unit; the off fact
                // takes that last one too.
                if (x.nParent < 0) return false;
                const CFact& p = facts[x.nParent];
                if (p.nCell == x.nCell) {
                    if (!AllOffInCell(x.nCell, x.nDigit, x.nParent, nodes)) return false;
                    clash = {EClash::CELL, x.nCell, -1, 0, {}};
                    GoneInCell(x.nCell, -1);
                } else {
                    int u = UnitAllOff(x.nCell, x.nDigit, p.nCell, x.nParent, nodes);
                    if (u < 0) return false;
                    clash = {EClash::UNIT, -1, u, x.nDigit, {}};
                    GoneInUnit(u, x.nDigit, -1);
                }
                nodes.push_back(nOff);
            }
        }
        for (int k : nodes) Use(k);
        clash.nodes = nodes;  // fact indexes until Emit maps them
        return true;
    }

    // Appends the used facts to the proof as nodes, in the order they followed; returns the
    // node id of each fact (-1 for unused ones).
    std::vector<int> Emit() {
        // An off fact holds as soon as the on fact it comes from was followed, which may be
        // before it is followed itself: it goes right after that fact.
        const auto& facts = m_h.Facts();
        auto Key = [&](int k) {
            const CFact& f = facts[k];
            return !f.bOn && f.nParent >= 0 ? std::tuple(f.nParent, 1, k) : std::tuple(k, 0, 0);
        };
        std::vector<int> order;
        for (size_t k = 0; k < m_abSeen.size(); ++k)
            if (m_abSeen[k]) order.push_back(static_cast<int>(k));
        std::sort(order.begin(), order.end(), [&](int a, int b) { return Key(a) < Key(b); });
        std::vector<int> anId(m_abSeen.size(), -1);
        const int nFirst = static_cast<int>(m_proof.nodes.size());
        for (size_t i = 0; i < order.size(); ++i) anId[order[i]] = nFirst + static_cast<int>(i);
        for (int k : order) {
            const CFact& f = facts[k];
            CProofNode node;
            node.cand = {f.nCell, f.nDigit};
            node.bOn = f.bOn;
            node.bAssume = f.nParent == -1;
            node.nInner = m_anInner[k];
            for (int j : m_because[k]) node.because.push_back(anId[j]);
            std::sort(node.because.begin(), node.because.end());
            m_proof.nodes.push_back(std::move(node));
        }
        return anId;
    }

private:
    // The off fact of a candidate when the candidate was gone once fact nLast had been followed:
    // the off fact itself was followed by then, or a fact before it solved the cell (whose other
    // candidates go at once, their off facts queued behind). -1 when it was not gone.
    int GoneBy(int nCell, int nDigit, int nLast) const {
        int k = m_h.FactOf(nCell, nDigit, false);
        if (k < 0 || k <= nLast) return k;
        for (int d = 1; d <= 9; ++d) {
            int j = m_h.FactOf(nCell, d, true);
            if (j >= 0 && j <= nLast) return k;
        }
        return -1;
    }

    // The off facts (gone by nLast) of every candidate of the cell in the position but nExcept.
    bool AllOffInCell(int nCell, int nExcept, int nLast, std::vector<int>& out) const {
        std::vector<int> found;
        for (unsigned m = m_base.anCand[nCell]; m; m &= m - 1) {
            int d = engine::LowestDigit(m);
            if (d == nExcept) continue;
            int k = GoneBy(nCell, d, nLast);
            if (k < 0) return false;
            found.push_back(k);
        }
        out.insert(out.end(), found.begin(), found.end());
        return true;
    }

    // A unit of nCell where the off facts (gone by nLast) took every place of the digit in the
    // position; with nWith (not -1), a unit that also holds nWith, and every place but nCell's.
    int UnitAllOff(int nCell, int nDigit, int nWith, int nLast, std::vector<int>& out) const {
        for (int i = 0; i < 3; ++i) {
            int u = SETS.anUnits[nCell][i];
            if (nWith >= 0 && !SETS.aUnit[u].Has(nWith)) continue;
            std::vector<int> found;
            bool bAll = true;
            for (int c : m_base.InUnit(nDigit, u)) {
                if (c == nCell && nWith >= 0) continue;
                int k = GoneBy(c, nDigit, nLast);
                if (k < 0) {
                    bAll = false;
                    break;
                }
                found.push_back(k);
            }
            if (!bAll) continue;
            out.insert(out.end(), found.begin(), found.end());
            return u;
        }
        return -1;
    }

    void GoneInCell(int nCell, int nExcept) {
        DigitMask nGone = static_cast<DigitMask>(engine::ALL_DIGITS & ~m_base.anCand[nCell]);
        if (nExcept > 0) nGone &= static_cast<DigitMask>(~engine::BitOf(nExcept));
        m_gone.anMask[nCell] |= nGone;
    }

    void GoneInUnit(int nUnit, int nDigit, int nExcept) {
        for (int c : SETS.aUnit[nUnit] - m_base.aPos[nDigit])
            if (c != nExcept) m_gone.anMask[c] |= engine::BitOf(nDigit);
    }

    void Reasons(int k) {
        const CFact& f = m_h.Facts()[k];
        std::vector<int>& because = m_because[k];
        if (f.nParent == -1) return;
        if (!f.bOn) {
            if (f.nParent >= 0)
                because.push_back(f.nParent);
            else
                InnerNet(k);
            return;
        }
        const CFact& p = m_h.Facts()[f.nParent];
        if (p.nCell == f.nCell) {
            AllOffInCell(f.nCell, f.nDigit, f.nParent, because);
            GoneInCell(f.nCell, f.nDigit);
            return;
        }
        int u = UnitAllOff(f.nCell, f.nDigit, p.nCell, f.nParent, because);
        if (u >= 0) GoneInUnit(u, f.nDigit, f.nCell);
    }

    // A fact a nested net set: that net again, as a step of its own, and the facts of this
    // hypothesis that took what it reads as gone.
    void InnerNet(int k) {
        const CFact& f = m_h.Facts()[k];
        const CGrid* pGrid = nullptr;
        for (const CHypothesis::CInnerRun& run : m_h.InnerRuns())
            if (run.nFact == k) pGrid = &run.grid;
        if (!pGrid) return;
        const int nLevel = m_h.Level() - 1;
        CStep inner;
        inner.eTechnique = nLevel >= 2 ? ETechnique::NESTED_FORCING_NET : ETechnique::CONTRADICTION_FORCING_NET;
        inner.nDifficulty = nLevel >= 2 ? difficulty::NESTED_FORCING_NET + (nLevel - 2) * difficulty::NESTING_STEP
                                        : difficulty::CONTRADICTION_FORCING_NET;
        inner.eliminate.push_back({f.nCell, f.nDigit});
        inner.marks.push_back({f.nCell, f.nDigit, ERole::PIVOT});
        inner.nDigits = engine::BitOf(f.nDigit);
        CGone gone;
        long nBudget = PROOF_BUDGET;
        CHypothesis below(*pGrid, nLevel, &nBudget);
        below.Record();
        CCandidate premise{f.nCell, f.nDigit};
        if (below.Run(&premise, 1, true)) return;
        inner.chains.push_back(below.PathTo(below.ClashA()));
        if (below.ClashB() >= 0) inner.chains.push_back(below.PathTo(below.ClashB()));
        CBranchProof branch(below, inner.proof, gone);
        if (!branch.Clash(inner.proof.clash)) return;
        std::vector<int> anId = branch.Emit();
        MapClash(inner.proof.clash, anId);
        // What the inner net reads as gone: gone here too, or taken by a fact of this branch.
        for (int c = 0; c < 81; ++c)
            for (unsigned m = gone.anMask[c]; m; m &= m - 1) {
                int d = engine::LowestDigit(m);
                if (!m_base.Has(c, d)) {
                    m_gone.anMask[c] |= engine::BitOf(d);
                    continue;
                }
                int j = m_h.FactOf(c, d, false);
                if (j >= 0 && j < k) m_because[k].push_back(j);
            }
        m_anInner[k] = static_cast<int>(m_proof.inner.size());
        m_proof.inner.push_back(std::move(inner));
    }

    const CHypothesis& m_h;
    const CGrid& m_base;
    CProof& m_proof;
    CGone& m_gone;
    std::vector<std::vector<int>> m_because;
    std::vector<int> m_anInner;
    std::vector<char> m_abSeen;
};

// Follows one branch from its assumption and appends what the target fact needs.
void AddBranch(const CGrid& grid, int nLevel, CCandidate premise, const CCandidate& target, bool bOn,
               CProof& proof) {
    long nBudget = PROOF_BUDGET;
    CHypothesis h(grid, nLevel, &nBudget);
    h.Record();
    if (!h.Run(&premise, 1, true)) return;
    int k = h.FactOf(target.nCell, target.nDigit, bOn);
    if (k < 0) return;
    CGone gone;
    CBranchProof branch(h, proof, gone);
    branch.Use(h.FactOf(premise.nCell, premise.nDigit, true));
    branch.Use(k);
    branch.Emit();
}

}  // namespace

void AddProof(const CGrid& grid, CStep& step) {
    step.proof = CProof{};
    const int nLevel = LevelOf(step);
    if (step.eTechnique == ETechnique::CONTRADICTION_FORCING_NET || step.eTechnique == ETechnique::NESTED_FORCING_NET) {
        long nBudget = PROOF_BUDGET;
        CHypothesis h(grid, nLevel, &nBudget);
        h.Record();
        const CCandidate premise = step.eliminate[0];
        if (h.Run(&premise, 1, true)) return;
        CGone gone;
        CBranchProof branch(h, step.proof, gone);
        branch.Use(h.FactOf(premise.nCell, premise.nDigit, true));
        if (!branch.Clash(step.proof.clash)) return;
        std::vector<int> anId = branch.Emit();
        MapClash(step.proof.clash, anId);
        return;
    }
    const bool bOn = !step.place.empty();
    const CCandidate target = bOn ? step.place[0] : step.eliminate[0];
    if (!step.units.empty()) {
        const int d = engine::LowestDigit(step.nDigits);
        for (int c : grid.InUnit(d, step.units[0].nUnit)) AddBranch(grid, nLevel, {c, d}, target, bOn, step.proof);
        return;
    }
    const int c = step.marks[0].nCell;
    for (unsigned m = grid.anCand[c]; m; m &= m - 1)
        AddBranch(grid, nLevel, {c, engine::LowestDigit(m)}, target, bOn, step.proof);
}

}  // namespace explain
