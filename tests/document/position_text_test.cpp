// Positions as text: every form a player brings one in, what each becomes, what is refused, and
// Copy Position's text read back.
#include "document/position_text.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "document/doc_sudoku.h"
#include "engine/candidate_masks.h"
#include "platform/fakes/recording_services.h"
#include "tests/document/doc_test_support.h"
#include "tests/support/board_text.h"

namespace {

using namespace doc_testing;

// The position the forms below write: RATED_7's givens, the player's 2 and 7 in row 1 and every
// naked single written, and in three cells the smallest candidate switched off.
struct CExpected {
    // In a cell at most one of aGivens and aFigures is nonzero, so the helpers below add the two
    // to get the figure shown, 0 for an empty cell.
    int aGivens[81] = {};
    int aFigures[81] = {};
    engine::DigitMask anShown[81] = {};  // the candidates each empty cell shows
};

// Builds the position in three steps whose order matters: the givens with the two figures, then
// the naked singles until none is left, then the candidates of the cells still empty. Switching
// candidates off earlier would have no fixed set of empty cells to work on.
CExpected ReferencePosition() {
    CExpected expected;
    testing_support::GridFromText(RATED_7, expected.aGivens);
    expected.aFigures[2] = 2;
    expected.aFigures[3] = 7;
    int aBoard[81];
    for (int i = 0; i < 81; ++i) aBoard[i] = expected.aGivens[i] + expected.aFigures[i];
    // A cell with one candidate would be a figure in a grid: the player has written those.
    engine::CUnitMasks units{};
    // Repeats until a pass writes nothing, because a figure can leave a single candidate in a cell
    // the pass has already gone by. Within a pass units.Add keeps the masks current, so later
    // cells already see the new figure.
    for (bool bMore = true; bMore;) {
        bMore = false;
        units.Load(aBoard);
        for (int i = 0; i < 81; ++i) {
            if (aBoard[i] != 0 || engine::CountDigits(units.Free(i)) != 1) continue;
            aBoard[i] = expected.aFigures[i] = engine::LowestDigit(units.Free(i));
            units.Add(i, aBoard[i]);
            bMore = true;
        }
    }
    int nOff = 0;
    for (int i = 0; i < 81; ++i) {
        if (aBoard[i] != 0) continue;
        expected.anShown[i] = units.Free(i);
        // At least three candidates are asked for so that two remain after one is taken; a cell
        // left with one would read as a figure in a grid. Odd indexes only, and nOff ends it after
        // three cells.
        if (nOff < 3 && i % 2 == 1 && engine::CountDigits(expected.anShown[i]) >= 3) {
            // Clears the lowest set bit: 13 & 12 is 12, binary 1101 becoming 1100. The subtraction
            // is done in int, hence the cast back to the mask type.
            expected.anShown[i] &= static_cast<engine::DigitMask>(expected.anShown[i] - 1);
            ++nOff;
        }
    }
    return expected;
}

std::array<int, 81> EasyGrid() {
    std::array<int, 81> a{};
    testing_support::GridFromText(EASY, a.data());
    return a;
}

// Writes the digits in ascending order, so candidates 2, 5 and 8 give "258" and an empty mask
// gives an empty string. ExpectBoard compares these strings instead of masks, which makes a
// failure readable.
std::string Digits(engine::DigitMask nMask) {
    std::string str;
    for (int d = 1; d <= 9; ++d)
        if (nMask & engine::BitOf(d)) str += static_cast<char>('0' + d);
    return str;
}

// The groups of the reference position, cell by cell.
std::vector<std::string> Groups(const CExpected& expected) {
    // Entry r * 9 + c belongs to row r and column c, both from 0. A figure is a group of one
    // digit, the same for a given and a player's figure, so a grid alone cannot tell the two
    // apart.
    std::vector<std::string> groups;
    for (int i = 0; i < 81; ++i) {
        int nFigure = expected.aGivens[i] + expected.aFigures[i];
        groups.push_back(nFigure != 0 ? std::string(1, static_cast<char>('0' + nFigure))
                                      : Digits(expected.anShown[i]));
    }
    return groups;
}

// A grid the way other programs print one: cSide and cCorner frame it, groups padded to 10.
std::string FramedGrid(const std::vector<std::string>& groups, const char* szEol, char cSide,
                       char cCorner) {
    // Each 33 dashes span one box: three cells of a space and ten characters. With its four
    // corners the rule is 103 characters wide, the same as a row with its four side marks.
    std::string strRule = std::string(1, cCorner) + std::string(33, '-') + cCorner +
                          std::string(33, '-') + cCorner + std::string(33, '-') + cCorner + szEol;
    std::string str = strRule;
    for (int r = 0; r < 9; ++r) {
        if (r == 3 || r == 6) str += strRule;
        str += cSide;
        for (int c = 0; c < 9; ++c) {
            std::string strGroup = groups[r * 9 + c];
            // A group has nine digits at most, so padding to 10 cuts nothing off and leaves at
            // least one space before the next group or side mark.
            strGroup.resize(10, ' ');
            str += " " + strGroup;
            if (c % 3 == 2) str += cSide;
        }
        str += szEol;
    }
    return str + strRule;
}

// Puts szSep between the cells of a row and szEol after each ninth cell, the last one included.
// Passing the same separator for both gives the whole grid on one line.
std::string PlainGrid(const std::vector<std::string>& groups, const char* szSep,
                      const char* szEol) {
    std::string str;
    for (int i = 0; i < 81; ++i) {
        str += groups[i];
        str += i % 9 == 8 ? szEol : szSep;
    }
    return str;
}

// Nine characters a cell, 81 * 9 = 729 in all: digit d of cell i stands at 9 * i + d - 1, or a dot
// does. A figure is written as the only digit of its cell, so here too givens and player's figures
// look alike.
std::string Line729(const CExpected& expected) {
    std::string str;
    for (int i = 0; i < 81; ++i) {
        int nFigure = expected.aGivens[i] + expected.aFigures[i];
        engine::DigitMask nMask = nFigure != 0 ? engine::BitOf(nFigure) : expected.anShown[i];
        for (int d = 1; d <= 9; ++d)
            str += (nMask & engine::BitOf(d)) ? static_cast<char>('0' + d) : '.';
    }
    return str;
}

// 81 characters with dots for empty cells. The player's figures are left out, and that is what
// lets a reader tell them from the givens in the grid below the line.
std::string GivensLine(const CExpected& expected) {
    return testing_support::TextOf(expected.aGivens);
}

// What the position shows once it is a game.
void ExpectBoard(const CDocSuDoKu& doc, const CExpected& expected, bool bFiguresAreGivens) {
    // bFiguresAreGivens is for text without a puzzle line: nothing there marks the player's
    // figures, so each figure has to become a given. With a puzzle line only its own figures may
    // be givens.
    const CBoard& board = doc.m_board;
    engine::CUnitMasks units{};
    units.Load(board.m_aCells);
    for (int i = 0; i < 81; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        int nFigure = expected.aGivens[i] + expected.aFigures[i];
        EXPECT_EQ(board.m_aCells[i], nFigure);
        EXPECT_EQ(board.m_abGiven[i],
                  expected.aGivens[i] != 0 || (bFiguresAreGivens && nFigure != 0));
        if (nFigure == 0) {
            // Compares what the cell shows, the candidates both free among the figures and
            // switched on. The flag of a digit that a figure already rules out is not looked at,
            // since the text carries no trace of it.
            EXPECT_EQ(Digits(units.Free(i) & engine::EnabledMask(board.m_abEnabled[i])),
                      Digits(expected.anShown[i]));
        }
    }
}

TEST(PositionText, EveryFormOfTheSamePosition) {
    const CExpected expected = ReferencePosition();
    const std::vector<std::string> groups = Groups(expected);
    const std::string strGivens = GivensLine(expected);
    struct Case {
        const char* szName;
        std::string strText;
        ETextForm eForm;
        // Passed on negated to ExpectBoard: without the line, the 2 and 7 in row 1 and the written
        // singles are expected as givens.
        bool bGivensLine;  // the player's figures stay the player's
    } cases[] = {
        {"frames of '|', '-' and '+'", FramedGrid(groups, "\n", '|', '+'), ETextForm::CandidateGrid,
         false},
        {"frames of ':', '.', '*' and '''", FramedGrid(groups, "\n", ':', '*'),
         ETextForm::CandidateGrid, false},
        {"no frames", PlainGrid(groups, " ", "\n"), ETextForm::CandidateGrid, false},
        {"one line", PlainGrid(groups, " ", " "), ETextForm::CandidateGrid, false},
        {"Windows line ends", FramedGrid(groups, "\r\n", '|', '+'), ETextForm::CandidateGrid,
         false},
        {"blank lines between the bands",
         [&] {
             std::string str = PlainGrid(groups, " ", "\n");
             size_t nBand = 0;
             // After six rounds nBand is just past the sixth line end, so the two blank lines go
             // between rows 6 and 7. The reader must not take them for the end of the grid.
             for (int r = 0; r < 6; ++r) nBand = str.find('\n', nBand) + 1;
             str.insert(nBand, "\n\n");
             return str;
         }(),
         ETextForm::CandidateGrid, false},
        {"tabs between cells", PlainGrid(groups, "\t", "\r\n"), ETextForm::CandidateGrid, false},
        {"noise before and after",
         "My notes, after 12 minutes (step 3):\n\n" + FramedGrid(groups, "\n", '|', '+') +
             "\nWhat now? I tried 7 in r5c5.\n",
         ETextForm::CandidateGrid, false},
        {"a one-line grid inside a sentence",
         "Stuck here: " + PlainGrid(groups, ",", ",") + " thanks", ETextForm::CandidateGrid, false},
        {"puzzle line above the grid", strGivens + "\n" + FramedGrid(groups, "\n", '|', '+'),
         ETextForm::CandidateGrid, true},
        {"puzzle line with zeros, CRLF, noise",
         "Position:\r\n" + RATED_7 + "\r\n" + PlainGrid(groups, "  ", "\r\n") + "-- end\r\n",
         ETextForm::CandidateGrid, true},
        {"puzzle line above a one-line grid", strGivens + "\n" + PlainGrid(groups, " ", " ") + "\n",
         ETextForm::CandidateGrid, true},
        {"729 line", Line729(expected), ETextForm::CandidateLine, false},
        {"729 line with noise and CRLF", "pm:\r\n" + Line729(expected) + "\r\nbye 42\r\n",
         ETextForm::CandidateLine, false},
        {"puzzle line above a 729 line", strGivens + "\n" + Line729(expected) + "\n",
         ETextForm::CandidateLine, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        CPositionText position;
        std::string strWhy;
        // The text is read twice: here directly, to see which form was recognized, and below
        // through ImportText, to see the board a document makes of it. Fakes and document are new
        // for each case, so the check for no messages concerns this text alone.
        ASSERT_EQ(ReadPositionText(c.strText, position, strWhy), EReadResult::Read) << strWhy;
        EXPECT_EQ(position.eForm, c.eForm);
        platform::fakes::CFakePlatform fakes;
        CDocSuDoKu doc;
        ASSERT_TRUE(doc.ImportText(c.strText));
        ExpectBoard(doc, expected, !c.bGivensLine);
        EXPECT_TRUE(fakes.messageBox.shown.empty());
    }
}

// The rows of the files that carry a bare puzzle.
TEST(PositionText, FilesOfPuzzles) {
    // The same puzzle with dots for zeros. It is both the source of the rows below and the value
    // expected back, because TextOf writes an empty cell as a dot.
    const std::string strDotted = [] {
        std::string s = EASY;
        for (char& ch : s)
            if (ch == '0') ch = '.';
        return s;
    }();
    // The metadata holds 11 digits: eight in the date, two in 31 and the 3. Simply collecting
    // digits from the whole text would mix them with the 81 cells, so the rows have to be
    // recognized as rows.
    std::string strSdk = "#ASadMan\n#D Daily puzzle 2024-05-17, number 31\n#L 3\n";
    std::string strSs;
    for (int r = 0; r < 9; ++r) {
        std::string strRow = strDotted.substr(r * 9, 9);
        strSdk += strRow + "\n";
        // Rules go above the fourth and seventh rows, 11 dashes for nine cells and two bars.
        if (r == 3 || r == 6) strSs += "-----------\r\n";
        strSs +=
            strRow.substr(0, 3) + "|" + strRow.substr(3, 3) + "|" + strRow.substr(6, 3) + "\r\n";
    }
    struct Case {
        const char* szName;
        std::string strText;
        // Tells which way the text was read: Cells where Import's rule applies to the whole text,
        // Rows where digits in titles or notes, or further puzzles, stand around the nine rows or
        // the line wanted.
        ETextForm eForm;
    } cases[] = {
        {".sdk with digits in its metadata", strSdk, ETextForm::Rows},
        {".sdk after a section name", "[Puzzle]\n" + strSdk, ETextForm::Rows},
        {".ss with CRLF: Import's rule reads it alike", strSs, ETextForm::Cells},
        {".ss with noise before and after", "Simple Sudoku 4.2, 17 May\n" + strSs + "saved 10:42\n",
         ETextForm::Rows},
        {".sdm: the first of several", strDotted + "\n" + RATED_4 + "\n" + RATED_7 + "\n",
         ETextForm::Rows},
        {".sdm with CRLF and a title", "Puzzles 1 to 3\r\n" + EASY + "\r\n" + RATED_4 + "\r\n",
         ETextForm::Rows},
        {".sdk without digits in its metadata: Import's rule",
         "#A SadMan\n" + strSdk.substr(strSdk.find("#L 3\n") + 5), ETextForm::Cells},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        CPositionText position;
        std::string strWhy;
        ASSERT_EQ(ReadPositionText(c.strText, position, strWhy), EReadResult::Read) << strWhy;
        EXPECT_EQ(position.eForm, c.eForm);
        EXPECT_EQ(testing_support::TextOf(position.aGivens), strDotted);
        // A bare puzzle brings givens only: no figure of the player's and no candidate switched
        // off, in filled cells as well as empty ones.
        for (int i = 0; i < 81; ++i) {
            EXPECT_EQ(position.aFigures[i], 0);
            for (int d = 1; d <= 9; ++d) EXPECT_TRUE(position.abEnabled[i][d]);
        }
    }
}

// Whatever is no form of its own keeps the rule Import has always had, to the character.
TEST(PositionText, OtherTextKeepsImportsRule) {
    const std::string texts[] = {
        EASY,
        "530 070 000\n600 195 000\n098 000 060\n800 060 003\n400 803 001\n700 020 006\n060 000 "
        "280\n000 419 005\n000 080 079\n",
        "Puzzle: " + EASY.substr(0, 40) + " and " + EASY.substr(40),
        "x X ? " + EASY.substr(3),
        NO_SOLUTION,
        "12",
        EASY + "9",
        "",
    };
    for (const std::string& strText : texts) {
        SCOPED_TRACE(strText);
        CPositionText position;
        std::string strWhy;
        EReadResult eResult = ReadPositionText(strText, position, strWhy);
        // The expectation comes from ReduceImportText itself, not from a table: exactly 81
        // characters left make a position of form Cells, any other number makes the text Unknown.
        // A change to that rule therefore moves both sides of this comparison together.
        const std::string strCells = CDocSuDoKu::ReduceImportText(strText);
        if (strCells.size() != 81) {
            EXPECT_EQ(eResult, EReadResult::Unknown);
            continue;
        }
        ASSERT_EQ(eResult, EReadResult::Read);
        EXPECT_EQ(position.eForm, ETextForm::Cells);
        EXPECT_EQ(testing_support::TextOf(position.aGivens), testing_support::TextOf([&] {
                      // Static because the lambda returns a pointer to the array; an automatic one
                      // would be gone before TextOf reads it.
                      static int aCells[81];
                      testing_support::GridFromText(strCells, aCells);
                      return aCells;
                  }()));
    }
}

// Holds a game that has something to lose in each respect: a player's figure, a candidate switched
// off and a file name. A refused import that changed the board before it checked the text would
// show up against the snapshot.
class RefusedPosition : public ::testing::Test {
protected:
    RefusedPosition() {
        PlayPuzzle(doc, RATED_4);
        doc.SetDigit(0, 0, 7);
        doc.SetCandidate(0, 1, 2, false);
        doc.SetPathName("before.sud");
        view.hints.clear();
    }
    platform::fakes::CFakePlatform fakes;
    CDocSuDoKu doc;
    CRecordingView view{doc};
};

TEST_F(RefusedPosition, LeavesTheGameWithTheReasonShown) {
    std::vector<std::string> groups = Groups(ReferencePosition());
    std::vector<std::string> clash = groups;
    // Cell 0, the first of the same row, is the given 8, so the grid now has 8 in columns 1 and 2.
    clash[1] = "8";  // row 1 already has the given 8
    std::vector<std::string> noCandidate = groups;
    std::string strNoSolution = NO_SOLUTION;
    // Empty cells get all nine digits, so no missing candidate can be the cause: the refusal has
    // to come from the givens.
    std::vector<std::string> noSolution;
    for (int i = 0; i < 81; ++i)
        noSolution.push_back(strNoSolution[i] != '0' ? std::string(1, strNoSolution[i])
                                                     : "123456789");
    std::string strLine = Line729(ReferencePosition());
    // Cell 1 occupies characters 9 to 17. With nine dots it has neither figure nor candidate,
    // which the message reports as row 1, column 2, counted from 1.
    strLine.replace(1 * 9, 9, ".........");
    std::string strOtherGiven = GivensLine(ReferencePosition());
    strOtherGiven[0] = '9';  // the grid shows the given 8 there
    // The last case cuts two characters, the one-digit group of cell 0 and the space after it,
    // which leaves 80 groups. It gets the general message for an unknown format, not a reason why
    // the position cannot be played.
    struct Case {
        const char* szName;
        std::string strText;
        std::string strMessage;
    } cases[] = {
        {"clashing givens", PlainGrid(clash, " ", "\n"),
         "This position cannot be played: the givens clash: 8 twice in row 1."},
        {"givens without a solution", PlainGrid(noSolution, " ", "\n"),
         "This position cannot be played: the givens have no solution."},
        {"a cell of a 729 line without a candidate", strLine,
         "This position cannot be played: row 1, column 2 has no candidate."},
        {"a puzzle line that does not match its grid",
         strOtherGiven + "\n" + PlainGrid(groups, " ", "\n"),
         "This position cannot be played: row 1, column 1: the grid does not show the given 9 of "
         "the puzzle "
         "line above it."},
        {"no form at all", "hello 123", "Invalid or unknown format"},
        {"80 groups", PlainGrid(groups, " ", "\n").substr(2), "Invalid or unknown format"},
    };
    // Taken once, before all cases: the same document goes through every refusal, so a change left
    // behind by one case also fails those after it.
    DocSnapshot before = Snapshot(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // Messages add up in the fake, and the comparison below wants exactly one, that of this
        // case.
        fakes.messageBox.shown.clear();
        EXPECT_FALSE(doc.ImportText(c.strText));
        EXPECT_EQ(fakes.messageBox.Texts(), std::vector<std::string>{c.strMessage});
        EXPECT_TRUE(view.hints.empty());
        ExpectSame(before, Snapshot(doc));
        // Index 1 is row 1, column 2 and the digit is 2: the candidate the fixture switched off
        // must not have come back on.
        EXPECT_FALSE(doc.m_board.m_abEnabled[1][2]);
    }
}

TEST(PositionText, CandidatesThatRuleOutTheSolutionAreTaken) {
    CExpected expected = ReferencePosition();
    // The first cell with three candidates or more loses its solution's.
    int aSolution[81];
    testing_support::GridFromText(RATED_7_SOLUTION, aSolution);
    int nCell = 0;
    while (engine::CountDigits(expected.anShown[nCell]) < 3) ++nCell;
    // Two candidates or more remain, so the cell neither turns into a figure nor runs empty.
    // Filled cells have an empty mask and a count of 0, so the search above passes them by.
    expected.anShown[nCell] &= static_cast<engine::DigitMask>(~engine::BitOf(aSolution[nCell]));
    platform::fakes::CFakePlatform fakes;
    CDocSuDoKu doc;
    ASSERT_TRUE(
        doc.ImportText(GivensLine(expected) + "\n" + PlainGrid(Groups(expected), " ", "\n")));
    ExpectBoard(doc, expected, false);
    EXPECT_FALSE(doc.m_board.m_abEnabled[nCell][aSolution[nCell]]);
    // The solutions are counted from the givens, not from the candidates: the one solution is
    // still reported although the cell no longer offers its digit.
    EXPECT_EQ(doc.GetProperty(2), " 1 unique solution");
}

// Only givens with no solution at all are refused. Two solutions are accepted and reported in the
// properties, and the candidates written in full switch nothing off.
TEST(PositionText, GivensWithSeveralSolutionsAreTakenAsImportTakesThem) {
    std::vector<std::string> groups;
    for (int i = 0; i < 81; ++i)
        groups.push_back(TWO_SOLUTIONS[i] != '0' ? std::string(1, TWO_SOLUTIONS[i]) : "123456789");
    platform::fakes::CFakePlatform fakes;
    CDocSuDoKu doc;
    ASSERT_TRUE(doc.ImportText(PlainGrid(groups, " ", "\n")));
    EXPECT_EQ(doc.GetProperty(2), " 2 unique solution(s)");
    EXPECT_EQ(doc.GetPathName(), "");
}

TEST(PositionText, CopyPositionLayout) {
    platform::fakes::CFakePlatform fakes;
    CDocSuDoKu doc;
    PlayPuzzle(doc, EASY);
    doc.SetDigit(0, 2, 4);
    doc.SetCandidate(0, 6, 8, false);
    // The first line has givens only, so the 4 written in r1c3 is a dot there and a figure in the
    // grid; r1c7 shows 19 without its 8. An empty cell with a single candidate has the digit
    // doubled, as 55 in r5c5, because one digit alone would be read as a figure. Each column is as
    // wide as its widest group.
    EXPECT_EQ(FormatPositionText(doc.m_board),
              "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\n"
              "5   3    4     | 26   7  268 | 19    129  28\n"
              "6   27   27    | 1    9  5   | 3478  234  2478\n"
              "12  9    8     | 23   34 24  | 13457 6    247\n"
              "---------------+-------------+----------------\n"
              "8   125  1259  | 579  6  147 | 4579  2459 3\n"
              "4   25   2569  | 8    55 3   | 579   259  1\n"
              "7   15   1359  | 59   2  14  | 4589  459  6\n"
              "---------------+-------------+----------------\n"
              "139 6    13579 | 357  35 77  | 2     8    44\n"
              "23  278  237   | 4    1  9   | 36    33   5\n"
              "123 1245 1235  | 2356 8  26  | 1346  7    9\n");
}

// Positions copied out and pasted back: the same givens, figures and candidates shown.
TEST(PositionText, CopyThenPasteGivesTheSameBoard) {
    // The fixed seed gives the same boards in each run, so a failure can be repeated. The
    // generator goes on through all 4 * 20 rounds without a new seed, which makes the rounds
    // differ.
    std::mt19937 random(39);
    for (const std::string& strPuzzle : {EASY, RATED_4, RATED_7, TWO_SOLUTIONS}) {
        for (int nRound = 0; nRound < 20; ++nRound) {
            platform::fakes::CFakePlatform fakes;
            CDocSuDoKu doc;
            PlayPuzzle(doc, strPuzzle);
            int aSolution[81];
            // The figures are taken from one full solution, so they cannot clash with each other
            // or with the givens, which would make the import refuse the text. TWO_SOLUTIONS is
            // filled in from the solution of EASY.
            testing_support::GridFromText(strPuzzle == TWO_SOLUTIONS ? EASY_SOLUTION
                                          : strPuzzle == EASY        ? EASY_SOLUTION
                                          : strPuzzle == RATED_4     ? RATED_4_SOLUTION
                                                                     : RATED_7_SOLUTION,
                                          aSolution);
            for (int k = 0; k < 12; ++k) {
                int i = static_cast<int>(random() % 81);
                // Givens are skipped and a cell can be drawn twice, so a round writes 12 figures
                // at most.
                if (!doc.m_board.m_abGiven[i]) doc.SetDigit(i / 9, i % 9, aSolution[i]);
            }
            for (int k = 0; k < 40; ++k) {
                int i = static_cast<int>(random() % 81);
                doc.SetCandidate(i / 9, i % 9, static_cast<int>(random() % 9) + 1, false);
            }
            // A cell whose candidates are all off cannot be written: some come back on.
            engine::CUnitMasks units{};
            units.Load(doc.m_board.m_aCells);
            // Runs after all figures are in, since a figure can rule out the last candidate a cell
            // still showed. Only flags change here, so units stays valid for the comparison at the
            // end.
            for (int i = 0; i < 81; ++i) {
                if (doc.m_board.m_aCells[i] == 0 &&
                    (units.Free(i) & engine::EnabledMask(doc.m_board.m_abEnabled[i])) == 0)
                    for (int d = 1; d <= 9; ++d) doc.m_board.m_abEnabled[i][d] = true;
            }
            const std::string strText = FormatPositionText(doc.m_board);
            CDocSuDoKu pasted;
            ASSERT_TRUE(pasted.ImportText(strText)) << strText;
            // Equal text alone would not show a mistake that writing and reading make alike, so
            // the cells, givens and candidates are compared one by one as well.
            EXPECT_EQ(FormatPositionText(pasted.m_board), strText);
            engine::CUnitMasks pastedUnits{};
            pastedUnits.Load(pasted.m_board.m_aCells);
            for (int i = 0; i < 81; ++i) {
                EXPECT_EQ(pasted.m_board.m_aCells[i], doc.m_board.m_aCells[i]);
                EXPECT_EQ(pasted.m_board.m_abGiven[i], doc.m_board.m_abGiven[i]);
                if (doc.m_board.m_aCells[i] == 0) {
                    // Shown candidates are compared, not the raw flags: a digit switched off that
                    // a figure rules out anyway is not in the text and may come back switched on.
                    EXPECT_EQ(
                        pastedUnits.Free(i) & engine::EnabledMask(pasted.m_board.m_abEnabled[i]),
                        units.Free(i) & engine::EnabledMask(doc.m_board.m_abEnabled[i]));
                }
            }
        }
    }
}

TEST(PositionText, OpenOfAnotherProgramsFileIsANewUntitledGame) {
    platform::fakes::CFakePlatform fakes;
    CTempDir dir{MAKE_CURRENT};
    CDocSuDoKu doc;
    PlayPuzzle(doc, RATED_4);
    doc.SetPathName("before.sud");
    doc.SetModifiedFlag(true);
    // Two puzzles in one file: the board must be the first, EASY. The extension is in capitals, so
    // the choice of reader must not depend on case.
    const std::string strSdm = EASY + "\n" + RATED_7 + "\n";
    WriteBytes("daily.SDM", std::vector<uint8_t>(strSdm.begin(), strSdm.end()));
    ASSERT_TRUE(doc.OnOpenDocument("daily.SDM"));
    EXPECT_EQ(CellsText(doc.m_board), testing_support::TextOf(EasyGrid().data()));
    // The old name must not stay, or a later save would go to before.sud, the file of the game
    // just replaced. The modified flag set above is cleared too.
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_FALSE(doc.IsModified());
    // A file of no form: the message, and the game as it was.
    WriteBytes("bad.ss", std::vector<uint8_t>{'1', '2', '\n'});
    DocSnapshot before = Snapshot(doc);
    EXPECT_FALSE(doc.OnOpenDocument("bad.ss"));
    // One message in all, so the successful open before it showed none.
    EXPECT_EQ(fakes.messageBox.Texts(), std::vector<std::string>{"Invalid or unknown format"});
    ExpectSame(before, Snapshot(doc));
    EXPECT_TRUE(CDocSuDoKu::IsPositionFile("/a.b/puzzle.sdk"));
    // Only the extension of the last path component counts; a dot in a directory name does not
    // make a position file.
    EXPECT_FALSE(CDocSuDoKu::IsPositionFile("/a.sdk/puzzle"));
    EXPECT_FALSE(CDocSuDoKu::IsPositionFile("game.sud"));
}

// The command line's reading: positions one after another, grids over several lines.
TEST(PositionText, NextPositionReadsOneAfterAnother) {
    const CExpected expected = ReferencePosition();
    const std::vector<std::string> groups = Groups(expected);
    // A puzzle line belongs to the grid directly below it, so the two give one result, not two.
    // The "12 34" after that grid is a piece of its own that fits no form.
    const std::string strText = "# positions\n" + EASY + "\n\n" +
                                FramedGrid(groups, "\r\n", '|', '+') + "\n" + GivensLine(expected) +
                                "\n" + PlainGrid(groups, " ", "\n") + "12 34\n" +
                                Line729(expected) + "\n" + RATED_4 + "\n";
    // The lines are views into strText, which therefore has to stay alive and unchanged for as
    // long as they are read.
    const std::vector<std::string_view> lines = SplitLines(strText);
    std::vector<std::pair<EReadResult, ETextForm>> seen;
    std::vector<std::string> reasons;
    size_t nLine = 0;
    for (;;) {
        CPositionText position;
        std::string strWhy;
        EReadResult eResult = ReadNextPosition(lines, nLine, position, strWhy);
        // Unknown has two meanings, told apart by the reason: empty means that no position is
        // left, a text means a piece that could not be read, after which reading goes on. nLine
        // carries the place from call to call.
        if (eResult == EReadResult::Unknown && strWhy.empty()) break;
        seen.push_back({eResult, eResult == EReadResult::Read ? position.eForm : ETextForm::None});
        reasons.push_back(strWhy);
    }
    using R = EReadResult;
    using F = ETextForm;
    EXPECT_EQ(seen, (std::vector<std::pair<R, F>>{{R::Read, F::Rows},
                                                  {R::Read, F::CandidateGrid},
                                                  {R::Read, F::CandidateGrid},
                                                  {R::Unknown, F::None},
                                                  {R::Read, F::CandidateLine},
                                                  {R::Read, F::Rows}}));
    // Index 3 is the fourth result, "12 34" with its four digits. The two positions after it show
    // that an unreadable piece does not stop the reading.
    EXPECT_EQ(reasons[3], "expected 81 cells, found 4");
}

TEST(PositionText, SurvivesArbitraryBytes) {
    std::mt19937 random(7);
    for (int nRound = 0; nRound < 200; ++nRound) {
        std::string str;
        // These are characters the forms themselves use, with # and x added, so random text comes
        // nearer to rows, frames and groups than arbitrary bytes would. The index below leaves out
        // the terminating null, hence sizeof minus 1.
        const char szAlphabet[] = "123456789.0|+-:* \n\r#x";
        size_t nSize = random() % 3000;
        for (size_t i = 0; i < nSize; ++i) str += szAlphabet[random() % (sizeof szAlphabet - 1)];
        CPositionText position;
        std::string strWhy;
        EReadResult eResult = ReadPositionText(str, position, strWhy);
        // No particular result is expected of random text. The test asks that each call returns
        // and that a refusal gives its reason, since that text is what the player is shown.
        if (eResult == EReadResult::Refused) {
            EXPECT_FALSE(strWhy.empty());
        }
    }
}

}  // namespace
