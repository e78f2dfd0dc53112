// Forcing chains and nets, the last resort: assume each candidate of a cell (or each place of a
// digit in a unit) in turn and follow; what follows in every case is true. Or assume one
// candidate and reach a clash: it is false. Chains follow only the position's own strong links,
// nets also the ones the assumption creates, nested nets use smaller nets inside. With nesting as
// deep as needed a clash would follow from every false candidate; the depth and the work are
// bounded here (MAX_LEVEL, BUDGET), which every puzzle of the rated file stays well within.
#include <vector>

#include "explain/difficulty.h"
#include "explain/finders.h"
#include "explain/hypothesis.h"
#include "explain/proof.h"

namespace explain {
namespace {

constexpr int MAX_BRANCHES = 4;
// Nested nets go at most this deep, and all forcing of one step follows at most BUDGET
// assumptions: enough for every puzzle of the rated file (level 2 at most, a small part of the
// budget), and a bound on the time of a step on boards with many solutions, where deep nets find
// nothing.
constexpr int MAX_LEVEL = 3;
constexpr long BUDGET = 40000;

struct CFind {
    bool bFound = false;
    int nScore = 0;
    CStep step;
};

int Difficulty(int nBase, int nScore) { return nBase + difficulty::LengthBonus(nScore); }

// What every branch has in common, at the smallest total depth; kept in find when it beats it.
void Common(const CGrid& g, std::vector<CHypothesis>& branches, int nBranches, ETechnique eTechnique,
            int nBase, CFind& find, const CStep& pattern) {
    for (const CFact& f : branches[0].Facts()) {
        if (f.nParent < 0 && f.nParent != -2) continue;
        if (f.bOn ? !g.empty.Has(f.nCell) : !g.Has(f.nCell, f.nDigit)) continue;
        int nScore = f.nDepth, anIndex[MAX_BRANCHES];
        anIndex[0] = branches[0].FactOf(f.nCell, f.nDigit, f.bOn);
        bool bAll = true;
        for (int b = 1; b < nBranches && bAll; ++b) {
            anIndex[b] = branches[b].FactOf(f.nCell, f.nDigit, f.bOn);
            bAll = anIndex[b] >= 0;
            if (bAll) nScore += branches[b].Facts()[anIndex[b]].nDepth;
        }
        if (!bAll || (find.bFound && nScore >= find.nScore)) continue;
        find.bFound = true;
        find.nScore = nScore;
        find.step = pattern;
        find.step.eTechnique = eTechnique;
        find.step.nDifficulty = Difficulty(nBase, nScore);
        (f.bOn ? find.step.place : find.step.eliminate).push_back({f.nCell, f.nDigit});
        for (int b = 0; b < nBranches; ++b) find.step.chains.push_back(branches[b].PathTo(anIndex[b]));
    }
}

bool RunBranches(std::vector<CHypothesis>& branches, const CCandidate* pPremises, int n) {
    for (int b = 0; b < n; ++b)
        if (!branches[b].Run(&pPremises[b], 1, true)) return false;
    return true;
}

void CellForcing(const CGrid& g, int nLevel, ETechnique eTechnique, int nBase, CFind& find, long* pBudget) {
    std::vector<CHypothesis> branches(MAX_BRANCHES, CHypothesis(g, nLevel, pBudget));
    for (int c : g.empty) {
        int n = engine::CountDigits(g.anCand[c]);
        if (n > MAX_BRANCHES) continue;
        CCandidate premises[MAX_BRANCHES];
        int k = 0;
        for (unsigned m = g.anCand[c]; m; m &= m - 1) premises[k++] = {c, engine::LowestDigit(m)};
        if (!RunBranches(branches, premises, n)) continue;
        CStep pattern;
        pattern.marks.push_back({c, 0, ERole::PIVOT});
        pattern.nDigits = g.anCand[c];
        Common(g, branches, n, eTechnique, nBase, find, pattern);
    }
}

void UnitForcing(const CGrid& g, int nLevel, ETechnique eTechnique, int nBase, CFind& find, long* pBudget) {
    std::vector<CHypothesis> branches(MAX_BRANCHES, CHypothesis(g, nLevel, pBudget));
    for (int u = 0; u < 27; ++u)
        for (int d = 1; d <= 9; ++d) {
            CCellSet at = g.InUnit(d, u);
            int n = at.Count();
            if (n < 2 || n > MAX_BRANCHES) continue;
            CCandidate premises[MAX_BRANCHES];
            int k = 0;
            for (int c : at) premises[k++] = {c, d};
            if (!RunBranches(branches, premises, n)) continue;
            CStep pattern;
            pattern.units.push_back({u, EUnitRole::BASE});
            for (int c : at) pattern.marks.push_back({c, d, ERole::PIVOT});
            pattern.nDigits = engine::BitOf(d);
            Common(g, branches, n, eTechnique, nBase, find, pattern);
        }
}

// A candidate whose assumption clashes; at the smallest depth when bAll, else the first.
void Contradiction(const CGrid& g, int nLevel, ETechnique eTechnique, int nBase, bool bAll, CFind& find,
                   long* pBudget) {
    CHypothesis hypothesis(g, nLevel, pBudget);
    for (int c : g.empty)
        for (unsigned m = g.anCand[c]; m; m &= m - 1) {
            if (*pBudget <= 0) return;
            CCandidate premise{c, engine::LowestDigit(m)};
            if (hypothesis.Run(&premise, 1, true)) continue;
            const auto& facts = hypothesis.Facts();
            int a = hypothesis.ClashA(), b = hypothesis.ClashB();
            int nScore = facts[a].nDepth + (b >= 0 ? facts[b].nDepth : 0);
            if (find.bFound && nScore >= find.nScore) continue;
            find.bFound = true;
            find.nScore = nScore;
            find.step = CStep{};
            find.step.eTechnique = eTechnique;
            find.step.nDifficulty = Difficulty(nBase, nScore);
            find.step.eliminate.push_back(premise);
            find.step.marks.push_back({c, premise.nDigit, ERole::PIVOT});
            find.step.nDigits = engine::BitOf(premise.nDigit);
            find.step.chains.push_back(hypothesis.PathTo(a));
            if (b >= 0) find.step.chains.push_back(hypothesis.PathTo(b));
            if (!bAll) return;
        }
}

}  // namespace

int ForcingLevelOf(const CStep& step) {
    return step.eTechnique == ETechnique::NESTED_FORCING_NET
               ? 2 + (step.nDifficulty - difficulty::NESTED_FORCING_NET) / difficulty::NESTING_STEP
               : 1;
}

void FindForcing(const CGrid& grid, CBest& best) {
    struct CStage {
        ETechnique eTechnique;
        int nBase;
        int nLevel;
        int nForm;  // 0 cell, 1 unit, 2 contradiction
    };
    const CStage STAGES[] = {
        {ETechnique::CELL_FORCING_CHAIN, difficulty::CELL_FORCING_CHAIN, 0, 0},
        {ETechnique::UNIT_FORCING_CHAIN, difficulty::UNIT_FORCING_CHAIN, 0, 1},
        {ETechnique::CELL_FORCING_NET, difficulty::CELL_FORCING_NET, 1, 0},
        {ETechnique::UNIT_FORCING_NET, difficulty::UNIT_FORCING_NET, 1, 1},
        {ETechnique::CONTRADICTION_FORCING_NET, difficulty::CONTRADICTION_FORCING_NET, 1, 2},
    };
    long nBudget = BUDGET;
    for (const CStage& stage : STAGES) {
        if (!best.Wants(stage.nBase)) return;
        CFind find;
        if (stage.nForm == 0) CellForcing(grid, stage.nLevel, stage.eTechnique, stage.nBase, find, &nBudget);
        if (stage.nForm == 1) UnitForcing(grid, stage.nLevel, stage.eTechnique, stage.nBase, find, &nBudget);
        if (stage.nForm == 2)
            Contradiction(grid, stage.nLevel, stage.eTechnique, stage.nBase, true, find, &nBudget);
        if (find.bFound) {
            if (best.Wants(find.step.nDifficulty)) AddProof(grid, find.step);
            best.Offer(std::move(find.step));
            return;
        }
    }
    // Nested nets, one level deeper at a time; the first clash found is taken.
    for (int nLevel = 2; nLevel <= MAX_LEVEL && nBudget > 0; ++nLevel) {
        int nBase = difficulty::NESTED_FORCING_NET + (nLevel - 2) * difficulty::NESTING_STEP;
        if (!best.Wants(nBase)) return;
        CFind find;
        Contradiction(grid, nLevel, ETechnique::NESTED_FORCING_NET, nBase, false, find, &nBudget);
        if (find.bFound) {
            find.step.nDifficulty = nBase;
            if (best.Wants(find.step.nDifficulty)) AddProof(grid, find.step);
            best.Offer(std::move(find.step));
            return;
        }
    }
}

}  // namespace explain
