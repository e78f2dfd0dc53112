// The proof of a forcing step (CStep::proof): its branches followed again on the grid it was found
// on, each fact with every fact that forces it, pruned to what the conclusion (or the clash)
// needs. The search keeps one parent per fact, which is enough to find a step and to rate it;
// a proof a reader can check needs all of them, so it is made once, for the step taken.
#pragma once

#include "explain/grid.h"
#include "explain/step.h"

namespace explain {

void AddProof(const CGrid& grid, CStep& step);

}  // namespace explain
