// Where a technique is needed: the position of a puzzle's explaining path just before the
// technique's first step, with that step. A learning game starts there, and the command line
// prints it.
#pragma once

#include <optional>

#include "explain/position.h"
#include "explain/step.h"

namespace create {

struct CLessonStart {
    explain::CPosition position;  // the earlier steps carried out; candidates only free digits
    explain::CStep step;          // the technique's first step, the next one from position
    int nStepsBefore = 0;
};

// The puzzle's path walked until the technique's first step; none when the path never uses it
// (or stops before). anGivens must have exactly one solution.
std::optional<CLessonStart> LessonStart(const int* anGivens, explain::ETechnique eTechnique);

}  // namespace create
