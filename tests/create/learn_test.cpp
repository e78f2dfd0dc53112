// The place where a technique is first needed: the position the explaining path reaches just
// before the technique's first step, and that step.
#include "create/learn.h"

#include <gtest/gtest.h>

#include <set>

#include "explain/explainer.h"
#include "tests/create/generated.h"

namespace {

// The position after the path's first n steps, carried out one by one from the givens, with the
// candidates a board shows: only digits free among the figures.
explain::CPosition AfterSteps(const create_test::CGivens& givens, const explain::CPath& path,
                              size_t n) {
    explain::CPosition position = explain::PositionOfGivens(givens.data(), true);
    for (size_t i = 0; i < n; ++i) explain::ApplyStep(position, path.steps[i]);
    engine::CUnitMasks units{};
    units.Load(position.anFigures);
    for (int nCell = 0; nCell < 81; ++nCell)
        position.anCandidates[nCell] =
            position.anFigures[nCell] ? 0 : position.anCandidates[nCell] & units.Free(nCell);
    return position;
}

// Every technique a path uses, and one it does not, against the whole path of explain.
TEST(LessonStart, IsThePositionTheWholePathReachesBeforeTheFirstUse) {
    const std::vector<create_test::CGivens> aPuzzles = create_test::GeneratedPuzzles(120, 47);
    int nChecked = 0;
    for (size_t p = 0; p < aPuzzles.size(); ++p) {
        const explain::CPath whole =
            explain::SolvePath(explain::PositionOfGivens(aPuzzles[p].data(), true));
        ASSERT_TRUE(whole.bSolved) << p;
        std::set<explain::ETechnique> used;
        for (const explain::CStep& step : whole.steps) used.insert(step.eTechnique);
        for (int t = 0; t < static_cast<int>(explain::ETechnique::COUNT); ++t) {
            const auto eTechnique = static_cast<explain::ETechnique>(t);
            SCOPED_TRACE("puzzle " + std::to_string(p) + " " +
                         std::string(explain::TechniqueName(eTechnique)));
            const std::optional<create::CLessonStart> start =
                create::LessonStart(aPuzzles[p].data(), eTechnique);
            if (!used.count(eTechnique)) {
                EXPECT_FALSE(start);
                continue;
            }
            ASSERT_TRUE(start);
            size_t nFirst = 0;
            while (whole.steps[nFirst].eTechnique != eTechnique) ++nFirst;
            EXPECT_EQ(start->nStepsBefore, static_cast<int>(nFirst));
            EXPECT_EQ(start->step, whole.steps[nFirst]);
            const explain::CPosition expected = AfterSteps(aPuzzles[p], whole, nFirst);
            for (int nCell = 0; nCell < 81; ++nCell) {
                ASSERT_EQ(start->position.anFigures[nCell], expected.anFigures[nCell])
                    << "cell " << nCell;
                ASSERT_EQ(start->position.anCandidates[nCell], expected.anCandidates[nCell])
                    << "cell " << nCell;
            }
            // From there the explainer's next step is the technique's.
            EXPECT_EQ(explain::NextStep(start->position), whole.steps[nFirst]);
            ++nChecked;
        }
    }
    EXPECT_GT(nChecked, 300);
}

}  // namespace
