#include "explain/explainer.h"

#include <climits>

#include "explain/difficulty.h"
#include "explain/finders.h"
#include "explain/link_graph.h"

namespace explain {
namespace {

// Each finder with the least difficulty of its steps, by that difficulty; the order also breaks
// ties between equally difficult steps. Once a step is in hand, a finder whose least difficulty
// is not below it cannot beat it and is skipped, so the costly finders at the end run only when
// nothing easier applies.
struct CFinder {
    int nLeast;
    void (*pFind)(const CGrid&, CBest&, CLinkGraph&);
};

constexpr CFinder FINDERS[] = {
    {difficulty::FULL_HOUSE, [](const CGrid& g, CBest& b, CLinkGraph&) { FindSingles(g, b); }},
    {difficulty::POINTING, [](const CGrid& g, CBest& b, CLinkGraph&) { FindIntersections(g, b); }},
    {difficulty::NAKED_PAIR, [](const CGrid& g, CBest& b, CLinkGraph&) { FindNakedSubsets(g, b, 2); }},
    {difficulty::X_WING, [](const CGrid& g, CBest& b, CLinkGraph&) { FindFish(g, b, 2); }},
    {difficulty::SKYSCRAPER, [](const CGrid& g, CBest& b, CLinkGraph&) { FindShortChains(g, b); }},
    {difficulty::HIDDEN_PAIR, [](const CGrid& g, CBest& b, CLinkGraph&) { FindHiddenSubsets(g, b, 2); }},
    {difficulty::NAKED_TRIPLE, [](const CGrid& g, CBest& b, CLinkGraph&) { FindNakedSubsets(g, b, 3); }},
    {difficulty::SWORDFISH, [](const CGrid& g, CBest& b, CLinkGraph&) { FindFish(g, b, 3); }},
    {difficulty::HIDDEN_TRIPLE, [](const CGrid& g, CBest& b, CLinkGraph&) { FindHiddenSubsets(g, b, 3); }},
    {difficulty::EMPTY_RECTANGLE, [](const CGrid& g, CBest& b, CLinkGraph&) { FindEmptyRectangles(g, b); }},
    {difficulty::XYZ_WING, [](const CGrid& g, CBest& b, CLinkGraph&) { FindXyzWings(g, b); }},
    {difficulty::REMOTE_PAIR, [](const CGrid& g, CBest& b, CLinkGraph& l) { FindRemotePairs(g, b, l); }},
    {difficulty::SIMPLE_COLOURING, [](const CGrid& g, CBest& b, CLinkGraph&) { FindSimpleColouring(g, b); }},
    {difficulty::UNIQUE_RECTANGLE_1, [](const CGrid& g, CBest& b, CLinkGraph&) { FindUniqueRectangles(g, b); }},
    {difficulty::NAKED_QUAD, [](const CGrid& g, CBest& b, CLinkGraph&) { FindNakedSubsets(g, b, 4); }},
    {difficulty::JELLYFISH, [](const CGrid& g, CBest& b, CLinkGraph&) { FindFish(g, b, 4); }},
    {difficulty::X_CHAIN, [](const CGrid&, CBest& b, CLinkGraph& l) { FindChains(b, l, false); }},
    {difficulty::HIDDEN_QUAD, [](const CGrid& g, CBest& b, CLinkGraph&) { FindHiddenSubsets(g, b, 4); }},
    {difficulty::WXYZ_WING, [](const CGrid& g, CBest& b, CLinkGraph&) { FindAlsWings(g, b); }},
    {difficulty::BUG_PLUS_1, [](const CGrid& g, CBest& b, CLinkGraph&) { FindBug(g, b); }},
    {difficulty::AIC, [](const CGrid&, CBest& b, CLinkGraph& l) { FindChains(b, l, true); }},
    {difficulty::W_WING, [](const CGrid& g, CBest& b, CLinkGraph&) { FindWWings(g, b); }},
    {difficulty::ALS_XZ, [](const CGrid& g, CBest& b, CLinkGraph&) { FindAls(g, b); }},
    {difficulty::CELL_FORCING_CHAIN, [](const CGrid& g, CBest& b, CLinkGraph&) { FindForcing(g, b); }},
};

// The easiest step, or none. A finder whose least difficulty lies above nCeiling is not run: when
// the easiest step is within the ceiling it came from a finder that ran, and the ones skipped
// could only have offered harder steps, which lose to it; otherwise *pbOver is set.
std::optional<CStep> NextOnGrid(const CGrid& grid, int nCeiling = INT_MAX, bool* pbOver = nullptr) {
    if (grid.Solved() || grid.Broken()) return std::nullopt;
    CBest best;
    CLinkGraph graph(grid);
    bool bSkipped = false;
    for (const CFinder& finder : FINDERS) {
        if (!best.Wants(finder.nLeast)) continue;
        if (finder.nLeast > nCeiling) {
            bSkipped = true;
            continue;
        }
        finder.pFind(grid, best, graph);
    }
    // Nothing found with finders skipped: the easiest step, if any, lies above the ceiling.
    if (best.Has() ? best.Step().nDifficulty > nCeiling : bSkipped) {
        if (pbOver != nullptr) *pbOver = true;
        return std::nullopt;
    }
    if (!best.Has()) return std::nullopt;
    return std::move(best.Step());
}

void ApplyOnGrid(CGrid& grid, const CStep& step) {
    for (const CCandidate& p : step.place)
        if (grid.empty.Has(p.nCell) && grid.Has(p.nCell, p.nDigit)) grid.Place(p.nCell, p.nDigit);
    for (const CCandidate& e : step.eliminate) grid.Eliminate(e.nCell, e.nDigit);
}

void Note(CPath& path, CStep&& step) {
    if (step.nDifficulty > path.nRating) {
        path.nRating = step.nDifficulty;
        path.eHardest = step.eTechnique;
    }
    path.steps.push_back(std::move(step));
}

}  // namespace

std::optional<CStep> NextStep(const CPosition& position) {
    CGrid grid;
    grid.Load(position);
    return NextOnGrid(grid);
}

void ApplyStep(CPosition& position, const CStep& step) {
    CGrid grid;
    grid.Load(position);
    ApplyOnGrid(grid, step);
    position = grid.ToPosition();
}

CPath SolvePath(const CPosition& position) {
    CPath path;
    CGrid grid;
    grid.Load(position);
    while (std::optional<CStep> step = NextOnGrid(grid)) {
        ApplyOnGrid(grid, *step);
        Note(path, std::move(*step));
    }
    path.bSolved = grid.Solved() && !grid.Broken();
    return path;
}

CPath SolvePathWithin(const CPosition& position, int nCeiling, const std::function<int(const CStep&)>& pNext) {
    CPath path;
    CGrid grid;
    grid.Load(position);
    while (nCeiling >= 0) {
        std::optional<CStep> step = NextOnGrid(grid, nCeiling, &path.bCut);
        if (!step) break;
        ApplyOnGrid(grid, *step);
        nCeiling = pNext(*step);
        Note(path, std::move(*step));
        if (nCeiling < 0) path.bCut = !grid.Solved();
    }
    path.bSolved = !path.bCut && grid.Solved() && !grid.Broken();
    return path;
}

}  // namespace explain
