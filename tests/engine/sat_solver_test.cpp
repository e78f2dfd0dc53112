// The clause-learning solver against brute force on small random formulas, with and without
// assumptions, and on a pigeonhole formula whose proof needs many learnt clauses.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/sat_solver.h"

using engine::CSatSolver;

namespace {

using CClauses = std::vector<std::vector<int>>;

bool Holds(const CClauses& aClauses, unsigned nValues) {
    for (const std::vector<int>& clause : aClauses) {
        bool bAny = false;
        for (int nLit : clause) bAny |= (((nValues >> (nLit >> 1)) & 1u) != 0) == ((nLit & 1) == 0);
        if (!bAny) return false;
    }
    return true;
}

// Whether some assignment of nVars variables satisfies the clauses and the assumed literals.
bool BruteForce(const CClauses& aClauses, int nVars, const std::vector<int>& anAssumed) {
    CClauses all = aClauses;
    for (int nLit : anAssumed) all.push_back({nLit});
    for (unsigned n = 0; n < (1u << nVars); ++n)
        if (Holds(all, n)) return true;
    return false;
}

TEST(SatSolver, AgreesWithBruteForceOnRandomFormulas) {
    std::mt19937 rng(2026u);
    const int nVars = 12;
    int nSatisfiable = 0, nNot = 0;
    for (int nFormula = 0; nFormula < 400; ++nFormula) {
        // Around the threshold of 3-literal clauses, with a few short ones.
        CClauses aClauses;
        int nClauses = 40 + static_cast<int>(rng() % 20);
        for (int k = 0; k < nClauses; ++k) {
            std::vector<int> clause;
            int nSize = 1 + static_cast<int>(rng() % 3 == 0 ? rng() % 2 + 1 : 2);
            for (int j = 0; j < nSize; ++j)
                clause.push_back(static_cast<int>(rng() % (2 * nVars)));
            aClauses.push_back(clause);
        }
        CSatSolver sat;
        for (int v = 0; v < nVars; ++v) sat.NewVar();
        bool bOk = true;
        for (const std::vector<int>& clause : aClauses) bOk = sat.AddClause(clause) && bOk;
        bool bExpected = BruteForce(aClauses, nVars, {});
        ASSERT_EQ(bOk && sat.Solve(), bExpected) << "formula " << nFormula;
        if (!bExpected) {
            ++nNot;
            continue;
        }
        ++nSatisfiable;
        unsigned nModel = 0;
        for (int v = 0; v < nVars; ++v) nModel |= sat.Value(v) ? 1u << v : 0u;
        ASSERT_TRUE(Holds(aClauses, nModel)) << "formula " << nFormula;
        // Questions under assumptions on the same instance, which keeps its learnt clauses.
        for (int nQuestion = 0; nQuestion < 6; ++nQuestion) {
            std::vector<int> anAssumed;
            for (int j = 0; j < 3; ++j) anAssumed.push_back(static_cast<int>(rng() % (2 * nVars)));
            bool bWith = BruteForce(aClauses, nVars, anAssumed);
            ASSERT_EQ(sat.Solve(anAssumed), bWith) << "formula " << nFormula;
            if (!bWith) continue;
            nModel = 0;
            for (int v = 0; v < nVars; ++v) nModel |= sat.Value(v) ? 1u << v : 0u;
            CClauses withAssumed = aClauses;
            for (int nLit : anAssumed) withAssumed.push_back({nLit});
            ASSERT_TRUE(Holds(withAssumed, nModel)) << "formula " << nFormula;
        }
        // A failed question leaves the formula itself satisfiable.
        ASSERT_TRUE(sat.Solve()) << "formula " << nFormula;
    }
    EXPECT_GT(nSatisfiable, 50);
    EXPECT_GT(nNot, 50);
}

TEST(SatSolver, EightPigeonsDoNotFitSevenHoles) {
    const int nPigeons = 8, nHoles = 7;
    CSatSolver sat;
    auto var = [&](int p, int h) { return p * nHoles + h; };
    for (int k = 0; k < nPigeons * nHoles; ++k) sat.NewVar();
    for (int p = 0; p < nPigeons; ++p) {
        std::vector<int> some;
        for (int h = 0; h < nHoles; ++h) some.push_back(CSatSolver::Pos(var(p, h)));
        sat.AddClause(some);
    }
    for (int h = 0; h < nHoles; ++h)
        for (int p = 0; p < nPigeons; ++p)
            for (int q = p + 1; q < nPigeons; ++q)
                sat.AddClause({CSatSolver::Neg(var(p, h)), CSatSolver::Neg(var(q, h))});
    EXPECT_FALSE(sat.Solve());
    EXPECT_GT(sat.Conflicts(), 10);
    EXPECT_FALSE(sat.Solve());  // and stays so
}

TEST(SatSolver, BlockingEachModelByItsDecisionsCountsThemAll) {
    // Exactly one of four variables true, and no more: four models.
    CSatSolver sat;
    std::vector<int> some;
    for (int v = 0; v < 4; ++v) some.push_back(CSatSolver::Pos(sat.NewVar()));
    sat.AddClause(some);
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) sat.AddClause({some[a] ^ 1, some[b] ^ 1});
    int nModels = 0;
    while (sat.Solve() && nModels < 10) {
        ++nModels;
        std::vector<int> block;
        for (int nLit : sat.LastDecisions()) block.push_back(nLit ^ 1);
        if (!sat.AddClause(block)) break;
    }
    EXPECT_EQ(nModels, 4);
}

}  // namespace
