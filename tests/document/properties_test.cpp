// The property lines beside the board and the solution-count question.
#include <gtest/gtest.h>

#include "document/doc_sudoku.h"
#include "platform/fakes/recording_services.h"
#include "tests/document/doc_test_support.h"

namespace {

using namespace doc_testing;

// Plain backtracking over the cells in order, up to nCap solutions: slow and obviously right, to
// make sure the puzzles at the cap's edge have the counts their names say.
int CountByBacktracking(std::string& strGrid, size_t nFrom, int nCap) {
    size_t nCell = strGrid.find('0', nFrom);
    if (nCell == std::string::npos) return 1;
    int nRow = static_cast<int>(nCell) / 9, nCol = static_cast<int>(nCell) % 9;
    int nFound = 0;
    for (char ch = '1'; ch <= '9' && nFound <= nCap; ++ch) {
        bool bFree = true;
        for (int i = 0; i < 9 && bFree; ++i) {
            int nBox = (nRow / 3 * 3 + i / 3) * 9 + nCol / 3 * 3 + i % 3;
            bFree = strGrid[nRow * 9 + i] != ch && strGrid[i * 9 + nCol] != ch &&
                    strGrid[nBox] != ch;
        }
        if (!bFree) continue;
        strGrid[nCell] = ch;
        nFound += CountByBacktracking(strGrid, nCell + 1, nCap - nFound);
        strGrid[nCell] = '0';
    }
    return nFound;
}

int CountByBacktracking(std::string strGrid) { return CountByBacktracking(strGrid, 0, 1000); }

TEST(Properties, PuzzlesAtTheCapsEdgeHaveTheirCounts) {
    EXPECT_EQ(CountByBacktracking(HUNDRED_SOLUTIONS), 100);
    EXPECT_EQ(CountByBacktracking(HUNDRED_AND_ONE_SOLUTIONS), 101);
    EXPECT_EQ(CountByBacktracking(TWO_SOLUTIONS), 2);
}

TEST(Properties, LinesByPuzzle) {
    struct Case {
        std::string strPuzzle;
        std::vector<std::string> lines;
        std::string strSolvable;
    } cases[] = {
        {std::string(81, '0'),
         {"Properties:   ", " 0 visible cells", " more than 100 solutions", " (Rating: not aplicative)"},
         "This puzzle has more than 100 solutions..."},
        {EASY,
         {"Properties:   ", " 30 visible cells", " 1 unique solution", " Rating: 1 "},
         "This puzzle (the initial configuration) has exactly 1 solution(s)"},
        {RATED_4,
         {"Properties:   ", " 28 visible cells", " 1 unique solution", " Rating: 4 "},
         "This puzzle (the initial configuration) has exactly 1 solution(s)"},
        {RATED_7,
         {"Properties:   ", " 21 visible cells", " 1 unique solution",
          " Rating: 6+ (the exact rating is not disclosed)"},
         "This puzzle (the initial configuration) has exactly 1 solution(s)"},
        {TWO_SOLUTIONS,
         {"Properties:   ", " 29 visible cells", " 2 unique solution(s)", " (Rating: not aplicative)"},
         "This puzzle (the initial configuration) has exactly 2 solution(s)"},
        {HUNDRED_SOLUTIONS,
         {"Properties:   ", " 26 visible cells", " 100 unique solution(s)",
          " (Rating: not aplicative)"},
         "This puzzle (the initial configuration) has exactly 100 solution(s)"},
        {HUNDRED_AND_ONE_SOLUTIONS,
         {"Properties:   ", " 24 visible cells", " more than 100 solutions",
          " (Rating: not aplicative)"},
         "This puzzle has more than 100 solutions..."},
        {NO_SOLUTION,
         {"Properties:   ", " 9 visible cells", " 0 unique solution(s)", " (Rating: not aplicative)"},
         "This puzzle (the initial configuration) has exactly 0 solution(s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strPuzzle);
        platform::fakes::CFakePlatform fakes;
        CDocSuDoKu doc;
        PlayPuzzle(doc, c.strPuzzle);
        ASSERT_EQ(doc.GetPropertyCount(), 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(doc.GetProperty(i), c.lines[i]);
        EXPECT_EQ(doc.GetProperty(4), "?");
        EXPECT_EQ(doc.GetProperty(-1), "?");

        DocSnapshot before = Snapshot(doc);
        doc.OnCheckSolvable();
        EXPECT_EQ(fakes.messageBox.Texts(), std::vector<std::string>{c.strSolvable});
        EXPECT_EQ(fakes.messageBox.shown[0].nType, platform::MB_OK);
        ExpectSame(before, Snapshot(doc));
    }
}

TEST(Properties, OnlyTheGivensCount) {
    platform::fakes::CFakePlatform fakes;
    CDocSuDoKu doc;
    PlayPuzzle(doc, TWO_SOLUTIONS);
    // The player's own figure settles the second solution, but it is no given.
    doc.SetDigit(2, 7, EASY_SOLUTION[25] - '0');
    doc.RefreshProperties();
    EXPECT_EQ(doc.GetProperty(2), " 2 unique solution(s)");
    doc.OnCheckSolvable();
    EXPECT_EQ(fakes.messageBox.Texts(),
              std::vector<std::string>{"This puzzle (the initial configuration) has exactly 2 solution(s)"});
}

TEST(Properties, LinesBeyondTheCountReadAsQuestionMarks) {
    platform::fakes::CFakePlatform fakes;
    CDocSuDoKu doc;
    doc.m_astrProperties[7] = "stale";
    doc.RefreshProperties();
    EXPECT_EQ(doc.GetProperty(7), "?");
    EXPECT_EQ(doc.GetProperty(PROPERTY_LINES), "?");
}

}  // namespace
