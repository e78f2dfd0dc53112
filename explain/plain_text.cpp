// Plain words for wings, chains and almost locked sets, made from the chain and the marks a step
// carries: what the cells hold, what follows from what, and what that removes.
#include <map>

#include "explain/finders.h"
#include "explain/step_text.h"

namespace explain {
namespace {

// "r1c1", "r1c1 and r8c3", "r1c1, r5c3 and r6c1"
std::string AndList(const std::vector<std::string>& items) {
    std::string s;
    for (size_t i = 0; i < items.size(); ++i) s += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return s;
}

std::vector<std::string> CellNames(const CCellSet& cells) {
    std::vector<std::string> names;
    for (int c : cells) names.push_back(CellName(c));
    return names;
}

// "r1c1, r5c3" (a comma list, for "one of ...")
std::string CommaList(const CCellSet& cells) {
    std::string s;
    for (int c : cells) s += (s.empty() ? "" : ", ") + CellName(c);
    return s;
}

std::string OneOf(const CCellSet& cells) {
    return cells.Several() ? "one of " + CommaList(cells) : CellName(cells.First());
}

// What a node says on its reading: "r1c1 is 6", "one of r4c1, r5c1 is 6", "r1c1 is not 6",
// "none of r4c1, r5c1 is 6".
std::string NodeWords(const CChainNode& node, bool bOn) {
    const std::string d = std::to_string(node.nDigit);
    if (!node.cells.Several()) return CellName(node.cells.First()) + (bOn ? " is " : " is not ") + d;
    return (bOn ? "one of " : "none of ") + CommaList(node.cells) + " is " + d;
}

CCellSet MarkedCells(const CStep& step, ERole eRole) {
    CCellSet cells;
    for (const CMark& m : step.marks)
        if (m.eRole == eRole) cells.Add(m.nCell);
    return cells;
}

// A set of cells with one digit more than cells: "r1c1, r1c2 hold 3 digits in 2 cells".
std::string AlsWords(const CCellSet& cells) {
    const int n = cells.Count();
    return CommaList(cells) + (n == 1 ? " holds " : " hold ") + std::to_string(n + 1) + " digits in " +
           std::to_string(n) + (n == 1 ? " cell" : " cells");
}

// "if r1c1 is not 6, then r1c1 is 1, r5c3 is not 1, ..., r8c3 is 6"
std::string ChainWords(const CChain& chain) {
    std::string s = "if " + NodeWords(chain.nodes[0], false) + ", then ";
    for (size_t i = 1; i < chain.nodes.size(); ++i) s += (i == 1 ? "" : ", ") + NodeWords(chain.nodes[i], i % 2 == 1);
    return s;
}

// The ends of an alternating chain, one of which is true: "one of r1c1, r8c3 is 6" or
// "r1c1 is 6 or r8c3 is 5".
std::string EitherEnd(const CChain& chain) {
    const CChainNode& first = chain.nodes.front();
    const CChainNode& last = chain.nodes.back();
    if (first.nDigit == last.nDigit && !first.cells.Several() && !last.cells.Several() &&
        first.cells.First() != last.cells.First())
        return "one of " + CellName(first.cells.First()) + ", " + CellName(last.cells.First()) + " is " +
               std::to_string(first.nDigit);
    return NodeWords(first, true) + " or " + NodeWords(last, true);
}

}  // namespace

std::string ConclusionWords(const CStep& step) {
    std::vector<std::string> parts;
    for (const CCandidate& p : step.place) parts.push_back(CellName(p.nCell) + " is " + std::to_string(p.nDigit));
    // Eliminations by digit, in the order the digits first come.
    std::vector<int> order;
    std::map<int, std::vector<std::string>> cells;
    for (const CCandidate& e : step.eliminate) {
        if (cells[e.nDigit].empty()) order.push_back(e.nDigit);
        cells[e.nDigit].push_back(CellName(e.nCell));
    }
    for (int d : order)
        parts.push_back(AndList(cells[d]) + (cells[d].size() > 1 ? " are not " : " is not ") + std::to_string(d));
    std::string s;
    for (const std::string& part : parts) s += (s.empty() ? "" : ", ") + part;
    return s;
}

std::string PlainSentence(const CStep& step) {
    const EFamily eFamily = FamilyOf(step);
    if (eFamily != EFamily::WING && eFamily != EFamily::CHAIN && eFamily != EFamily::ALS) return "";
    const std::string strResult = ": " + ConclusionWords(step);
    if (step.eTechnique == ETechnique::XYZ_WING && !step.eliminate.empty()) {
        const int p = MarkedCells(step, ERole::PIVOT).First();
        const CCellSet pincers = MarkedCells(step, ERole::PINCER);
        const std::string z = std::to_string(step.eliminate[0].nDigit);
        return "whichever of its three digits " + CellName(p) + " is, it or one of the two-digit cells " +
               AndList(CellNames(pincers)) + " beside it is " + z + ", and every cell seeing all three loses " + z +
               strResult;
    }
    if (step.chains.empty() || step.chains[0].nodes.size() < 2) return "";
    const CChain& chain = step.chains[0];
    const std::vector<CChainNode>& n = chain.nodes;
    const auto d = [](const CChainNode& node) { return std::to_string(node.nDigit); };
    switch (step.eTechnique) {
    case ETechnique::W_WING: {
        // (y)a=(x)a-(x)p=(x)q-(x)b=(y)b
        if (n.size() != 6) break;
        std::string strUnit = step.units.empty() ? "" : " (the only places of " + d(n[2]) + " in " +
                                                            UnitName(step.units[0].nUnit) + ")";
        return CellName(n[0].cells.First()) + " and " + CellName(n[5].cells.First()) + " are each " + d(n[0]) +
               " or " + d(n[1]) + "; one of " + CellName(n[2].cells.First()) + ", " + CellName(n[3].cells.First()) +
               " is " + d(n[2]) + strUnit + ", so one of " + CellName(n[0].cells.First()) + ", " +
               CellName(n[5].cells.First()) + " is " + d(n[0]) + strResult;
    }
    case ETechnique::XY_WING:
        if (n.size() != 6) break;
        // (z)a=(x)a-(x)p=(y)p-(y)b=(z)b
        return "the pivot " + CellName(n[2].cells.First()) + " is " + d(n[2]) + " or " + d(n[3]) + ", " +
               CellName(n[0].cells.First()) + " is " + d(n[1]) + " or " + d(n[0]) + " and " +
               CellName(n[5].cells.First()) + " is " + d(n[4]) + " or " + d(n[5]) + "; whichever the pivot is, " +
               EitherEnd(chain) + strResult;
    case ETechnique::WXYZ_WING:
    case ETechnique::VWXYZ_WING: {
        // (z)set=(x)set-(x)b=(z)b
        if (n.size() != 4) break;
        const CCellSet set = MarkedCells(step, ERole::DEFINING);
        const std::string b = CellName(n[2].cells.First());
        const int nCells = set.Count();
        return CommaList(set) + " hold only " + std::to_string(nCells + 1) + " digits between them; " + b + " is " +
               d(n[2]) + " or " + d(n[3]) + " and sees every " + d(n[1]) + " among them, so if " + b + " is " +
               d(n[2]) + ", the " + std::to_string(nCells) + " cells are left " + std::to_string(nCells) +
               " digits, " + d(n[0]) + " among them, and " + NodeWords(n[0], true) + "; either way " +
               OneOf(n[0].cells | n[3].cells) + " is " + d(n[0]) + strResult;
    }
    case ETechnique::REMOTE_PAIR: {
        CCellSet cells;
        std::vector<std::string> names;
        for (const CChainNode& node : n)
            if (!cells.Has(node.cells.First())) {
                cells.Add(node.cells.First());
                names.push_back(CellName(node.cells.First()));
            }
        return AndList(names) + " are each " + d(n[0]) + " or " + d(n[1]) +
               " and each sees the next, so they alternate: " + names.front() + " and " + names.back() +
               " hold one " + d(n[0]) + " and one " + d(n[1]) + strResult;
    }
    case ETechnique::X_CHAIN:
        return "strong and weak links of " + d(n[0]) + " alternate: " + ChainWords(chain) + "; so " +
               EitherEnd(chain) + strResult;
    case ETechnique::XY_CHAIN:
        return "each cell of the chain has two candidates: " + ChainWords(chain) + "; so " + EitherEnd(chain) +
               strResult;
    case ETechnique::ALS_XZ: {
        // (z)A=(x)A-(x)B=(z)B
        if (n.size() != 4) break;
        const CCellSet a = MarkedCells(step, ERole::DEFINING), b = MarkedCells(step, ERole::PINCER);
        return AlsWords(a) + " and " + AlsWords(b) + "; their " + d(n[1]) + "s see each other, so one of the two has no " +
               d(n[1]) + " and its other digits, " + d(n[0]) + " among them, fill it: " +
               OneOf(n[0].cells | n[3].cells) + " is " + d(n[0]) + strResult;
    }
    case ETechnique::ALS_XY_WING: {
        // (z)A=(x)A-(x)C=(y)C-(y)B=(z)B
        if (n.size() != 6) break;
        const CCellSet a = MarkedCells(step, ERole::DEFINING), c = MarkedCells(step, ERole::PIVOT),
                       b = MarkedCells(step, ERole::PINCER);
        return AlsWords(a) + ", the pivot " + AlsWords(c) + " and " + AlsWords(b) +
               "; the pivot lacks at most one digit, so it holds " + d(n[2]) + ", and then " + CommaList(a) +
               " has no " + d(n[1]) + ", or " + d(n[3]) + ", and then " + CommaList(b) + " has no " + d(n[4]) +
               "; the set without it is filled by its other digits, " + d(n[0]) + " among them: " +
               OneOf(n[0].cells | n[5].cells) + " is " + d(n[0]) + strResult;
    }
    default:
        break;
    }
    if (eFamily == EFamily::WING || eFamily == EFamily::CHAIN || eFamily == EFamily::ALS)
        return ChainWords(chain) + "; so " + EitherEnd(chain) + strResult;
    return "";
}

std::string HintText(const CStep& step) {
    std::string s = ConclusionText(step) + ": " + std::string(TechniqueName(step.eTechnique)) + ": " + Reasoning(step);
    const std::string strPlain = PlainSentence(step);
    if (!strPlain.empty()) s += ". In words: " + strPlain;
    return s;
}

}  // namespace explain
