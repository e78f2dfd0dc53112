// The walk under a ceiling takes exactly the whole path's first steps, and stops where the path
// first needs a harder step.
#include <gtest/gtest.h>

#include "explain/explainer.h"
#include "tests/create/generated.h"

namespace {

TEST(SolvePathWithin, IsThePathsPrefixBelowTheCeiling) {
    const std::vector<create_test::CGivens> aPuzzles = create_test::GeneratedPuzzles(300, 41);
    for (size_t p = 0; p < aPuzzles.size(); ++p) {
        const explain::CPosition position = explain::PositionOfGivens(aPuzzles[p].data(), true);
        const explain::CPath whole = explain::SolvePath(position);
        ASSERT_TRUE(whole.bSolved) << p;
        for (int nCeiling : {12, 23, 32, 42, 56, 70, 80, 120}) {
            SCOPED_TRACE("puzzle " + std::to_string(p) + " ceiling " + std::to_string(nCeiling));
            const explain::CPath within =
                explain::SolvePathWithin(position, nCeiling, [nCeiling](const explain::CStep&) { return nCeiling; });
            size_t nBelow = 0;
            while (nBelow < whole.steps.size() && whole.steps[nBelow].nDifficulty <= nCeiling) ++nBelow;
            ASSERT_EQ(within.steps.size(), nBelow);
            for (size_t i = 0; i < nBelow; ++i) ASSERT_EQ(within.steps[i], whole.steps[i]) << "step " << i;
            EXPECT_EQ(within.bCut, nBelow < whole.steps.size());
            EXPECT_EQ(within.bSolved, nBelow == whole.steps.size());
            if (within.bSolved) {
                EXPECT_EQ(within.nRating, whole.nRating);
                EXPECT_EQ(within.eHardest, whole.eHardest);
            }
        }
    }
}

// The caller may stop the walk after any step, and lift the ceiling once it has seen enough.
TEST(SolvePathWithin, FollowsTheCeilingTheCallerGivesAfterEachStep) {
    const std::vector<create_test::CGivens> aPuzzles = create_test::GeneratedPuzzles(60, 43);
    for (const create_test::CGivens& givens : aPuzzles) {
        const explain::CPosition position = explain::PositionOfGivens(givens.data(), true);
        const explain::CPath whole = explain::SolvePath(position);
        int nTaken = 0;
        const explain::CPath three = explain::SolvePathWithin(position, 120, [&](const explain::CStep&) {
            return ++nTaken < 3 ? 120 : -1;
        });
        ASSERT_EQ(three.steps.size(), std::min<size_t>(3, whole.steps.size()));
        EXPECT_EQ(three.bCut, whole.steps.size() > 3);
        // Only singles until the first step, then anything: the whole path when it starts with one.
        const explain::CPath lifted =
            explain::SolvePathWithin(position, 23, [](const explain::CStep&) { return 120; });
        if (whole.steps.front().nDifficulty <= 23) {
            EXPECT_EQ(lifted.steps, whole.steps);
            EXPECT_TRUE(lifted.bSolved);
        } else {
            EXPECT_TRUE(lifted.steps.empty());
            EXPECT_TRUE(lifted.bCut);
        }
    }
}

}  // namespace
