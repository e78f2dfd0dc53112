// numora-cli to-grid, and explain and import on positions: the forms read from files and standard
// input, grids over several lines, refused positions and the step a position's candidates lead to.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xwing_grid.h"

namespace {

using test_support::CliResult;
using test_support::Lines;
using test_support::RunCli;

// Feeds positions to to-grid, explain and import and compares the exact text that comes back,
// column widths and blank lines included. CLASSIC is a puzzle as 81 cells, and CLASSIC_GRID is
// that line followed by its candidate grid, the form to-grid prints. The tests send this puzzle in
// several notations, alter a cell to make its givens clash, and use XWING_GRID to show that
// explain works from the candidates it is given.
const std::string CLASSIC =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// What Copy Position makes of CLASSIC: the naked singles' "55", "77", "44" and "33" stay
// candidates when the text is read again.
const std::string CLASSIC_GRID = CLASSIC +
                                 "\n"
                                 "5   3    124    | 26   7  2468 | 1489  1249 248\n"
                                 "6   247  247    | 1    9  5    | 3478  234  2478\n"
                                 "12  9    8      | 23   34 24   | 13457 6    247\n"
                                 "----------------+--------------+----------------\n"
                                 "8   125  1259   | 579  6  147  | 4579  2459 3\n"
                                 "4   25   2569   | 8    55 3    | 579   259  1\n"
                                 "7   15   1359   | 59   2  14   | 4589  459  6\n"
                                 "----------------+--------------+----------------\n"
                                 "139 6    134579 | 357  35 77   | 2     8    44\n"
                                 "23  278  237    | 4    1  9    | 36    33   5\n"
                                 "123 1245 12345  | 2356 8  26   | 1346  7    9\n";


TEST(ToGridCommand, PrintsCopyPositionsTextAndReadsItBack) {
    CliResult result = RunCli({"to-grid"}, CLASSIC + "\n");
    ASSERT_EQ(result.nStatus, 0) << result.strErr;
    // The extra newline is the blank line that closes each printed position.
    EXPECT_EQ(result.strOut, CLASSIC_GRID + "\n");
    CliResult again = RunCli({"to-grid"}, result.strOut);
    ASSERT_EQ(again.nStatus, 0) << again.strErr;
    EXPECT_EQ(again.strOut, result.strOut);
}

TEST(ToGridCommand, EveryFormOneAfterAnotherWithWrongLinesReported) {
    test_support::CTempDir dir;
    const std::string strFile = dir.Str() + "/positions.txt";
    std::string strLine729;
    // Builds nine characters per cell, 729 in all. An empty cell lists every digit; a given stands
    // at its own place among dots, so '3' becomes two dots, the 3 and six dots.
    for (char ch : CLASSIC)
        strLine729 += ch == '.' ? std::string("123456789")
                                : std::string(ch - '1', '.') + ch + std::string('9' - ch, '.');
    std::string strSs;
    // Cuts each row into threes with bars between, so the first becomes "53.|.7.|...", and puts a
    // dashed line before the fourth and seventh rows.
    for (int r = 0; r < 9; ++r) {
        if (r == 3 || r == 6) strSs += "-----------\n";
        strSs += CLASSIC.substr(r * 9, 3) + "|" + CLASSIC.substr(r * 9 + 3, 3) + "|" +
                 CLASSIC.substr(r * 9 + 6, 3) + "\n";
    }
    {
        FILE* p = std::fopen(strFile.c_str(), "wb");
        std::string strText = "# positions\n" + CLASSIC + "\n\n" + strSs + "\nnot a position\n" +
                              strLine729 + "\n\n" + XWING_GRID;
        std::fwrite(strText.data(), 1, strText.size(), p);
        // Closing flushes the buffered text, so the command started next reads the whole file.
        std::fclose(p);
    }
    CliResult result = RunCli({"to-grid", strFile});
    // One bad line makes the status 1, although the positions before and after it are still
    // printed.
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_EQ(result.strErr, "error: " + strFile + ":16: expected 81 cells, found 0\n");
    std::vector<std::string> lines = Lines(result.strOut);
    int nPositions = 0;
    // Each position ends in one empty line, so counting those counts the positions; the comparison
    // adds 1 or 0.
    for (size_t i = 0; i < lines.size(); ++i) nPositions += lines[i].empty();
    EXPECT_EQ(nPositions, 4);
    // The puzzle, the .ss rows and the 729 line with every candidate on are the same position.
    const std::string strOne = CLASSIC_GRID + "\n";
    ASSERT_GE(result.strOut.size(), 3 * strOne.size());
    EXPECT_EQ(result.strOut.substr(0, 3 * strOne.size()), strOne + strOne + strOne);
    EXPECT_NE(result.strOut.find("568 7    2568 | 35   9    356    | 1  4  256\n"),
              std::string::npos);
}

TEST(ExplainCommand, StartsFromThePositionsCandidates) {
    CliResult result = RunCli({"explain"}, XWING_GRID);
    ASSERT_EQ(result.nStatus, 0) << result.strErr;
    std::vector<std::string> lines = Lines(result.strOut);
    ASSERT_FALSE(lines.empty());
    // Columns 1 and 9 each need their 6 in row 1 or row 7, and not both in the same row. Row 1
    // therefore has its 6 in one of those two columns, and r1c3 and r1c6 lose theirs.
    EXPECT_EQ(lines[0],
              "X-Wing: 6 in columns 1 and 9 lies only in rows 1 and 7 => r1c3<>6, r1c6<>6");
    // The same givens as a bare puzzle start elsewhere: the candidates made the difference.
    CliResult givens = RunCli({"import"}, XWING_GRID);
    ASSERT_EQ(givens.nStatus, 0) << givens.strErr;
    // import printed the givens alone, so explain has to work out the candidates itself here.
    CliResult bare = RunCli({"explain"}, givens.strOut);
    ASSERT_EQ(bare.nStatus, 0) << bare.strErr;
    EXPECT_EQ(Lines(bare.strOut)[0].rfind("X-Wing", 0), std::string::npos) << Lines(bare.strOut)[0];
}

TEST(ExplainCommand, RefusesAPositionWhoseGivensClash) {
    // Drops the first line, the bare puzzle, so that the altered grid stands by itself.
    std::string strClash = CLASSIC_GRID.substr(CLASSIC_GRID.find('\n') + 1);
    // Three characters replace three, so the columns stay aligned; the first "124 " is r1c3, in
    // the same row as the given 5 in r1c1.
    strClash.replace(strClash.find("124 "), 3, "5  ");  // a second 5 in row 1
    CliResult result = RunCli({"explain"}, "# one\n" + strClash + CLASSIC + "\n");
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_EQ(result.strErr, "error: -:2: the givens clash: 5 twice in row 1\n");
    EXPECT_NE(result.strOut.find("rating "), std::string::npos)
        << "the puzzle after it is still done";
}

TEST(ImportCommand, PrintsAPositionsGivens) {
    CliResult grid = RunCli({"import"}, CLASSIC_GRID);
    ASSERT_EQ(grid.nStatus, 0) << grid.strErr;
    // The puzzle line and the grid below it count as one position, so a single line comes out, and
    // doubled digits such as "55" add no givens.
    EXPECT_EQ(grid.strOut, CLASSIC + "\n");
    CliResult help = RunCli({"--help"});
    EXPECT_NE(help.strOut.find("  to-grid [FILE...]\n"), std::string::npos);
}

}  // namespace
