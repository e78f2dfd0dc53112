// The pattern key: nine box groups of a givens mask and three base-13 solution rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/random.h"
#include "tests/support/board_text.h"

namespace {

const char* const SOLUTION =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Fills in only the solution and leaves the givens as a new CBoard has them, which the zero-mask
// test expects to be none.
CBoard BoardWithSolution(const std::string& strSolution) {
    CBoard board;
    testing_support::GridFromText(strSolution, board.m_aSolution);
    return board;
}

// The key cut into its nine box groups, each without its leading ':'.
std::vector<std::string> GroupsOf(const std::string& strKey) {
    // Each search for the next ':' starts one past the current one, so the loop moves on even when
    // the expected ':' is missing, and the last group runs to the end of the key. An empty key
    // gives no groups, so callers assert nine before they index.
    std::vector<std::string> aGroups;
    size_t nStart = 0;
    while (nStart < strKey.size()) {
        EXPECT_EQ(strKey[nStart], ':');
        size_t nNext = strKey.find(':', nStart + 1);
        if (nNext == std::string::npos) nNext = strKey.size();
        aGroups.push_back(strKey.substr(nStart + 1, nNext - nStart - 1));
        nStart = nNext;
    }
    return aGroups;
}

// A group is the mask, then three rows as a*169 + b*13 + c. Box 0 has the givens 256 + 16 = 272,
// and its top row 5, 3, 4 gives 845 + 39 + 4 = 888.
TEST(PatternKey, WholeKeyOfAKnownBoard) {
    CBoard board = BoardWithSolution(SOLUTION);
    board.m_abGiven[0] = true;   // top-left of box 0: 256
    board.m_abGiven[10] = true;  // centre of box 0: 16
    EXPECT_EQ(board.GetPatternKey(),
              ":272.888.1107.294:0.1113.291.561:0.1536.567.930"
              ":0.1426.708.1199:0.1262.1420.1551:0.705.1301.1423"
              ":0.1600.449.564:0.891.698.448:0.446.1058.269");
}

TEST(PatternKey, NoGivensGiveZeroMasksInEveryBox) {
    std::vector<std::string> aGroups = GroupsOf(BoardWithSolution(SOLUTION).GetPatternKey());
    ASSERT_EQ(aGroups.size(), 9u);
    for (const std::string& strGroup : aGroups) EXPECT_EQ(strGroup.substr(0, 2), "0.") << strGroup;
}

// The bits run from 256 for the first cell of the box down to 1 for the last. Cells 62 and 78 are
// its third and seventh, so they give 64 + 4 = 68.
TEST(PatternKey, MaskBitsFollowTheBoxCellsRowByRow) {
    // Cell of box 8 (bottom right) → its bit; and a full box.
    struct Case {
        std::vector<int> anCells;
        const char* szMask;
    } aCases[] = {
        {{60}, "256"},
        {{80}, "1"},
        {{62, 78}, "68"},
        {{60, 61, 62, 69, 70, 71, 78, 79, 80}, "511"},
    };
    for (const Case& c : aCases) {
        CBoard board = BoardWithSolution(SOLUTION);
        for (int nCell : c.anCells) board.m_abGiven[nCell] = true;
        std::vector<std::string> aGroups = GroupsOf(board.GetPatternKey());
        ASSERT_EQ(aGroups.size(), 9u);
        EXPECT_EQ(aGroups[8].substr(0, aGroups[8].find('.')), c.szMask);
        for (int b = 0; b < 8; ++b) EXPECT_EQ(aGroups[b].substr(0, 2), "0.");
    }
}

TEST(PatternKey, ChangesWithAnyGivenOrDigitAndNothingElse) {
    engine::Srand(77);
    CBoard board;
    board.Generate(false);
    const std::string strKey = board.GetPatternKey();

    CBoard same = board;
    for (int i = 0; i < 81; ++i) {
        same.m_aCells[i] = 0;  // the player's figures and the flags play no part
        same.m_aAux[i] = 5;
        same.m_abEnabled[i][3] = false;
    }
    EXPECT_EQ(same.GetPatternKey(), strKey);

    for (int i = 0; i < 81; ++i) {
        // A fresh copy each round keeps the difference to one cell, so a change the key misses
        // cannot hide behind an earlier one.
        CBoard moved = board;
        moved.m_abGiven[i] = !moved.m_abGiven[i];
        EXPECT_NE(moved.GetPatternKey(), strKey) << "given " << i;
        CBoard digit = board;
        // 9 wraps to 1 and every other digit goes up by one, so the new value differs and stays in
        // 1..9.
        digit.m_aSolution[i] = digit.m_aSolution[i] % 9 + 1;
        EXPECT_NE(digit.GetPatternKey(), strKey) << "digit " << i;
    }
}

// Reading a key back gives the generated puzzle: givens and full solution.
TEST(PatternKey, DecodesBackToTheGeneratedPuzzle) {
    CBoard board;
    for (uint32_t nSeed = 1; nSeed <= 30; ++nSeed) {
        engine::Srand(nSeed);
        board.Generate(nSeed % 2 == 0);
        std::vector<std::string> aGroups = GroupsOf(board.GetPatternKey());
        ASSERT_EQ(aGroups.size(), 9u);
        for (int b = 0; b < 9; ++b) {
            int nMask = 0, anRows[3] = {};
            ASSERT_EQ(std::sscanf(aGroups[b].c_str(), "%d.%d.%d.%d", &nMask, &anRows[0], &anRows[1],
                                  &anRows[2]),
                      4);
            for (int k = 0; k < 9; ++k) {
                // Turns box b and place k into a grid cell: b = 5, k = 7 gives row 3 + 2 and
                // column 6 + 1, cell 52.
                int nCell = (b / 3 * 3 + k / 3) * 9 + b % 3 * 3 + k % 3;
                EXPECT_EQ(board.m_abGiven[nCell], ((nMask >> (8 - k)) & 1) != 0);
                int nPower = k % 3 == 0 ? 169 : k % 3 == 1 ? 13 : 1;
                // Dividing by the place value and taking the rest modulo 13 isolates one digit:
                // 888 / 169 = 5, 888 / 13 = 68 with 68 % 13 = 3, and 888 % 13 = 4.
                EXPECT_EQ(board.m_aSolution[nCell], anRows[k / 3] / nPower % 13);
            }
        }
    }
}

}  // namespace
