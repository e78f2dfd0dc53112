#include "create/learn.h"

#include "create/request.h"
#include "explain/explainer.h"

namespace create {

std::optional<CLessonStart> LessonStart(const int* anGivens, explain::ETechnique eTechnique) {
    const explain::CPosition givens = explain::PositionOfGivens(anGivens, true);
    // The walk ends with the first step of the technique: nothing after it is needed.
    const explain::CPath path =
        explain::SolvePathWithin(givens, BAND_TOP, [eTechnique](const explain::CStep& step) {
            return step.eTechnique == eTechnique ? -1 : BAND_TOP;
        });
    if (path.steps.empty() || path.steps.back().eTechnique != eTechnique) return std::nullopt;

    CLessonStart start;
    start.position = givens;
    start.nStepsBefore = static_cast<int>(path.steps.size()) - 1;
    for (int i = 0; i < start.nStepsBefore; ++i) explain::ApplyStep(start.position, path.steps[i]);
    // The givens' position offers every digit in an empty cell; the board shows only the free ones.
    engine::CUnitMasks units{};
    units.Load(start.position.anFigures);
    for (int nCell = 0; nCell < 81; ++nCell)
        start.position.anCandidates[nCell] =
            start.position.anFigures[nCell]
                ? 0
                : static_cast<engine::DigitMask>(start.position.anCandidates[nCell] &
                                                 units.Free(nCell));
    start.step = path.steps.back();
    return start;
}

}  // namespace create
