#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/candidate_masks.h"
#include "engine/clashes.h"

namespace {

const char* const PUZZLE =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const char* const SOLUTION =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::vector<int> Grid(const char* szDigits) {
    std::vector<int> aCells(81);
    for (int i = 0; i < 81; ++i) aCells[i] = szDigits[i] - '0';
    return aCells;
}

std::vector<int> Clashing(const std::vector<int>& aCells) {
    bool abClash[81];
    engine::FindClashes(aCells.data(), abClash);
    std::vector<int> found;
    for (int i = 0; i < 81; ++i)
        if (abClash[i]) found.push_back(i);
    return found;
}

}  // namespace

// One figure written into the puzzle, one table row per unit it repeats in.
TEST(Clashes, RepeatedFiguresPerUnit) {
    struct {
        const char* szWhat;
        int nCell;
        int nDigit;
        std::vector<int> clashing;
    } aCases[] = {
        {"row", 7, 3, {1, 7}},
        {"column", 26, 1, {26, 44}},
        {"box", 10, 8, {10, 20}},
        {"row and box", 2, 5, {0, 2}},
        {"nowhere", 2, 1, {}},
    };
    for (const auto& c : aCases) {
        std::vector<int> aCells = Grid(PUZZLE);
        aCells[c.nCell] = c.nDigit;
        EXPECT_EQ(c.clashing, Clashing(aCells)) << c.szWhat;
    }
    EXPECT_TRUE(Clashing(Grid(SOLUTION)).empty());
}

// Only figures 1..9 clash: other values are neither marked nor seen by the real figures.
TEST(Clashes, ValuesOutsideTheDigitsAreIgnored) {
    std::vector<int> aCells(81, 0);
    aCells[0] = aCells[1] = 10;
    aCells[9] = aCells[18] = -1;
    aCells[40] = 4;
    EXPECT_TRUE(Clashing(aCells).empty());
}

// Which unit refuses a digit: the row before the column before the box, never the cell itself.
TEST(Clashes, UnitHoldingADigit) {
    struct {
        int nCell;
        int nDigit;
        int nUnit;
    } aCases[] = {
        {2, 5, engine::RowUnit(2)},     // 5 in row 1 only
        {2, 8, engine::ColUnit(2)},     // 8 in column 3 only
        {2, 6, engine::BoxUnit(2)},     // 6 in the top-left box only
        {2, 1, -1},                     // 1 in none of them
        {10, 9, engine::RowUnit(10)},   // in the row, the column and the box
        {10, 3, engine::ColUnit(10)},   // in the column and the box
        {0, 5, -1},                     // the cell's own figure does not count
        {78, 9, engine::RowUnit(78)},   // another row and box
    };
    const std::vector<int> aCells = Grid(PUZZLE);
    for (const auto& c : aCases)
        EXPECT_EQ(c.nUnit, engine::UnitHolding(aCells.data(), c.nCell, c.nDigit))
            << "cell " << c.nCell << ", digit " << c.nDigit;
}

// The unit predicates agree with the geometry's lists of units and peers.
TEST(Clashes, UnitPredicatesMatchTheGeometry) {
    for (int nUnit = 0; nUnit < 27; ++nUnit) {
        const uint8_t* anCells = engine::GEOMETRY.anUnitCells[nUnit];
        for (int nCell = 0; nCell < 81; ++nCell)
            EXPECT_EQ(std::count(anCells, anCells + 9, nCell) == 1, engine::UnitHas(nUnit, nCell))
                << "unit " << nUnit << ", cell " << nCell;
    }
    for (int a = 0; a < 81; ++a) {
        const uint8_t* anPeers = engine::GEOMETRY.anPeers[a];
        for (int b = 0; b < 81; ++b)
            EXPECT_EQ(a == b || std::count(anPeers, anPeers + 20, b) == 1, engine::SharesUnit(a, b))
                << a << ", " << b;
    }
}
