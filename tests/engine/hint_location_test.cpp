// Where the next hint's step lies (FindHint): the cell and digit it acts on and the unit it
// reasons about, on shaped boards and along whole solving paths, always the step GiveHint takes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/candidate_masks.h"
#include "engine/board.h"
#include "platform/fakes/recording_services.h"
#include "tests/support/board_text.h"
#include "tests/support/shaped_boards.h"

using test_support::CShapedStep;
using test_support::Disable;
using test_support::SHAPED_STEPS;
using testing_support::BoardFromGivens;

namespace {

constexpr int COL = 9, BOX = 18;  // the first column and box units; rows are 0..8

// The nine cells of a unit, numbered 0 to 26. For a box, k runs row by row: unit 22 is box 4, the
// centre one, and goes from cell 30 (k = 0) to cell 50 (k = 8).
std::vector<int> UnitCells(int nUnit) {
    std::vector<int> an;
    for (int k = 0; k < 9; ++k) {
        if (nUnit < COL)
            an.push_back(nUnit * 9 + k);
        else if (nUnit < BOX)
            an.push_back(k * 9 + nUnit - COL);
        else {
            int b = nUnit - BOX;
            an.push_back(((b / 3) * 3 + k / 3) * 9 + (b % 3) * 3 + k % 3);
        }
    }
    return an;
}

bool HasCandidate(const CBoard& board, int nCell, int d) {
    // A filled cell has no candidates here, whatever GetCandidates would list for it.
    if (board.m_aCells[nCell] != 0) return false;
    int an[10];
    int n = board.GetCandidates(board.m_aCells, nCell / 9, nCell % 9, false, an);
    for (int i = 0; i < n; ++i)
        if (an[i] == d) return true;
    return false;
}

// Does not look at whether the cell is filled, unlike HasCandidate, so it is meant for a cell
// known to be empty.
int CandidateCount(const CBoard& board, int nCell) {
    int an[10];
    return board.GetCandidates(board.m_aCells, nCell / 9, nCell % 9, false, an);
}

// The cells of the unit where d is a candidate.
std::vector<int> PlacesOf(const CBoard& board, int nUnit, int d) {
    std::vector<int> an;
    for (int i : UnitCells(nUnit))
        if (HasCandidate(board, i, d)) an.push_back(i);
    return an;
}

int BoxUnitOf(int nCell) {
    // nCell / 27 is the band of three rows, (nCell % 9) / 3 the group of three columns. Cell 52
    // gives 18 + 1 * 3 + 2 = 23.
    return BOX + (nCell / 27) * 3 + (nCell % 9) / 3;
}

TEST(HintLocation, ShapedBoards) {
    // Copied into a vector so that two more cases can be added to the shared ones. After the name
    // and the function that shapes the board come the expected step, placing or not, cell, digit,
    // unit and sentence.
    std::vector<CShapedStep> aCases(std::begin(SHAPED_STEPS), std::end(SHAPED_STEPS));
    aCases.push_back(
        {"hidden single in the centre box",
         [](CBoard& b) {
             // Takes 6 away from the other eight cells of the centre box, so cell 40, the middle
             // of the board, is its only place there.
             for (int i = 0; i < 81; ++i)
                 if (BoxUnitOf(i) == BOX + 4 && i != 40) b.m_abEnabled[i][6] = false;
         },
         2, true, 40, 6, BOX + 4,
         "There is a 3x3-region that only allows the figure 6 at one place!"});
    aCases.push_back(
        {"hidden single in column 7",
         [](CBoard& b) {
             // Leaves row 5 as the only place for 3 in column 7, which is cell 5 * 9 + 7 = 52.
             for (int r = 0; r < 9; ++r)
                 if (r != 5) Disable(b, r, 7, {3});
         },
         3, true, 5 * 9 + 7, 3, COL + 7,
         "There is one column that only allows the figure 3 at one place!"});
    for (const CShapedStep& test : aCases) {
        CBoard board = test.Board();
        CHintStep step{};
        // ASSERT and not EXPECT: without a hint the fields of step mean nothing and the
        // comparisons below would only add noise.
        ASSERT_TRUE(board.FindHint(step)) << test.szName;
        EXPECT_EQ(step.nStep, test.nStep) << test.szName;
        EXPECT_EQ(step.bPlace, test.bPlace) << test.szName;
        EXPECT_EQ(step.nCell, test.nCell) << test.szName;
        EXPECT_EQ(step.nDigit, test.nDigit) << test.szName;
        EXPECT_EQ(step.nUnit, test.nUnit) << test.szName;
        EXPECT_EQ(step.strText, test.szText) << test.szName;
    }
}

TEST(HintLocation, NothingOnAFullBoard) {
    // Every cell is filled, so there is neither a figure to place nor a candidate to remove.
    CBoard board = BoardFromGivens(
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    CHintStep step{};
    EXPECT_FALSE(board.FindHint(step));
}

// What GiveHint does, seen from outside: the one change STEP_APPLY makes and the one sentence
// STEP_SHOW shows.
struct CGiven {
    bool bFound = false;
    bool bPlace = false;
    // -1 and 0 stay when no change was seen.
    int nCell = -1, nDigit = 0;
    std::string strText;
};

// Works on two copies, one for showing and one for applying, so the board passed in stays as it is
// and the caller can carry on with it.
CGiven WhatGiveHintDoes(const CBoard& board) {
    CGiven given;
    CBoard shown = board;
    {
        platform::fakes::CFakePlatform fakes;
        shown.GiveHint(STEP_SHOW);
        // The text is taken only if exactly one message was shown. With none or several it stays
        // empty and cannot match the sentence from FindHint.
        if (fakes.messageBox.shown.size() == 1) given.strText = fakes.messageBox.shown[0].strText;
    }
    CBoard applied = board;
    given.bFound = applied.GiveHint(STEP_APPLY);
    int nChanges = 0;
    for (int i = 0; i < 81; ++i) {
        if (applied.m_aCells[i] != board.m_aCells[i]) {
            ++nChanges;
            // Only the fields about the change are replaced; the result of GiveHint and the text
            // already gathered are carried over.
            given = {given.bFound, true, i, applied.m_aCells[i], given.strText};
        }
        for (int d = 1; d <= 9; ++d) {
            if (applied.m_abEnabled[i][d] == board.m_abEnabled[i][d]) continue;
            ++nChanges;
            given = {given.bFound, false, i, d, given.strText};
        }
    }
    // With more than one change, given would hold just the last one, so the count is checked here:
    // one change if a hint was found, none if not.
    EXPECT_EQ(nChanges, given.bFound ? 1 : 0);
    return given;
}

// The unit says why the step holds.
void ExpectReason(const CBoard& board, const CHintStep& step) {
    const int d = step.nDigit, nCell = step.nCell;
    switch (step.nStep) {
        // A single candidate is a matter of the cell alone, so there is no unit and the field is
        // -1.
        case 1:
            EXPECT_EQ(step.nUnit, -1);
            EXPECT_EQ(CandidateCount(board, nCell), 1);
            break;
        case 2:
        case 3:
            // Step 2 reasons about a box, step 3 about a row or column. In both the digit must
            // have one place in the unit, and that place is the cell of the step.
            EXPECT_TRUE(step.nStep == 2 ? step.nUnit >= BOX : step.nUnit >= 0 && step.nUnit < BOX);
            EXPECT_EQ(PlacesOf(board, step.nUnit, d), std::vector<int>{nCell});
            break;
        case 4:
        case 5: {
            // Step 4 reasons about a row, step 5 about a column. The cell lies outside that line
            // but in the box that holds all the line's places for the digit. The line needs the
            // digit in one of those places, so the box cannot have it in this cell.
            EXPECT_TRUE(step.nStep == 4 ? step.nUnit < COL : step.nUnit >= COL && step.nUnit < BOX);
            EXPECT_FALSE(engine::UnitHas(step.nUnit, nCell));
            for (int i : PlacesOf(board, step.nUnit, d)) EXPECT_EQ(BoxUnitOf(i), BoxUnitOf(nCell));
            break;
        }
        case 6: {
            // The reverse case: the unit is a box and the cell lies outside it, on the row or
            // column that holds the box's places for the digit.
            ASSERT_GE(step.nUnit, BOX);
            EXPECT_FALSE(engine::UnitHas(step.nUnit, nCell));
            for (int i : PlacesOf(board, step.nUnit, d))
                EXPECT_TRUE(i / 9 == nCell / 9 || i % 9 == nCell % 9) << "cell " << i;
            break;
        }
        default:
            // Steps 7 to 12: the odd ones reason about a box, the even ones about a row or column.
            // Here the cell lies inside the unit, and the digit must still be a candidate there,
            // or the step would remove nothing. The group of cells behind the step is not worked
            // out again.
            EXPECT_TRUE(step.nStep % 2 ? step.nUnit >= BOX : step.nUnit >= 0 && step.nUnit < BOX);
            EXPECT_TRUE(engine::UnitHas(step.nUnit, nCell));
            EXPECT_TRUE(HasCandidate(board, nCell, d));
            break;
    }
}

// Whole solving paths: at every point FindHint names exactly the change and the sentence of
// GiveHint, and its unit is the reason for it.
TEST(HintLocation, AgreesWithGiveHintAlongSolvingPaths) {
    const char* aszPuzzles[] = {
        "3....49.1...3..72.9......838.1.4.3..7.9.1.465..6.53..7.......3.1735.9.4.4.2.315..",
        "8......732....5........3....9..5....41..2.3....5394.2........8....6.9....37.189.4",
        "..97.....7.51.62..6..23.7......94.3859...1.....8....148..96.1.....4.2.76.........",
        "49...5.23..7......8651....7..24......1.6....964.5......567....42......96.3..4.57.",
        "..9342.6........2.........75.1....7.2341...96.......53.639...45...6.5....5..8...1",
        ".8.5....12....9.6.9..7.....1.......3.3.86.7..8.....25...1..36.....9.7...7.......5",
        ".......2.38.29.....27.36.185.9...1...1358924...2...3.513.97.46.....64.51.6.......",
        ".....8...7.2...1......435..2.4..9.58..6..2..48.93..2....763...5683.....2......4..",
        "6.84..3......18...1......4..2.7...54.64...27.71...4.3..9......2...56......7..14.6",
        "....3..4.4.8.7..9..932.4......1..9..2.97...6......9..2....8.1.675..........5....7",
        "72......3..12.5...8.4.9.5......6..9....4..28..4...91....8...........8.45....23...",
        ".....6.32..2413..78....56..1.5.2....42..3..51....5.2.9..73....69..5824..34.7.....",
        "....75.86...3...153....6...4............5.2....29.763...1...8..9768....4..37.....",
        "....1..27..5.94..1...7.3.....6.5....9...36....5.......7.2..96..1.4.7...3....4.9..",
        "...7......6.....251.3..6.7...462.5...8.....6...6.479...5.3..7.493.....5......2...",
        ".2.39.........52...732.......4.3.76..9.8.6.5..68.7.1.......841...96.........29.7.",
        "....517.9..78....2....7..6.1.2...5...8.....3...9...8.1.7..8....3....62..6.423....",
        ".2...8....5.....3......79.1......36.57..29.8.....7.....9..8....4823.6.....19.....",
    };
    // Gathered over all the puzzles, since a single path need not meet every step.
    std::set<int> seen;
    for (const char* szPuzzle : aszPuzzles) {
        CBoard board = BoardFromGivens(szPuzzle);
        for (int nGuard = 0; nGuard < 81 + 729; ++nGuard) {
            CHintStep step{};
            const bool bFound = board.FindHint(step);
            // Asked before the board moves on, so FindHint and GiveHint judge the same position.
            const CGiven given = WhatGiveHintDoes(board);
            ASSERT_EQ(bFound, given.bFound) << szPuzzle;
            if (!bFound) break;
            SCOPED_TRACE(std::string(szPuzzle) + " step " + std::to_string(step.nStep));
            EXPECT_EQ(step.bPlace, given.bPlace);
            EXPECT_EQ(step.nCell, given.nCell);
            EXPECT_EQ(step.nDigit, given.nDigit);
            EXPECT_EQ(step.strText, given.strText);
            ExpectReason(board, step);
            seen.insert(step.nStep);
            // The test makes the change itself from the fields of FindHint. The next round
            // therefore builds on that answer, and after a mismatch the walk follows FindHint and
            // not GiveHint.
            if (step.bPlace)
                board.m_aCells[step.nCell] = step.nDigit;
            else
                board.m_abEnabled[step.nCell][step.nDigit] = false;
        }
    }
    // The paths meet all twelve steps.
    for (int nStep = 1; nStep <= 12; ++nStep) EXPECT_TRUE(seen.count(nStep)) << "step " << nStep;
}

}  // namespace
