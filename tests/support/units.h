// Which cells a unit holds, numbered as the engine numbers units (engine/candidate_masks.h:
// 0..8 rows, 9..17 columns, 18..26 boxes), for tests that check what a step says of its units.
#pragma once

#include <cstdint>

#include "engine/candidate_masks.h"

namespace test_support {

inline bool InUnit(int nCell, int nUnit) {
    for (uint8_t nUnitCell : engine::GEOMETRY.anUnitCells[nUnit])
        if (nUnitCell == nCell) return true;
    return false;
}

}  // namespace test_support
