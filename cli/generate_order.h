// generate --technique / --contains / --se: puzzles made to order on the explaining scale.
#pragma once

#include "cli/options.h"
#include "engine/symmetry.h"

namespace cli {

// True when the options ask for made-to-order puzzles.
bool AsksForOrder(const COptions& options);

// Runs the made-to-order mode of generate with givens closed under eKind; the options are parsed,
// the symmetry checked and the plain mode's --rating refused. Returns the exit status.
int RunGenerateOrder(COptions& options, engine::ESymmetry eKind);

}  // namespace cli
