// The generator against the algorithm as written, and the properties every puzzle it makes has.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/board.h"
#include "engine/random.h"
#include "tests/reference/literal_board.h"

namespace {

// Every field of the two records, stale order entries included.
void ExpectSameRecord(const CBoard& board, const reference::CLiteralBoard& literal) {
    // A failing ASSERT leaves only this helper, not the test that called it, so the caller goes on
    // with its next seed.
    ASSERT_EQ(board.m_nOrderCount, literal.m_nOrderCount);
    for (int i = 0; i < 81; ++i) {
        // The loop covers all 81 entries and not just the first m_nOrderCount. That is stricter
        // than a comparison of the live order: the fast generator must leave the same leftovers
        // too.
        ASSERT_EQ(board.m_aOrder[i].m_nRow, literal.m_aOrder[i].m_nRow) << "order " << i;
        ASSERT_EQ(board.m_aOrder[i].m_nCol, literal.m_aOrder[i].m_nCol) << "order " << i;
        ASSERT_EQ(board.m_aSolution[i], literal.m_aSolution[i]) << "cell " << i;
        ASSERT_EQ(board.m_aCells[i], literal.m_aCells[i]) << "cell " << i;
        ASSERT_EQ(board.m_abGiven[i], literal.m_abGiven[i]) << "cell " << i;
        ASSERT_EQ(board.m_aAux[i], literal.m_aAux[i]) << "cell " << i;
        for (int d = 0; d < 10; ++d) ASSERT_EQ(board.m_abEnabled[i][d], literal.m_abEnabled[i][d]);
    }
}

// The parameter is the symmetry flag handed to Generate.
class GenerateAgainstLiteral : public testing::TestWithParam<bool> {};

// Same seed, same puzzle, same order fields, and the generator left in the same state: the
// shortcuts of the fast walk must not change a single draw.
TEST_P(GenerateAgainstLiteral, GivesTheSameRecordAndGeneratorState) {
    bool bSymmetric = GetParam();
    for (uint32_t nSeed = 1; nSeed <= 300; ++nSeed) {
        SCOPED_TRACE("seed " + std::to_string(nSeed));
        reference::CLiteralBoard literal;
        engine::Srand(nSeed);
        bool bLiteralFound = literal.Generate(bSymmetric);
        // Must be read before the second Srand, which resets the one generator that both boards
        // share.
        uint64_t nLiteralState = engine::GetRandState();

        CBoard board;
        engine::Srand(nSeed);
        bool bFound = board.Generate(bSymmetric);
        ASSERT_EQ(bFound, bLiteralFound);
        ASSERT_EQ(engine::GetRandState(), nLiteralState);
        ExpectSameRecord(board, literal);
    }
}

// A second Generate on the same board starts from the first one's leftovers (stale order
// entries, a different generator state); it must still match.
TEST_P(GenerateAgainstLiteral, MatchesWhenRunTwiceOnOneBoard) {
    bool bSymmetric = GetParam();
    // Declared outside the loop, so leftovers also pass from seed to seed: by the end each board
    // has been through 40 calls of Generate.
    reference::CLiteralBoard literal;
    CBoard board;
    for (uint32_t nSeed = 1000; nSeed < 1020; ++nSeed) {
        engine::Srand(nSeed);
        literal.Generate(bSymmetric);
        literal.Generate(bSymmetric);
        uint64_t nLiteralState = engine::GetRandState();
        engine::Srand(nSeed);
        board.Generate(bSymmetric);
        board.Generate(bSymmetric);
        ASSERT_EQ(engine::GetRandState(), nLiteralState);
        ExpectSameRecord(board, literal);
    }
}

INSTANTIATE_TEST_SUITE_P(Symmetry, GenerateAgainstLiteral, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Names the two instances in the test list, which would otherwise end
                             // in a bare index.
                             return info.param ? std::string("Symmetric") : std::string("Free");
                         });

// Checks row, column and box number nUnit in one pass, gathering the digits of each as bits.
bool IsValidFullGrid(const int aGrid[81]) {
    for (int nUnit = 0; nUnit < 9; ++nUnit) {
        int nRowSeen = 0, nColSeen = 0, nBoxSeen = 0;
        for (int k = 0; k < 9; ++k) {
            // Cell k of box nUnit, counted row by row. For box 5 and k = 7 the row is 3 + 2 = 5
            // and the column 6 + 1 = 7, which is cell 52.
            int nBoxCell = (nUnit / 3 * 3 + k / 3) * 9 + nUnit % 3 * 3 + k % 3;
            // The range check has to come before the shifts below: a negative or very large value
            // would make the shift undefined.
            for (int d : {aGrid[nUnit * 9 + k], aGrid[k * 9 + nUnit], aGrid[nBoxCell]})
                if (d < 1 || d > 9) return false;
            nRowSeen |= 1 << aGrid[nUnit * 9 + k];
            nColSeen |= 1 << aGrid[k * 9 + nUnit];
            nBoxSeen |= 1 << aGrid[nBoxCell];
        }
        // 0x3FE has bits 1 to 9 set. Nine cells can set nine different bits only if no digit
        // repeats; a duplicate leaves one bit clear and the test fails.
        if (nRowSeen != 0x3FE || nColSeen != 0x3FE || nBoxSeen != 0x3FE) return false;
    }
    return true;
}

class GeneratedPuzzle : public testing::TestWithParam<bool> {};

TEST_P(GeneratedPuzzle, IsUniqueWithItsSolutionAndOnlyItsGivens) {
    bool bSymmetric = GetParam();
    for (uint32_t nSeed = 1; nSeed <= 150; ++nSeed) {
        SCOPED_TRACE("seed " + std::to_string(nSeed));
        // A board in use: figures, givens, switched-off candidates and aux values that Generate
        // must replace or leave alone.
        CBoard board;
        for (int i = 0; i < 81; ++i) {
            board.m_aCells[i] = i % 9 + 1;
            board.m_aSolution[i] = (i * 7) % 9 + 1;
            board.m_abGiven[i] = i % 2 == 0;
            // Each cell gets its own value, so an entry that was cleared or moved shows up in the
            // comparison with the copy taken below.
            board.m_aAux[i] = 1000 + i;
            for (int d = 0; d < 10; ++d) board.m_abEnabled[i][d] = (i + d) % 3 != 0;
        }
        const CBoard before = board;
        engine::Srand(nSeed);
        ASSERT_TRUE(board.Generate(bSymmetric));

        EXPECT_TRUE(IsValidFullGrid(board.m_aSolution));
        int nGivens = 0;
        for (int i = 0; i < 81; ++i) {
            // Also proves that the old figures are gone: every cell was filled before the call,
            // and now the ones that are not givens must be 0.
            EXPECT_EQ(board.m_aCells[i], board.m_abGiven[i] ? board.m_aSolution[i] : 0);
            EXPECT_EQ(board.m_aAux[i], before.m_aAux[i]);
            for (int d = 0; d < 10; ++d) EXPECT_EQ(board.m_abEnabled[i][d], before.m_abEnabled[i][d]);
            if (bSymmetric) {
                // Symmetry means a half turn of the grid: cell 11 (row 1, column 2) pairs with
                // cell 69 (row 7, column 6), and the centre cell 40 with itself.
                EXPECT_EQ(board.m_abGiven[i], board.m_abGiven[80 - i]) << "cell " << i;
            }
            nGivens += board.m_abGiven[i];
        }
        EXPECT_LT(nGivens, 81);

        // The givens alone have exactly one solution, and it is m_aSolution.
        CBoard check = board;
        // A cap of 2 is enough to tell one solution from several. The copy keeps the candidate
        // flags set above, a third of them off, and the count must still be 1.
        EXPECT_EQ(check.CountGivenSolutions(2), 1);
        // Solve takes its givens from m_aSolution, so the rest is cleared first; otherwise it
        // would be handed the finished answer and the comparison below would prove nothing.
        for (int i = 0; i < 81; ++i) check.m_aSolution[i] = board.m_abGiven[i] ? board.m_aSolution[i] : 0;
        EXPECT_EQ(check.Solve(), 1);
        for (int i = 0; i < 81; ++i) ASSERT_EQ(check.m_aSolution[i], board.m_aSolution[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Symmetry, GeneratedPuzzle, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Symmetric") : std::string("Free");
                         });

// Guards against a generator that ignores the flag and makes symmetric puzzles every time, which
// the other tests would accept. One puzzle can be symmetric by chance, so up to 20 seeds are
// tried, stopping at the first uneven one.
TEST(Generate, WithoutSymmetrySomePuzzleIsNotSymmetric) {
    bool bAsymmetricSeen = false;
    CBoard board;
    for (uint32_t nSeed = 1; nSeed <= 20 && !bAsymmetricSeen; ++nSeed) {
        engine::Srand(nSeed);
        board.Generate(false);
        for (int i = 0; i < 81; ++i)
            if (board.m_abGiven[i] != board.m_abGiven[80 - i]) bAsymmetricSeen = true;
    }
    EXPECT_TRUE(bAsymmetricSeen);
}

// If the seed had no effect on the puzzle, the two keys would be equal.
TEST(Generate, DifferentSeedsGiveDifferentPuzzles) {
    CBoard a, b;
    engine::Srand(1);
    a.Generate(false);
    engine::Srand(2);
    b.Generate(false);
    EXPECT_NE(a.GetPatternKey(), b.GetPatternKey());
}

}  // namespace
