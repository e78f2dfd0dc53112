// The request's test against its definition on the whole explaining path.
#include <gtest/gtest.h>

#include <set>

#include "create/request.h"
#include "explain/explainer.h"
#include "tests/create/generated.h"

namespace {

using explain::ETechnique;

bool Uses(const explain::CPath& path, ETechnique eTechnique) {
    for (const explain::CStep& step : path.steps)
        if (step.eTechnique == eTechnique) return true;
    return false;
}

// The request as it is defined, on the whole path.
bool MeetsByDefinition(const create::CRequest& request, const explain::CPath& path) {
    if (!path.bSolved) return false;
    if (request.bBand && (path.nRating < request.nLeast || path.nRating > request.nMost)) return false;
    if (request.eGoal == create::EGoal::HARDEST) return path.eHardest == request.eTechnique;
    if (request.eGoal == create::EGoal::CONTAINS) return Uses(path, request.eTechnique);
    return true;
}

std::vector<create::CRequest> Requests() {
    std::vector<create::CRequest> aRequests;
    for (ETechnique eTechnique : {ETechnique::HIDDEN_SINGLE, ETechnique::NAKED_SINGLE, ETechnique::POINTING,
                                  ETechnique::X_WING, ETechnique::XY_WING, ETechnique::SKYSCRAPER,
                                  ETechnique::UNIQUE_RECTANGLE_1, ETechnique::AIC, ETechnique::ALS_XZ,
                                  ETechnique::CELL_FORCING_CHAIN}) {
        create::CRequest hardest;
        hardest.eGoal = create::EGoal::HARDEST;
        hardest.eTechnique = eTechnique;
        aRequests.push_back(hardest);
        create::CRequest contains = hardest;
        contains.eGoal = create::EGoal::CONTAINS;
        aRequests.push_back(contains);
        contains.bBand = true;
        contains.nLeast = 40;
        contains.nMost = 79;
        aRequests.push_back(contains);
    }
    for (auto [nLeast, nMost] : {std::pair{10, 19}, {20, 29}, {30, 49}, {42, 42}, {70, 79}, {80, 120}}) {
        create::CRequest band;
        band.bBand = true;
        band.nLeast = nLeast;
        band.nMost = nMost;
        aRequests.push_back(band);
    }
    return aRequests;
}

// What the test keeps always meets the request, with the rating and hardest step of the whole
// path; for the hardest step and the band it keeps every puzzle that meets it. A contained
// technique may be missed only when a harder step comes before it (the search gives those up).
TEST(MatchPuzzle, AgreesWithTheWholePath) {
    const std::vector<create_test::CGivens> aPuzzles = create_test::GeneratedPuzzles(300, 47);
    const std::vector<create::CRequest> aRequests = Requests();
    std::set<size_t> kept;
    for (size_t p = 0; p < aPuzzles.size(); ++p) {
        const explain::CPath whole = explain::SolvePath(explain::PositionOfGivens(aPuzzles[p].data(), true));
        for (size_t r = 0; r < aRequests.size(); ++r) {
            SCOPED_TRACE("puzzle " + std::to_string(p) + " request " + create::Describe(aRequests[r]));
            std::optional<create::CMatch> match = create::MatchPuzzle(aRequests[r], aPuzzles[p].data());
            bool bMeets = MeetsByDefinition(aRequests[r], whole);
            if (match) {
                kept.insert(r);
                EXPECT_TRUE(bMeets);
                EXPECT_EQ(match->nRating, whole.nRating);
                EXPECT_EQ(match->eHardest, whole.eHardest);
            } else if (aRequests[r].eGoal != create::EGoal::CONTAINS) {
                EXPECT_FALSE(bMeets);
            } else if (bMeets) {
                bool bHarderFirst = false;
                for (const explain::CStep& step : whole.steps) {
                    if (step.eTechnique == aRequests[r].eTechnique) break;
                    bHarderFirst = bHarderFirst || step.nDifficulty > create::CeilingOf(aRequests[r].eTechnique);
                }
                EXPECT_TRUE(bHarderFirst);
            }
        }
    }
    // The sample is broad enough that most requests were met at least once.
    EXPECT_GE(kept.size(), aRequests.size() / 2);
}

// Every step the explainer takes is within its technique's ceiling.
TEST(CeilingOf, BoundsEveryStepOfItsTechnique) {
    for (const create_test::CGivens& givens : create_test::GeneratedPuzzles(300, 53)) {
        const explain::CPath whole = explain::SolvePath(explain::PositionOfGivens(givens.data(), true));
        for (const explain::CStep& step : whole.steps)
            EXPECT_LE(step.nDifficulty, create::CeilingOf(step.eTechnique)) << explain::TechniqueName(step.eTechnique);
    }
}

// No step of a technique is easier than its least difficulty, and none harder than its ceiling.
TEST(DifficultyOf, IsTheLeastOfEveryStepOfItsTechnique) {
    for (const create_test::CGivens& givens : create_test::GeneratedPuzzles(300, 59)) {
        const explain::CPath whole = explain::SolvePath(explain::PositionOfGivens(givens.data(), true));
        for (const explain::CStep& step : whole.steps)
            EXPECT_GE(step.nDifficulty, create::DifficultyOf(step.eTechnique)) << explain::TechniqueName(step.eTechnique);
    }
    for (int t = 0; t < static_cast<int>(ETechnique::COUNT); ++t)
        EXPECT_LE(create::DifficultyOf(static_cast<ETechnique>(t)), create::CeilingOf(static_cast<ETechnique>(t)));
}

TEST(TechniqueOfName, TakesTheExplainersNamesInAnyCase) {
    const std::pair<const char*, ETechnique> CASES[] = {
        {"X-Wing", ETechnique::X_WING},           {"x-wing", ETechnique::X_WING},
        {"AIC", ETechnique::AIC},                 {"aic", ETechnique::AIC},
        {"unique rectangle type 1", ETechnique::UNIQUE_RECTANGLE_1},
        {"BUG+n", ETechnique::BUG_PLUS_N},        {"CELL FORCING CHAIN", ETechnique::CELL_FORCING_CHAIN},
    };
    for (auto [szName, eTechnique] : CASES) {
        ASSERT_TRUE(create::TechniqueOfName(szName).has_value()) << szName;
        EXPECT_EQ(*create::TechniqueOfName(szName), eTechnique) << szName;
    }
    for (const char* szName : {"", "XWing", "X-Wing ", "Forcing", "Unique Rectangle"})
        EXPECT_FALSE(create::TechniqueOfName(szName).has_value()) << szName;
    for (int t = 0; t < static_cast<int>(ETechnique::COUNT); ++t)
        EXPECT_EQ(create::TechniqueOfName(explain::TechniqueName(static_cast<ETechnique>(t))),
                  static_cast<ETechnique>(t));
}

}  // namespace
