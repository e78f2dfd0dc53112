/*
 * Finds figures that repeat within a row, column or box, and the unit that already holds a given
 * digit, reading the grid afresh on each call and keeping nothing between calls.
 */
#include "engine/clashes.h"

#include <cstdint>
#include <initializer_list>

#include "engine/candidate_masks.h"

namespace engine {

void FindClashes(const int* aCells, bool abClash[81]) {
    // The digits each unit holds once, and those it holds more than once.
    DigitMask anOnce[27] = {}, anTwice[27] = {};
    for (int nCell = 0; nCell < 81; ++nCell) {
        const int d = aCells[nCell];
        if (d < 1 || d > 9) continue;
        for (int nUnit : {RowUnit(nCell), ColUnit(nCell), BoxUnit(nCell)}) {
            // Must come before the digit enters anOnce, or every figure would clash with itself.
            anTwice[nUnit] |= anOnce[nUnit] & BitOf(d);
            anOnce[nUnit] |= BitOf(d);
        }
    }
    // A second pass, because the first of two equal figures is known to clash only once the later
    // one has been counted.
    for (int nCell = 0; nCell < 81; ++nCell) {
        const int d = aCells[nCell];
        const DigitMask nRepeated = static_cast<DigitMask>(
            anTwice[RowUnit(nCell)] | anTwice[ColUnit(nCell)] | anTwice[BoxUnit(nCell)]);
        // The range test comes first because BitOf would shift by -1 for an empty cell.
        abClash[nCell] = d >= 1 && d <= 9 && (nRepeated & BitOf(d)) != 0;
    }
}

int UnitHolding(const int* aCells, int nCell, int nDigit) {
    for (int nUnit : {RowUnit(nCell), ColUnit(nCell), BoxUnit(nCell)})
        for (uint8_t nOther : GEOMETRY.anUnitCells[nUnit])
            if (nOther != nCell && aCells[nOther] == nDigit) return nUnit;
    return -1;
}

}  // namespace engine
