// Symmetry kinds: their orbits, and what the generator makes with each.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/board.h"
#include "engine/exact_counter.h"
#include "engine/random.h"
#include "engine/symmetry.h"

namespace {

using engine::ESymmetry;

// The name test and the parameterized suite both walk this list, so a kind left out of it gets
// neither check.
constexpr ESymmetry KINDS[] = {ESymmetry::NONE,     ESymmetry::POINT,        ESymmetry::ROTATE90,
                               ESymmetry::MIRROR,   ESymmetry::FLIP,         ESymmetry::DIAGONAL,
                               ESymmetry::ANTIDIAGONAL, ESymmetry::MIRRORS,  ESymmetry::DIAGONALS,
                               ESymmetry::ALL};

// gtest builds each instance's name from this, and a test name must be unique and free of spaces
// and punctuation. The text of every kind's name has to keep to that, or the suite cannot be
// registered.
std::string KindName(const testing::TestParamInfo<ESymmetry>& info) {
    return std::string(engine::SymmetryName(info.param));
}

// One image of (row, col) under a map of the kind, worked out by hand.
struct CMapCase {
    ESymmetry eKind;
    int nRow, nCol;
    int nToRow, nToCol;  // one image that must be in the orbit
};

// Each case starts at (1,2), which lies on no axis and no diagonal, so the eight maps of the
// square send it to eight different cells and one map cannot pass for another. Only membership is
// checked here; a surplus cell in an orbit would show in the size test instead.
TEST(Symmetry, EachKindsOrbitHoldsItsMapsImages) {
    const CMapCase CASES[] = {
        {ESymmetry::POINT, 1, 2, 7, 6},        {ESymmetry::ROTATE90, 1, 2, 2, 7},
        {ESymmetry::ROTATE90, 1, 2, 7, 6},     {ESymmetry::ROTATE90, 1, 2, 6, 1},
        {ESymmetry::MIRROR, 1, 2, 1, 6},       {ESymmetry::FLIP, 1, 2, 7, 2},
        {ESymmetry::DIAGONAL, 1, 2, 2, 1},     {ESymmetry::ANTIDIAGONAL, 1, 2, 6, 7},
        {ESymmetry::MIRRORS, 1, 2, 1, 6},      {ESymmetry::MIRRORS, 1, 2, 7, 2},
        {ESymmetry::MIRRORS, 1, 2, 7, 6},      {ESymmetry::DIAGONALS, 1, 2, 2, 1},
        {ESymmetry::DIAGONALS, 1, 2, 6, 7},    {ESymmetry::DIAGONALS, 1, 2, 7, 6},
        {ESymmetry::ALL, 1, 2, 2, 7},          {ESymmetry::ALL, 1, 2, 6, 7},
    };
    for (const CMapCase& c : CASES) {
        // Cells are numbered row by row: (1,2) is 1 * 9 + 2 = 11, and its half-turn image (7,6) is
        // 69.
        const engine::COrbit& orbit = engine::OrbitOf(c.eKind, c.nRow * 9 + c.nCol);
        bool bFound = false;
        for (int i = 0; i < orbit.nCount; ++i) bFound = bFound || orbit.anCells[i] == c.nToRow * 9 + c.nToCol;
        EXPECT_TRUE(bFound) << engine::SymmetryName(c.eKind) << " (" << c.nToRow << "," << c.nToCol << ")";
    }
}

struct COrbitSizes {
    ESymmetry eKind;
    int nOrbitOfCorner;   // of cell (0, 1)
    int nOrbitOfCentre;   // of cell (4, 4)
};

// An orbit is as large as the group divided by the number of its maps that leave the cell in
// place. Only the identity fixes (0,1), so its orbit size is the number of maps, 8 for ALL. Each
// map fixes the centre, so its orbit is 1 for each kind.
TEST(Symmetry, OrbitSizesAreTheGroupsOwn) {
    const COrbitSizes CASES[] = {
        {ESymmetry::NONE, 1, 1},     {ESymmetry::POINT, 2, 1},        {ESymmetry::ROTATE90, 4, 1},
        {ESymmetry::MIRROR, 2, 1},   {ESymmetry::FLIP, 2, 1},         {ESymmetry::DIAGONAL, 2, 1},
        {ESymmetry::ANTIDIAGONAL, 2, 1}, {ESymmetry::MIRRORS, 4, 1},  {ESymmetry::DIAGONALS, 4, 1},
        {ESymmetry::ALL, 8, 1},
    };
    for (const COrbitSizes& c : CASES) {
        EXPECT_EQ(engine::OrbitOf(c.eKind, 1).nCount, c.nOrbitOfCorner) << engine::SymmetryName(c.eKind);
        EXPECT_EQ(engine::OrbitOf(c.eKind, 40).nCount, c.nOrbitOfCentre) << engine::SymmetryName(c.eKind);
    }
}

TEST(Symmetry, NamesGoBothWays) {
    for (ESymmetry eKind : KINDS) {
        // The lookup gives an optional, and the ASSERT that follows keeps an unknown name from
        // being dereferenced.
        std::optional<ESymmetry> eBack = engine::SymmetryOfName(engine::SymmetryName(eKind));
        ASSERT_TRUE(eBack.has_value());
        EXPECT_EQ(*eBack, eKind);
    }
    EXPECT_FALSE(engine::SymmetryOfName("Point").has_value());
    EXPECT_FALSE(engine::SymmetryOfName("spiral").has_value());
}

// Holds no state; it exists so that the TEST_P bodies run once for each kind in KINDS.
class GenerateWithKind : public testing::TestWithParam<ESymmetry> {};

// Orbits partition the board: each cell's orbit starts with it, and every member has the same
// orbit as a set.
TEST_P(GenerateWithKind, OrbitsPartitionTheBoard) {
    for (int nCell = 0; nCell < 81; ++nCell) {
        const engine::COrbit& orbit = engine::OrbitOf(GetParam(), nCell);
        ASSERT_EQ(orbit.anCells[0], nCell);
        for (int i = 0; i < orbit.nCount; ++i) {
            const engine::COrbit& other = engine::OrbitOf(GetParam(), orbit.anCells[i]);
            ASSERT_EQ(other.nCount, orbit.nCount);
            // With equal counts, finding each member of one orbit in the other is enough to make
            // them the same set, as long as no orbit lists a cell twice.
            for (int j = 0; j < orbit.nCount; ++j) {
                bool bIn = false;
                for (int k = 0; k < other.nCount; ++k) bIn = bIn || other.anCells[k] == orbit.anCells[j];
                ASSERT_TRUE(bIn) << nCell;
            }
        }
    }
}

TEST_P(GenerateWithKind, GivensAreClosedAndTheSolutionIsUnique) {
    for (uint32_t nSeed = 1; nSeed <= 40; ++nSeed) {
        SCOPED_TRACE("seed " + std::to_string(nSeed));
        CBoard board;
        // Seeding right before generating makes each round depend on its own seed alone, so a
        // failing seed from the trace can be rerun by itself.
        engine::Srand(nSeed);
        ASSERT_TRUE(board.Generate(GetParam()));
        EXPECT_TRUE(engine::IsClosedUnder(GetParam(), board.m_abGiven));
        int anGivens[81];
        int nGivens = 0;
        for (int i = 0; i < 81; ++i) {
            // The puzzle is rebuilt from the solution and the given flags, with 0 for a blank.
            anGivens[i] = board.m_abGiven[i] ? board.m_aSolution[i] : 0;
            nGivens += board.m_abGiven[i];
        }
        // A full grid would be closed under any kind and have one completion, so without this line
        // a generator that removes nothing would pass.
        EXPECT_LT(nGivens, 81);
        EXPECT_EQ(engine::CountCompletions(anGivens, 2), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GenerateWithKind, testing::ValuesIn(KINDS), KindName);

// The kinds are not all the same: for each kind but all, some seed makes givens that the next
// larger group does not keep.
TEST(Symmetry, AKindIsNotMoreThanItAsks) {
    // Each pair is a kind and a larger group that contains it. A kind can stand in more than one
    // pair: POINT lies within both ROTATE90 and MIRRORS. ALL has no larger group and so never
    // comes first.
    const std::pair<ESymmetry, ESymmetry> PAIRS[] = {
        {ESymmetry::NONE, ESymmetry::POINT},          {ESymmetry::POINT, ESymmetry::ROTATE90},
        {ESymmetry::POINT, ESymmetry::MIRRORS},       {ESymmetry::MIRROR, ESymmetry::MIRRORS},
        {ESymmetry::FLIP, ESymmetry::MIRRORS},        {ESymmetry::DIAGONAL, ESymmetry::DIAGONALS},
        {ESymmetry::ANTIDIAGONAL, ESymmetry::DIAGONALS}, {ESymmetry::ROTATE90, ESymmetry::ALL},
        {ESymmetry::MIRRORS, ESymmetry::ALL},         {ESymmetry::DIAGONALS, ESymmetry::ALL},
    };
    for (auto [eKind, eLarger] : PAIRS) {
        bool bSeen = false;
        CBoard board;
        // Givens made for the smaller kind can happen to fit the larger one too, so a single seed
        // proves little. The search stops at the first seed whose givens break the larger symmetry
        // and fails only if none of the 20 does.
        for (uint32_t nSeed = 1; nSeed <= 20 && !bSeen; ++nSeed) {
            engine::Srand(nSeed);
            board.Generate(eKind);
            bSeen = !engine::IsClosedUnder(eLarger, board.m_abGiven);
        }
        EXPECT_TRUE(bSeen) << engine::SymmetryName(eKind);
    }
}

}  // namespace
