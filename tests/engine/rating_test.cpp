/*
 * Builds boards from puzzle texts and checks both results of Rate: the returned rating and the
 * score written through its pointer. A table pins known pairs, and the other tests cover single
 * candidates, a full grid, a puzzle that cannot be finished and a board holding the player's
 * figures. The score variable starts at -1, so a Rate that did not write it would fail even where
 * 0 is expected.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/board.h"
#include "tests/support/board_text.h"

using testing_support::BoardFromGivens;

namespace {

const char* const SOLUTION =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Generated puzzles with their rating and score from the literal algorithm, one per rating.
struct RatingCase {
    const char* szPuzzle;
    int nRating;
    int nScore;
};

// The score does not rise with the rating: 5 goes with 810, 6 with 775 and 7 with 39. Neither can
// stand in for the other, so both are checked.
const RatingCase RATING_TABLE[] = {
    {"3....49.1...3..72.9......838.1.4.3..7.9.1.465..6.53..7.......3.1735.9.4.4.2.315..", 1, 66},
    {"8......732....5........3....9..5....41..2.3....5394.2........8....6.9....37.189.4", 2, 78},
    {"..1..35..58.4.....4..5.1.67..763..9.9.......5....9.1........7.4....7.3...26......", 3, 384},
    {"..2.4..71..8.2.4.......8..5.89..7.536...............1.....9....37.8......162..384", 4, 404},
    {".8.5....12....9.6.9..7.....1.......3.3.86.7..8.....25...1..36.....9.7...7.......5", 5, 810},
    {"...3.7.9.7...9..4.1..2.4..7.1....385....2....456....7.6..9.5..1.7..6...9.9.7.2...", 6, 775},
    {"..97.....7.51.62..6..23.7......94.3859...1.....8....148..96.1.....4.2.76.........", 7, 39},
};

TEST(Rating, TableOfGeneratedPuzzles) {
    for (const RatingCase& test : RATING_TABLE) {
        CBoard board = BoardFromGivens(test.szPuzzle);
        int nScore = -1;
        EXPECT_EQ(board.Rate(&nScore), test.nRating) << test.szPuzzle;
        EXPECT_EQ(nScore, test.nScore) << test.szPuzzle;
    }
}

TEST(Rating, NakedSinglesOnlyScoreOnePerEmptyCell) {
    std::string strPuzzle = SOLUTION;
    for (int nCell : {0, 13, 26, 30, 43, 56, 60, 73})  // no two share a unit
        strPuzzle[nCell] = '.';
    CBoard board = BoardFromGivens(strPuzzle);
    int nScore = -1;
    EXPECT_EQ(board.Rate(&nScore), 1);
    EXPECT_EQ(nScore, 8);
}

TEST(Rating, AllGivenIsRatedZero) {
    CBoard board = BoardFromGivens(SOLUTION);
    int nScore = -1;
    EXPECT_EQ(board.Rate(&nScore), 0);
    EXPECT_EQ(nScore, 0);
}

// Cell 40 holds 5 in the solution and its filled peers rule out the other eight digits, so with 5
// disabled no figure can be placed and the score is 0.
TEST(Rating, DisabledRightCandidateLeavesThePuzzleUnfinished) {
    std::string strPuzzle = SOLUTION;
    strPuzzle[40] = '.';
    CBoard board = BoardFromGivens(strPuzzle);
    board.m_abEnabled[40][SOLUTION[40] - '0'] = false;
    int nScore = -1;
    EXPECT_EQ(board.Rate(&nScore), RATING_UNFINISHED);
    EXPECT_EQ(nScore, 0);
}

TEST(Rating, PlayersFiguresDoNotCountAndTheBoardStaysAsItWas) {
    const RatingCase& test = RATING_TABLE[4];
    CBoard board = BoardFromGivens(test.szPuzzle);
    for (int i = 0; i < 81; ++i)
        if (!board.m_abGiven[i]) board.m_aCells[i] = 1 + i % 9;  // mostly wrong
    CBoard before = board;
    int nScore = -1;
    EXPECT_EQ(board.Rate(&nScore), test.nRating);
    EXPECT_EQ(nScore, test.nScore);
    // Compares the whole objects, so anything Rate alters in the board while it works must be put
    // back before it returns.
    EXPECT_EQ(0, std::memcmp(&board, &before, sizeof board));
}

}  // namespace
