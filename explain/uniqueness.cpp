// Unique Rectangle types 1 to 4 and BUG+1. Both rest on the puzzle having one solution: four
// cells in two rows, two columns and two boxes cannot all end as the same two digits, since
// the digits could then swap. Only used when the caller says the givens have one solution.
#include <vector>

#include "explain/difficulty.h"
#include "explain/finders.h"

namespace explain {
namespace {

struct CRectangle {
    int an[4];  // r1c1, r1c2, r2c1, r2c2
    DigitMask nPair;
};

void Mark(CStep& step, const CRectangle& rect) {
    for (int c : rect.an) step.marks.push_back({c, 0, ERole::DEFINING});
    step.nDigits = rect.nPair;
}

// Type 3: the roof's extra digits act as one cell; with k more cells of the unit they make a
// naked subset of k + 1 digits, which the rest of the unit loses.
bool TryType3(const CGrid& g, CBest& best, const CRectangle& rect, int nRoofA, int nRoofB, int u) {
    DigitMask nExtra = (g.anCand[nRoofA] | g.anCand[nRoofB]) & ~rect.nPair & engine::ALL_DIGITS;
    int anOthers[9], nOthers = 0;
    for (int c : g.empty & SETS.aUnit[u])
        if (c != nRoofA && c != nRoofB) anOthers[nOthers++] = c;
    for (unsigned nPick = 1; nPick < (1u << nOthers); ++nPick) {
        int k = engine::CountDigits(nPick);  // nOthers <= 7, so the mask fits the table
        if (k > 3) continue;
        DigitMask nDigits = nExtra;
        CCellSet subset;
        for (int i = 0; i < nOthers; ++i)
            if (nPick >> i & 1) {
                nDigits |= g.anCand[anOthers[i]];
                subset.Add(anOthers[i]);
            }
        if (engine::CountDigits(nDigits) != k + 1) continue;
        CStep step;
        for (int i = 0; i < nOthers; ++i)
            if (!(nPick >> i & 1))
                for (unsigned m = g.anCand[anOthers[i]] & nDigits; m; m &= m - 1)
                    AddElimination(step, anOthers[i], engine::LowestDigit(m));
        if (step.eliminate.empty()) continue;
        step.eTechnique = ETechnique::UNIQUE_RECTANGLE_3;
        step.nDifficulty = difficulty::UNIQUE_RECTANGLE_3 + k - 1;
        if (!best.Wants(step.nDifficulty)) return false;
        Mark(step, rect);
        step.nSubset = nDigits;
        for (int c : subset)
            for (unsigned m = g.anCand[c]; m; m &= m - 1) step.marks.push_back({c, engine::LowestDigit(m), ERole::FIN});
        step.units.push_back({u, EUnitRole::BASE});
        SortConclusions(step);
        best.Offer(std::move(step));
        return true;
    }
    return false;
}

// The rectangle whose other two cells hold exactly the pair, with roof cells r1, r2 sharing a line.
bool TryRoof(const CGrid& g, CBest& best, const CRectangle& rect, int r1, int r2) {
    DigitMask nPair = rect.nPair;
    DigitMask nExtraA = g.anCand[r1] & ~nPair, nExtraB = g.anCand[r2] & ~nPair;
    // Type 2: both roof cells have the same one extra digit, which then is in one of them.
    if (nExtraA == nExtraB && engine::CountDigits(nExtraA) == 1 && best.Wants(difficulty::UNIQUE_RECTANGLE_2)) {
        int z = engine::LowestDigit(nExtraA);
        CCellSet gone = g.aPos[z] & SETS.aPeers[r1] & SETS.aPeers[r2];
        if (gone.Any()) {
            CStep step;
            step.eTechnique = ETechnique::UNIQUE_RECTANGLE_2;
            step.nDifficulty = difficulty::UNIQUE_RECTANGLE_2;
            AddEliminations(step, gone, z);
            Mark(step, rect);
            step.marks.push_back({r1, z, ERole::FIN});
            step.marks.push_back({r2, z, ERole::FIN});
            best.Offer(std::move(step));
            return true;
        }
    }
    int anShared[3];
    int nShared = SharedUnits(CCellSet::Of(r1) | CCellSet::Of(r2), anShared);
    // Type 4: one digit of the pair is confined to the roof in a unit, so the other digit goes.
    if (best.Wants(difficulty::UNIQUE_RECTANGLE_4))
        for (int k = 0; k < nShared; ++k)
            for (int nSide = 0; nSide < 2; ++nSide) {
                int x = nSide == 0 ? engine::LowestDigit(nPair) : engine::HighestDigit(nPair);
                int y = nSide == 0 ? engine::HighestDigit(nPair) : engine::LowestDigit(nPair);
                if (g.InUnit(x, anShared[k]) != (CCellSet::Of(r1) | CCellSet::Of(r2))) continue;
                CStep step;
                step.eTechnique = ETechnique::UNIQUE_RECTANGLE_4;
                step.nDifficulty = difficulty::UNIQUE_RECTANGLE_4;
                step.eliminate.push_back({r1, y});
                step.eliminate.push_back({r2, y});
                Mark(step, rect);
                step.units.push_back({anShared[k], EUnitRole::BASE});
                SortConclusions(step);
                best.Offer(std::move(step));
                return true;
            }
    if (best.Wants(difficulty::UNIQUE_RECTANGLE_3))
        for (int k = 0; k < nShared; ++k)
            if (TryType3(g, best, rect, r1, r2, anShared[k])) return true;
    return false;
}

}  // namespace

void FindUniqueRectangles(const CGrid& grid, CBest& best) {
    if (!grid.bUnique || !best.Wants(difficulty::UNIQUE_RECTANGLE_1)) return;
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9; ++r2)
            for (int c1 = 0; c1 < 9; ++c1)
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    // Two boxes exactly: the rows share a band or the columns a stack, not both.
                    if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;
                    CRectangle rect{{r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2}, 0};
                    DigitMask nCommon = engine::ALL_DIGITS;
                    for (int c : rect.an) nCommon &= grid.anCand[c];
                    if (engine::CountDigits(nCommon) < 2) continue;
                    for (unsigned m1 = nCommon; m1; m1 &= m1 - 1)
                        for (unsigned m2 = m1 & (m1 - 1); m2; m2 &= m2 - 1) {
                            rect.nPair = static_cast<DigitMask>((m1 & -m1) | (m2 & -m2));
                            int nFloor = 0, anRoof[4], nRoof = 0;
                            for (int c : rect.an) {
                                if (grid.anCand[c] == rect.nPair)
                                    ++nFloor;
                                else
                                    anRoof[nRoof++] = c;
                            }
                            if (nFloor == 3) {
                                CStep step;
                                step.eTechnique = ETechnique::UNIQUE_RECTANGLE_1;
                                step.nDifficulty = difficulty::UNIQUE_RECTANGLE_1;
                                for (unsigned m = rect.nPair; m; m &= m - 1)
                                    step.eliminate.push_back({anRoof[0], engine::LowestDigit(m)});
                                Mark(step, rect);
                                best.Offer(std::move(step));
                                return;
                            }
                            if (nFloor == 2 && (engine::RowOf(anRoof[0]) == engine::RowOf(anRoof[1]) ||
                                                engine::ColOf(anRoof[0]) == engine::ColOf(anRoof[1])))
                                if (TryRoof(grid, best, rect, anRoof[0], anRoof[1]))
                                    return;
                        }
                }
}

// Bivalue universal grave: if every empty cell held two digits and every digit two places in
// each unit, the puzzle would have two solutions. So of the candidates beyond such a state (the
// BUG candidates) one is true: a single one is placed (BUG+1); with several, a candidate that
// conflicts with all of them goes (BUG+n).
void FindBug(const CGrid& grid, CBest& best) {
    if (!grid.bUnique || !best.Wants(difficulty::BUG_PLUS_1)) return;
    // In a cell of more than two, the extra digits are those with three places in each of its
    // units (with two places, removing the digit there would leave one).
    std::vector<CCandidate> extra;
    DigitMask anLeft[81];
    for (int c : grid.empty) {
        anLeft[c] = grid.anCand[c];
        if (engine::CountDigits(grid.anCand[c]) == 2) continue;
        for (unsigned m = grid.anCand[c]; m; m &= m - 1) {
            int d = engine::LowestDigit(m);
            bool bExtra = true;
            for (int k = 0; k < 3 && bExtra; ++k) bExtra = grid.InUnit(d, SETS.anUnits[c][k]).Count() == 3;
            if (bExtra) {
                extra.push_back({c, d});
                anLeft[c] &= static_cast<DigitMask>(~engine::BitOf(d));
            }
        }
        if (engine::CountDigits(anLeft[c]) != 2 || extra.size() > 6) return;
    }
    if (extra.empty()) return;
    // What is left must be the grave itself.
    CCellSet aLeft[10];
    for (int c : grid.empty)
        for (unsigned m = anLeft[c]; m; m &= m - 1) aLeft[engine::LowestDigit(m)].Add(c);
    for (int u = 0; u < 27; ++u)
        for (int d = 1; d <= 9; ++d) {
            int n = (aLeft[d] & SETS.aUnit[u]).Count();
            if (n != 0 && n != 2) return;
        }
    CStep step;
    step.nDifficulty = difficulty::BUG_PLUS_1 + static_cast<int>(extra.size()) - 1;
    if (!best.Wants(step.nDifficulty)) return;
    for (const CCandidate& e : extra) {
        step.marks.push_back({e.nCell, e.nDigit, ERole::PIVOT});
        step.nDigits |= engine::BitOf(e.nDigit);
    }
    if (extra.size() == 1) {
        step.eTechnique = ETechnique::BUG_PLUS_1;
        step.place.push_back(extra[0]);
        best.Offer(std::move(step));
        return;
    }
    step.eTechnique = ETechnique::BUG_PLUS_N;
    for (int c : grid.empty)
        for (unsigned m = grid.anCand[c]; m; m &= m - 1) {
            int d = engine::LowestDigit(m);
            bool bAll = true;
            for (const CCandidate& e : extra) {
                bool bConflict = e.nCell == c ? e.nDigit != d : e.nDigit == d && SeeEachOther(e.nCell, c);
                if (!bConflict) bAll = false;
            }
            if (bAll) step.eliminate.push_back({c, d});
        }
    if (!step.eliminate.empty()) best.Offer(std::move(step));
}

}  // namespace explain
