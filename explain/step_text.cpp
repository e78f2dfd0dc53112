#include "explain/step_text.h"

#include <algorithm>

#include "explain/finders.h"

namespace explain {
namespace {

std::string Digits(DigitMask nDigits, const char* szBetween) {
    std::string s;
    for (unsigned m = nDigits; m; m &= m - 1) {
        if (!s.empty()) s += szBetween;
        s += static_cast<char>('0' + engine::LowestDigit(m));
    }
    return s;
}

// "rows 2 and 6", "columns 1, 4 and 7", "box 5"
std::string UnitsName(const CStep& step, EUnitRole eRole) {
    std::vector<int> units;
    for (const CUnitMark& u : step.units)
        if (u.eRole == eRole) units.push_back(u.nUnit);
    if (units.empty()) return "";
    const char* aszKind[] = {"row", "column", "box"};
    std::string s = aszKind[units[0] / 9];
    if (units.size() > 1) s += "s";
    for (size_t i = 0; i < units.size(); ++i) {
        s += i == 0 ? " " : i + 1 == units.size() ? " and " : ", ";
        s += std::to_string(units[i] % 9 + 1);
    }
    return s;
}

CCellSet MarkedCells(const CStep& step, ERole eRole) {
    CCellSet cells;
    for (const CMark& m : step.marks)
        if (m.eRole == eRole) cells.Add(m.nCell);
    return cells;
}

// "(3)r1c1 and (7)r5c5"
std::string MarkedCandidates(const CStep& step, ERole eRole) {
    std::vector<std::string> items;
    for (const CMark& m : step.marks)
        if (m.eRole == eRole && m.nDigit) items.push_back("(" + std::to_string(m.nDigit) + ")" + CellName(m.nCell));
    std::string s;
    for (size_t i = 0; i < items.size(); ++i) s += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return s;
}

// A subset's units, each with the eliminations it makes (a cell in two of them counts for the
// first): "row 9 (r9c5<>5) and box 7 (r7c1<>5)".
std::string UnitsTaking(const CStep& step) {
    std::string s;
    std::vector<bool> abTold(step.eliminate.size(), false);
    for (size_t i = 0; i < step.units.size(); ++i) {
        const int u = step.units[i].nUnit;
        s += i == 0 ? "" : i + 1 == step.units.size() ? " and " : ", ";
        s += UnitName(u);
        std::string strGone;
        for (size_t k = 0; k < step.eliminate.size(); ++k) {
            const CCandidate& e = step.eliminate[k];
            if (abTold[k] || !SETS.aUnit[u].Has(e.nCell)) continue;
            abTold[k] = true;
            strGone += (strGone.empty() ? "" : ", ") + CellName(e.nCell) + "<>" + std::to_string(e.nDigit);
        }
        if (!strGone.empty()) s += " (" + strGone + ")";
    }
    return s;
}

int FirstDigit(const CStep& step) { return step.nDigits ? engine::LowestDigit(step.nDigits) : 0; }

std::string BaseUnit(const CStep& step) {
    for (const CUnitMark& u : step.units)
        if (u.eRole == EUnitRole::BASE) return UnitName(u.nUnit);
    return "";
}

std::string ChainsText(const CStep& step, const char* szBetween) {
    std::string s;
    for (const CChain& chain : step.chains) {
        if (!s.empty()) s += szBetween;
        s += ChainText(chain);
    }
    return s;
}

}  // namespace

std::string CellName(int nCell) {
    return "r" + std::to_string(engine::RowOf(nCell) + 1) + "c" + std::to_string(engine::ColOf(nCell) + 1);
}

std::string CellsName(const CCellSet& cells) {
    if (cells.Empty()) return "";
    int nFirst = cells.First();
    if (!cells.Several()) return CellName(nFirst);
    std::string s;
    if (cells.Within(SETS.aUnit[RowUnit(nFirst)])) {
        s = "r" + std::to_string(engine::RowOf(nFirst) + 1) + "c";
        for (int c : cells) s += static_cast<char>('1' + engine::ColOf(c));
        return s;
    }
    if (cells.Within(SETS.aUnit[ColUnit(nFirst)])) {
        s = "r";
        for (int c : cells) s += static_cast<char>('1' + engine::RowOf(c));
        return s + "c" + std::to_string(engine::ColOf(nFirst) + 1);
    }
    for (int c : cells) {
        if (!s.empty()) s += ",";
        s += CellName(c);
    }
    return s;
}

std::string UnitName(int nUnit) {
    const char* aszKind[] = {"row ", "column ", "box "};
    return aszKind[nUnit / 9] + std::to_string(nUnit % 9 + 1);
}

std::string ChainText(const CChain& chain) {
    std::string s;
    for (size_t i = 0; i < chain.nodes.size(); ++i) {
        const CChainNode& node = chain.nodes[i];
        s += "(" + std::to_string(node.nDigit) + ")" + CellsName(node.cells);
        if (i + 1 < chain.nodes.size()) s += node.bStrongToNext ? "=" : "-";
    }
    return s;
}

std::string ConclusionText(const CStep& step) {
    std::string s;
    for (const CCandidate& p : step.place) {
        if (!s.empty()) s += ", ";
        s += CellName(p.nCell) + "=" + std::to_string(p.nDigit);
    }
    for (const CCandidate& e : step.eliminate) {
        if (!s.empty()) s += ", ";
        s += CellName(e.nCell) + "<>" + std::to_string(e.nDigit);
    }
    return s;
}

std::string Reasoning(const CStep& step) {
    const int d = FirstDigit(step);
    const std::string strDigit = std::to_string(d);
    switch (step.eTechnique) {
    case ETechnique::FULL_HOUSE:
        return "the last empty cell of " + BaseUnit(step);
    case ETechnique::HIDDEN_SINGLE:
        return strDigit + " has one place left in " + BaseUnit(step);
    case ETechnique::NAKED_SINGLE:
        return CellName(step.place[0].nCell) + " has one candidate left";
    case ETechnique::POINTING:
    case ETechnique::CLAIMING:
        return "in " + BaseUnit(step) + ", " + strDigit + " lies only in " + UnitsName(step, EUnitRole::COVER) +
               " (" + CellsName(MarkedCells(step, ERole::DEFINING)) + ")";
    default:
        break;
    }
    switch (FamilyOf(step)) {
    case EFamily::SUBSET: {
        CCellSet cells = MarkedCells(step, ERole::DEFINING);
        bool bNaked = step.eTechnique == ETechnique::NAKED_PAIR || step.eTechnique == ETechnique::NAKED_TRIPLE ||
                      step.eTechnique == ETechnique::NAKED_QUAD;
        if (bNaked && step.units.size() > 1)
            return CellsName(cells) + " hold only " + Digits(step.nDigits, ", ") + " in " + UnitsTaking(step);
        if (bNaked)
            return CellsName(cells) + " hold only " + Digits(step.nDigits, ", ") + " in " + BaseUnit(step);
        return Digits(step.nDigits, ", ") + " fit only " + CellsName(cells) + " in " + BaseUnit(step);
    }
    case EFamily::FISH: {
        std::string s = strDigit + " in " + UnitsName(step, EUnitRole::BASE) + " lies only in " +
                        UnitsName(step, EUnitRole::COVER);
        CCellSet fins = MarkedCells(step, ERole::FIN);
        if (fins.Any()) s += " or the fin" + std::string(fins.Several() ? "s " : " ") + CellsName(fins);
        return s;
    }
    case EFamily::WING:
        if (step.eTechnique == ETechnique::XYZ_WING) {
            int p = MarkedCells(step, ERole::PIVOT).First();
            CCellSet pincers = MarkedCells(step, ERole::PINCER);
            const int z = step.eliminate[0].nDigit;
            const std::string strZ = std::to_string(z);
            return "pivot " + CellName(p) + " holds " + Digits(step.nDigits, ", ") + ", pincers " +
                   CellName(pincers.First()) + " and " + CellName((pincers - CCellSet::Of(pincers.First())).First()) +
                   " hold " + strZ + " and " + Digits(step.nDigits & ~engine::BitOf(z), " or ") +
                   " each: one of the three is " + strZ;
        }
        if (step.eTechnique == ETechnique::WXYZ_WING || step.eTechnique == ETechnique::VWXYZ_WING)
            return CellsName(MarkedCells(step, ERole::DEFINING) | MarkedCells(step, ERole::PINCER)) + " hold " +
                   "as many digits as cells, all but one seeing each other: " + ChainsText(step, "; ");
        return ChainsText(step, "; ");
    case EFamily::COLOURING:
        return "the strong links of " + strDigit + " colour " + CellsName(MarkedCells(step, ERole::COLOUR_A)) +
               " against " + CellsName(MarkedCells(step, ERole::COLOUR_B));
    case EFamily::UNIQUENESS:
        if (step.eTechnique == ETechnique::BUG_PLUS_N)
            return "without the extra candidates " + MarkedCandidates(step, ERole::PIVOT) +
                   " every empty cell would hold two digits, each twice in every unit, " +
                   "and the puzzle would have two solutions";
        if (step.eTechnique == ETechnique::BUG_PLUS_1)
            return "every other empty cell has two candidates, so " + CellName(step.place[0].nCell) +
                   " takes the digit that would otherwise appear three times";
        if (step.eTechnique == ETechnique::UNIQUE_RECTANGLE_3) {
            // The roof: the rectangle's cells in the unit of the subset.
            CCellSet roof = MarkedCells(step, ERole::DEFINING) & SETS.aUnit[step.units[0].nUnit];
            const char* aszSize[] = {"pair", "triple", "quad", "quint"};
            int nSize = engine::CountDigits(step.nSubset);
            return CellsName(MarkedCells(step, ERole::DEFINING)) + " must not end as " +
                   Digits(step.nDigits, " and ") + " alone, so the extra digits of " + CellsName(roof) +
                   " act as one cell, which with " + CellsName(MarkedCells(step, ERole::FIN)) + " forms a naked " +
                   aszSize[std::min(std::max(nSize, 2), 5) - 2] + " " + Digits(step.nSubset, ", ") + " in " +
                   BaseUnit(step);
        }
        return CellsName(MarkedCells(step, ERole::DEFINING)) + " must not end as " + Digits(step.nDigits, " and ") +
               " alone, or the puzzle would have two solutions";
    case EFamily::ALS: {
        std::string s = "almost locked sets " + CellsName(MarkedCells(step, ERole::DEFINING));
        if (step.eTechnique == ETechnique::ALS_XY_WING) s += ", " + CellsName(MarkedCells(step, ERole::PIVOT));
        s += " and " + CellsName(MarkedCells(step, ERole::PINCER));
        return s + ": " + ChainsText(step, "; ");
    }
    case EFamily::FORCING: {
        std::string s;
        if (step.eTechnique == ETechnique::CONTRADICTION_FORCING_NET ||
            step.eTechnique == ETechnique::NESTED_FORCING_NET) {
            const CCandidate& z = step.eliminate[0];
            s = "if " + CellName(z.nCell) + " were " + std::to_string(z.nDigit) + ", a clash would follow";
            if (step.eTechnique == ETechnique::NESTED_FORCING_NET)
                s += " (with nets " + std::to_string(ForcingLevelOf(step) - 1) + " deep inside)";
            return s + ": " + ChainsText(step, " and ");
        }
        std::string strWhat = step.eTechnique == ETechnique::CELL_FORCING_CHAIN ||
                                      step.eTechnique == ETechnique::CELL_FORCING_NET
                                  ? "each candidate of " + CellName(MarkedCells(step, ERole::PIVOT).First())
                                  : "each place of " + strDigit + " in " + BaseUnit(step);
        return strWhat + " leads to the same: " + ChainsText(step, "; ");
    }
    default:
        break;
    }
    if (step.eTechnique == ETechnique::EMPTY_RECTANGLE)
        return "box " + std::to_string(step.units[0].nUnit - 17) + " holds " + strDigit + " only on one row and one column: " +
               ChainsText(step, "; ");
    return ChainsText(step, "; ");
}

std::string Sentence(const CStep& step) { return Reasoning(step) + " => " + ConclusionText(step); }

std::string PlacePhrase(const CStep& step) {
    const std::string strName(TechniqueName(step.eTechnique));
    const std::string strDigit = std::to_string(FirstDigit(step));
    switch (FamilyOf(step)) {
    case EFamily::SINGLE:
        if (step.eTechnique == ETechnique::NAKED_SINGLE) return strName + " in " + CellName(step.place[0].nCell);
        if (step.eTechnique == ETechnique::FULL_HOUSE) return strName + " in " + BaseUnit(step);
        return strName + " on " + strDigit + " in " + BaseUnit(step);
    case EFamily::INTERSECTION:
        return strName + " on " + strDigit + " in " + BaseUnit(step);
    case EFamily::SUBSET:
        return strName + " " + Digits(step.nDigits, "/") + " in " + BaseUnit(step);
    case EFamily::FISH:
        return strName + " on " + strDigit + " in " + UnitsName(step, EUnitRole::BASE);
    case EFamily::SINGLE_DIGIT:
    case EFamily::COLOURING:
        return strName + " on " + strDigit;
    case EFamily::WING:
        if (step.eTechnique == ETechnique::XYZ_WING)
            return strName + " on " + CellName(MarkedCells(step, ERole::PIVOT).First());
        if (step.eTechnique == ETechnique::W_WING) return strName + " on " + Digits(step.nDigits, "/");
        if (step.eTechnique == ETechnique::WXYZ_WING || step.eTechnique == ETechnique::VWXYZ_WING)
            return strName + " in " + CellsName(MarkedCells(step, ERole::DEFINING) | MarkedCells(step, ERole::PINCER));
        return strName + " on " + CellName(step.chains[0].nodes[2].cells.First());
    case EFamily::UNIQUENESS:
        if (step.eTechnique == ETechnique::BUG_PLUS_1) return strName + " in " + CellName(step.place[0].nCell);
        if (step.eTechnique == ETechnique::BUG_PLUS_N) return strName + " in " + CellsName(MarkedCells(step, ERole::PIVOT));
        return strName + " on " + Digits(step.nDigits, "/");
    case EFamily::CHAIN:
        if (step.eTechnique == ETechnique::X_CHAIN) return strName + " on " + strDigit;
        if (step.eTechnique == ETechnique::REMOTE_PAIR) return strName + " " + Digits(step.nDigits, "/");
        return strName + " of " + std::to_string(step.chains[0].nodes.size()) + " nodes";
    case EFamily::ALS:
        return strName + " with " + CellsName(MarkedCells(step, ERole::DEFINING)) + " and " +
               CellsName(MarkedCells(step, ERole::PINCER));
    case EFamily::FORCING:
        if (!step.units.empty()) return strName + " on " + strDigit + " in " + BaseUnit(step);
        if (step.eTechnique == ETechnique::CONTRADICTION_FORCING_NET ||
            step.eTechnique == ETechnique::NESTED_FORCING_NET)
            return strName + " from " + CellName(step.eliminate[0].nCell) + "=" +
                   std::to_string(step.eliminate[0].nDigit);
        return strName + " on " + CellName(MarkedCells(step, ERole::PIVOT).First());
    }
    return strName;
}

}  // namespace explain
