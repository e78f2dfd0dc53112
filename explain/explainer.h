// The explaining solver: the next logical step from a position, and the whole path of steps.
// Pure functions of their input with no state kept anywhere, so they may run on any thread.
//
//   CPosition position = PositionOfGivens(anGivens, engine::CountCompletions(anGivens, 2) == 1);
//   std::optional<CStep> step = NextStep(position);   // draw it, or say Sentence(*step)
//   CPath path = SolvePath(position);                 // every step to the end, and the rating
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "explain/position.h"
#include "explain/step.h"

namespace explain {

// The easiest step the position allows (by difficulty, then the fixed order of techniques), or
// none when no technique applies or the position cannot be completed (a cell without
// candidates, a digit without a place, clashing figures).
std::optional<CStep> NextStep(const CPosition& position);

// Carries out a step: its figures are written (and taken out of their peers' candidates) and
// its candidates removed.
void ApplyStep(CPosition& position, const CStep& step);

struct CPath {
    std::vector<CStep> steps;
    bool bSolved = false;    // the steps reach a full board
    int nRating = 0;         // the hardest step's difficulty, in tenths; 0 for no step
    ETechnique eHardest = ETechnique::COUNT;  // COUNT when there was no step
    bool bCut = false;       // SolvePathWithin stopped before the end (bSolved is then false)
};

// Steps from the position until the board is full or no step applies.
CPath SolvePath(const CPosition& position);

// The steps of SolvePath, one at a time, as long as the caller wants them: the next step may be
// at most nCeiling difficult, and after each step pNext says how difficult the one after may be
// (a negative ceiling stops the walk there). When the easiest step of a position lies above the
// ceiling the walk stops too, with bCut set; the finders that could only offer such a step are
// not run, so a path that cannot meet a caller's bound costs no more than its easy part. The
// steps taken are exactly SolvePath's first ones.
CPath SolvePathWithin(const CPosition& position, int nCeiling, const std::function<int(const CStep&)>& pNext);

}  // namespace explain
