// The words of a forcing step's proof (explain/step_text.h, ProofLines).
#include <algorithm>
#include <string>
#include <vector>

#include "explain/step_text.h"

namespace explain {
namespace {

std::string NodeName(const CProofNode& node) {
    return CellName(node.cand.nCell) + (node.bOn ? "=" : "<>") + std::to_string(node.cand.nDigit);
}

// The first unit that holds every cell of the set.
int UnitOf(const CCellSet& cells) {
    int anUnits[3];
    return SharedUnits(cells, anUnits) > 0 ? anUnits[0] : -1;
}

// The items sorted ("r4c5" before "r6c5", digits in order), comma-separated.
std::string List(std::vector<std::string> items) {
    std::sort(items.begin(), items.end());
    std::string s;
    for (const std::string& item : items) s += (s.empty() ? "" : ", ") + item;
    return s;
}

std::string Reason(const CProof& proof, const CProofNode& node) {
    if (node.bAssume) return "assumed";
    if (node.nInner >= 0) {
        std::string s = "the net below clashes";
        std::vector<std::string> gone;
        for (int j : node.because) gone.push_back(NodeName(proof.nodes[j]));
        if (!gone.empty()) s += ", with " + List(gone) + " gone";
        return s;
    }
    if (!node.bOn) {
        if (node.because.empty()) return "";
        const CProofNode& by = proof.nodes[node.because[0]];
        if (by.cand.nCell == node.cand.nCell) return CellName(by.cand.nCell) + " is " + std::to_string(by.cand.nDigit);
        CCellSet pair = CCellSet::Of(node.cand.nCell);
        pair.Add(by.cand.nCell);
        return NodeName(by) + " in " + UnitName(UnitOf(pair));
    }
    CCellSet cells = CCellSet::Of(node.cand.nCell);
    bool bCell = true;
    for (int j : node.because) {
        cells.Add(proof.nodes[j].cand.nCell);
        bCell = bCell && proof.nodes[j].cand.nCell == node.cand.nCell;
    }
    std::vector<std::string> gone;
    if (bCell) {
        for (int j : node.because) gone.push_back(std::to_string(proof.nodes[j].cand.nDigit));
        return "last candidate of " + CellName(node.cand.nCell) + (gone.empty() ? "" : " (" + List(gone) + " gone)");
    }
    for (int j : node.because) gone.push_back(CellName(proof.nodes[j].cand.nCell));
    return "last place of " + std::to_string(node.cand.nDigit) + " in " + UnitName(UnitOf(cells)) + " (" +
           List(gone) + " gone)";
}

std::string ClashLine(const CProof& proof) {
    const CClash& clash = proof.clash;
    std::vector<std::string> items;
    for (int j : clash.nodes) {
        const CProofNode& node = proof.nodes[j];
        items.push_back(clash.eKind == EClash::CELL   ? std::to_string(node.cand.nDigit)
                        : clash.eKind == EClash::UNIT ? CellName(node.cand.nCell)
                                                      : NodeName(node));
    }
    const std::string strDigit = std::to_string(clash.nDigit);
    switch (clash.eKind) {
    case EClash::CELL:
        return "clash: " + CellName(clash.nCell) + " has no candidate left (" + List(items) + " gone)";
    case EClash::UNIT:
        return "clash: " + strDigit + " has no place left in " + UnitName(clash.nUnit) + " (" + List(items) + " gone)";
    case EClash::TWICE:
        return "clash: " + strDigit + " twice in " + UnitName(clash.nUnit) + " (" + List(items) + ")";
    case EClash::NONE:
        break;
    }
    return "";
}

void AddLines(const CStep& step, const std::string& strIndent, std::vector<std::string>& lines) {
    const CProof& proof = step.proof;
    for (const CProofNode& node : proof.nodes) {
        lines.push_back(strIndent + NodeName(node) + ": " + Reason(proof, node));
        if (node.nInner < 0) continue;
        const CStep& inner = proof.inner[node.nInner];
        lines.push_back(strIndent + "  " + std::string(TechniqueName(inner.eTechnique)) + ": " + Sentence(inner));
        AddLines(inner, strIndent + "  ", lines);
    }
    if (proof.clash.eKind != EClash::NONE) lines.push_back(strIndent + ClashLine(proof));
}

}  // namespace

std::vector<std::string> ProofLines(const CStep& step) {
    std::vector<std::string> lines;
    AddLines(step, "  ", lines);
    return lines;
}

}  // namespace explain
