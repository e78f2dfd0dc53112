/*
 * Checks the proof carried by a forcing step against a plain board, using its own arithmetic for
 * rows, columns and boxes. The nodes are split into branches, one for each assumption; each node
 * must follow from earlier nodes of its branch, and the branches must end in a clash or in the
 * shared conclusion. A node may rest on an inner net, which is checked the same way on a reduced
 * copy of the board. An empty string means the proof holds; otherwise the text tells the first
 * failure. Checking leaves the board as it is, so a step is checked first and applied afterwards.
 */
#include "tests/explain/proof_checker.h"

#include <vector>

namespace proof_check {
namespace {

using explain::CProof;
using explain::CProofNode;
using explain::CStep;
using explain::EClash;
using explain::ETechnique;

int Row(int c) { return c / 9; }
int Col(int c) { return c % 9; }
// Integer division drops to the box's first row: cell 50 is row 5, column 5, which gives 5 / 3 * 3
// + 5 / 3 = 3 + 1 = box 4.
int Box(int c) { return Row(c) / 3 * 3 + Col(c) / 3; }

// Units 0..8 rows, 9..17 columns, 18..26 boxes, as the steps number them.
bool InUnit(int c, int u) {
    if (u < 9) return Row(c) == u;
    if (u < 18) return Col(c) == u - 9;
    return Box(c) == u - 18;
}

// A cell does not see itself, so a node cannot be struck out by its own candidate.
bool Sees(int a, int b) { return a != b && (Row(a) == Row(b) || Col(a) == Col(b) || Box(a) == Box(b)); }

std::string Name(const CProofNode& n) {
    return "r" + std::to_string(Row(n.cand.nCell) + 1) + "c" + std::to_string(Col(n.cand.nCell) + 1) +
           (n.bOn ? "=" : "<>") + std::to_string(n.cand.nDigit);
}

bool SameCand(const CProofNode& n, int nCell, int nDigit) { return n.cand.nCell == nCell && n.cand.nDigit == nDigit; }

// The cells of a unit where the digit is a candidate on the board.
std::vector<int> Places(const CBoard& b, int u, int d) {
    std::vector<int> out;
    for (int c = 0; c < 81; ++c)
        if (InUnit(c, u) && b.Has(c, d)) out.push_back(c);
    return out;
}

// The nodes name exactly the candidates of a cell on the board but one digit (0: none), all off.
bool CoversCell(const CBoard& b, const CProof& proof, const std::vector<int>& ids, int c, int nExcept) {
    unsigned nSeen = 0;
    for (int k : ids) {
        const CProofNode& n = proof.nodes[k];
        if (n.bOn || n.cand.nCell != c || n.cand.nDigit == nExcept || !b.Has(c, n.cand.nDigit)) return false;
        nSeen |= 1u << (n.cand.nDigit - 1);
    }
    unsigned nWant = b.anCand[c] & ~(nExcept ? 1u << (nExcept - 1) : 0u);
    return nSeen == nWant && static_cast<size_t>(__builtin_popcount(nSeen)) == ids.size();
}

// The nodes name exactly the places of a digit in a unit on the board but one cell (-1: none).
bool CoversUnit(const CBoard& b, const CProof& proof, const std::vector<int>& ids, int u, int d, int nExcept) {
    std::vector<int> want;
    for (int c : Places(b, u, d))
        if (c != nExcept) want.push_back(c);
    // The wanted cells are all different, so with equal sizes and each one found, no node can be a
    // duplicate or a stranger.
    if (want.size() != ids.size()) return false;
    for (int c : want) {
        bool bFound = false;
        for (int k : ids) bFound = bFound || (SameCand(proof.nodes[k], c, d) && !proof.nodes[k].bOn);
        if (!bFound) return false;
    }
    return true;
}

// Declared ahead because CheckNode and CheckProof call each other for inner nets.
std::string CheckProof(const CBoard& b, const CStep& step, int nDepth);

// Returns an empty string if the node is a candidate of the board and is justified in one of four
// ways: as an assumption, by an inner net, by an on node that strikes it out, or as the last
// candidate or place left.
std::string CheckNode(const CBoard& b, const CProof& proof, int i, const std::vector<int>& anBranch, int nDepth) {
    const CProofNode& n = proof.nodes[i];
    const std::string strAt = "node " + std::to_string(i) + " " + Name(n) + ": ";
    // The range test comes first so that the board is not asked about a cell outside it.
    if (n.cand.nCell < 0 || n.cand.nCell > 80 || !b.Has(n.cand.nCell, n.cand.nDigit))
        return strAt + "not a candidate of the position";
    // Reasons must come earlier, which rules out circular arguments, and must lie on the same
    // branch, since another branch rests on a different assumption. This also makes the indices
    // valid for the code below.
    for (int k : n.because)
        if (k < 0 || k >= i || anBranch[k] != anBranch[i]) return strAt + "needs a node that is not before it on its branch";
    if (n.bAssume) return n.bOn && n.because.empty() && n.nInner < 0 ? "" : strAt + "a bad assumption";
    // This case returns before the test for missing reasons, so an inner net may also stand on the
    // unreduced board.
    if (n.nInner >= 0) {
        if (n.bOn || n.nInner >= static_cast<int>(proof.inner.size())) return strAt + "a bad inner net";
        // The inner net works on a copy from which the node's reasons, all of them off nodes, are
        // removed. It must then eliminate exactly this node's candidate.
        CBoard inner = b;
        for (int k : n.because) {
            if (proof.nodes[k].bOn) return strAt + "an inner net reads an on node as gone";
            inner.Remove(proof.nodes[k].cand.nCell, proof.nodes[k].cand.nDigit);
        }
        const CStep& net = proof.inner[n.nInner];
        if (net.eliminate.size() != 1 || net.eliminate[0] != n.cand) return strAt + "the inner net proves something else";
        std::string strWhy = CheckProof(inner, net, nDepth + 1);
        return strWhy.empty() ? "" : strAt + "inner net: " + strWhy;
    }
    if (n.because.empty()) return strAt + "nothing forces it";
    // An off node has a single cause: an on node with another digit in the same cell, or with the
    // same digit in a cell that sees it.
    if (!n.bOn) {
        if (n.because.size() != 1) return strAt + "an off node needs one on node";
        const CProofNode& by = proof.nodes[n.because[0]];
        bool bSees = by.bOn && ((by.cand.nCell == n.cand.nCell && by.cand.nDigit != n.cand.nDigit) ||
                                (by.cand.nDigit == n.cand.nDigit && Sees(by.cand.nCell, n.cand.nCell)));
        return bSees ? "" : strAt + Name(by) + " does not take it";
    }
    // An on node needs all its rivals gone: either the other candidates of its cell or the other
    // places of its digit in one unit. One row, column or box is enough.
    if (CoversCell(b, proof, n.because, n.cand.nCell, n.cand.nDigit)) return "";
    for (int u = 0; u < 27; ++u)
        if (InUnit(n.cand.nCell, u) && CoversUnit(b, proof, n.because, u, n.cand.nDigit, n.cand.nCell)) return "";
    return strAt + "its reasons leave another candidate or place";
}

std::string CheckClash(const CBoard& b, const CProof& proof) {
    const explain::CClash& clash = proof.clash;
    // The indices are tested before any of the cases below looks a node up.
    for (int k : clash.nodes)
        if (k < 0 || k >= static_cast<int>(proof.nodes.size())) return "the clash names no node";
    switch (clash.eKind) {
    case EClash::CELL:
        // 0 excepts no digit, so each candidate of the cell must be off.
        if (clash.nCell < 0 || clash.nCell > 80 || !CoversCell(b, proof, clash.nodes, clash.nCell, 0))
            return "the cell of the clash keeps a candidate";
        return "";
    case EClash::UNIT:
        // -1 excepts no cell, so each place of the digit in the unit must be off.
        if (clash.nUnit < 0 || clash.nUnit > 26 || !CoversUnit(b, proof, clash.nodes, clash.nUnit, clash.nDigit, -1))
            return "the unit of the clash keeps a place";
        return "";
    case EClash::TWICE: {
        if (clash.nodes.size() != 2 || clash.nUnit < 0 || clash.nUnit > 26) return "a bad twice clash";
        const CProofNode& x = proof.nodes[clash.nodes[0]];
        const CProofNode& y = proof.nodes[clash.nodes[1]];
        bool bOk = x.bOn && y.bOn && x.cand.nDigit == clash.nDigit && y.cand.nDigit == clash.nDigit &&
                   x.cand.nCell != y.cand.nCell && InUnit(x.cand.nCell, clash.nUnit) && InUnit(y.cand.nCell, clash.nUnit);
        return bOk ? "" : "the twice clash does not place one digit twice in its unit";
    }
    case EClash::NONE:
        break;
    }
    return "a contradiction without a clash";
}

// The order matters: branches are numbered first because CheckNode compares them, then each node
// is justified, then the endings are compared with what the step claims, and last the nodes
// nothing needs are looked for.
std::string CheckProof(const CBoard& b, const CStep& step, int nDepth) {
    // The outer proof is at depth 0, so eight levels of inner nets pass and a ninth is refused.
    if (nDepth > 8) return "inner nets nest too deep";
    const CProof& proof = step.proof;
    // With an assumption as the first node, no node gets branch number -1.
    if (proof.nodes.empty() || !proof.nodes[0].bAssume) return "no proof, or one that does not start with an assumption";
    std::vector<int> anBranch(proof.nodes.size());
    std::vector<int> assumptions;
    for (size_t i = 0; i < proof.nodes.size(); ++i) {
        if (proof.nodes[i].bAssume) assumptions.push_back(static_cast<int>(i));
        // A node belongs to the latest assumption so far: with assumptions at nodes 0 and 4, nodes
        // 0 to 3 are branch 0 and the rest branch 1.
        anBranch[i] = static_cast<int>(assumptions.size()) - 1;
    }
    for (size_t i = 0; i < proof.nodes.size(); ++i) {
        std::string strWhy = CheckNode(b, proof, static_cast<int>(i), anBranch, nDepth);
        if (!strWhy.empty()) return strWhy;
    }
    // The branches, and what each must end in.
    std::vector<int> targets;
    const bool bContradiction =
        step.eTechnique == ETechnique::CONTRADICTION_FORCING_NET || step.eTechnique == ETechnique::NESTED_FORCING_NET;
    // A contradiction assumes that the candidate is true, reaches a clash and so removes it; it
    // has one branch and places nothing. The other forcing steps try each case and need the same
    // result from all of them.
    if (bContradiction) {
        if (assumptions.size() != 1 || step.eliminate.size() != 1 || !step.place.empty() ||
            !SameCand(proof.nodes[0], step.eliminate[0].nCell, step.eliminate[0].nDigit))
            return "a contradiction must assume the candidate it removes, once";
        std::string strWhy = CheckClash(b, proof);
        if (!strWhy.empty()) return strWhy;
        targets = proof.clash.nodes;
    } else {
        if (step.place.size() + step.eliminate.size() != 1) return "a forcing step with more than one conclusion";
        const bool bOn = !step.place.empty();
        const explain::CCandidate z = bOn ? step.place[0] : step.eliminate[0];
        // A placement needs an empty cell, and an elimination needs a candidate that is still
        // there.
        if (bOn ? b.anFigure[z.nCell] != 0 : !b.Has(z.nCell, z.nDigit)) return "the conclusion changes nothing";
        // The assumptions must be every candidate of the pivot cell, or every place of the digit.
        std::vector<explain::CCandidate> want;
        if (!step.units.empty()) {
            int d = 0;
            // Turns the mask into a digit: bit 4 alone gives 5. If several bits were set, the
            // largest digit would be taken.
            for (int k = 1; k <= 9; ++k)
                if (step.nDigits >> (k - 1) & 1) d = k;
            for (int c : Places(b, step.units[0].nUnit, d)) want.push_back({c, d});
        } else {
            if (step.marks.empty()) return "a cell forcing step without its cell";
            int c = step.marks[0].nCell;
            for (int d = 1; d <= 9; ++d)
                if (b.Has(c, d)) want.push_back({c, d});
        }
        // The branches must match the cases in number and in order, rising by cell or by digit. A
        // single case would not be a choice, so at least two are needed.
        if (want.size() != assumptions.size() || want.size() < 2) return "the branches are not every case";
        for (size_t k = 0; k < want.size(); ++k) {
            if (proof.nodes[assumptions[k]].cand != want[k]) return "the branches are not every case";
            // Keeps the last node of the branch that states the conclusion.
            int nEnd = -1;
            for (size_t i = 0; i < proof.nodes.size(); ++i)
                if (anBranch[i] == static_cast<int>(k) && SameCand(proof.nodes[i], z.nCell, z.nDigit) &&
                    proof.nodes[i].bOn == bOn)
                    nEnd = static_cast<int>(i);
            if (nEnd < 0) return "branch " + std::to_string(k) + " does not reach the conclusion";
            targets.push_back(nEnd);
        }
    }
    // Pruned: every node is needed by what the branches end in.
    std::vector<char> abNeeded(proof.nodes.size(), 0);
    // Assumptions count as needed even if no ending leads back to them, since each case has to be
    // stated.
    for (int a : assumptions) targets.push_back(a);
    // Walks back from the endings through the reasons; the flag stops a node shared by several
    // others from being expanded twice.
    while (!targets.empty()) {
        int k = targets.back();
        targets.pop_back();
        if (abNeeded[k]) continue;
        abNeeded[k] = 1;
        for (int j : proof.nodes[k].because) targets.push_back(j);
    }
    for (size_t i = 0; i < proof.nodes.size(); ++i)
        if (!abNeeded[i]) return "node " + std::to_string(i) + " " + Name(proof.nodes[i]) + " is not needed";
    return "";
}

}  // namespace

CBoard CBoard::OfGivens(const int* anGivens) {
    CBoard b;
    // All cells are opened before any given is placed. In a single pass, opening a later cell
    // would restore digits that earlier givens had removed from it.
    for (int c = 0; c < 81; ++c) b.anCand[c] = anGivens[c] ? 0 : 0x1FF;
    for (int c = 0; c < 81; ++c)
        if (anGivens[c]) b.Place(c, anGivens[c]);
    return b;
}

CBoard CBoard::OfPosition(const int* anFigures, const uint16_t* anCandidates) {
    CBoard b;
    for (int c = 0; c < 81; ++c) {
        // A figure outside 1 to 9 is read as an empty cell.
        b.anFigure[c] = anFigures[c] >= 1 && anFigures[c] <= 9 ? anFigures[c] : 0;
        b.anCand[c] = b.anFigure[c] ? 0 : static_cast<uint16_t>(anCandidates[c] & 0x1FF);
    }
    // Strikes each figure from the cells that see it, so the candidates agree with the figures
    // even if the given masks do not. It runs after the first loop because it needs all the
    // figures in place.
    for (int c = 0; c < 81; ++c)
        for (int p = 0; p < 81; ++p)
            if (b.anFigure[p] && Sees(c, p)) b.Remove(c, b.anFigure[p]);
    return b;
}

// Sets the figure without asking whether the digit was still a candidate, then removes it from all
// cells that see this one.
void CBoard::Place(int nCell, int nDigit) {
    anFigure[nCell] = nDigit;
    anCand[nCell] = 0;
    for (int c = 0; c < 81; ++c)
        if (Sees(c, nCell)) Remove(c, nDigit);
}

std::string Check(const CBoard& board, const CStep& step) {
    // Relies on the enumerators: the forcing techniques must be the last ones, from
    // CELL_FORCING_CHAIN up to COUNT.
    const bool bForcing = step.eTechnique >= ETechnique::CELL_FORCING_CHAIN && step.eTechnique < ETechnique::COUNT;
    // For other techniques an empty result says only that no proof is attached, not that the step
    // is right.
    if (!bForcing) return step.proof == CProof{} ? "" : "a proof on a step that is no forcing step";
    return CheckProof(board, step, 0);
}

// Placements go first and skip cells that already have a figure; each one also strikes its digit
// from the cells around it.
void Apply(CBoard& board, const CStep& step) {
    for (const explain::CCandidate& p : step.place)
        if (!board.anFigure[p.nCell]) board.Place(p.nCell, p.nDigit);
    for (const explain::CCandidate& e : step.eliminate) board.Remove(e.nCell, e.nDigit);
}

}  // namespace proof_check
