// numora-cli explain: the step lines and the closing line, the JSON objects, refused puzzles and
// exit statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::CliResult;
using test_support::Lines;
using test_support::RunCli;

// A puzzle the explainer needs an alternating inference chain of eight nodes for (7.2, as the
// rated file has it).
const char* const HARD = "083020090000800100029300008000098700070000060006740000300006980002005000010030540";
// A puzzle with one solution. It follows HARD, or puzzles that are refused, to show that the run
// goes on to the next line.
const char* const CLASSIC =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// Each puzzle's block is its step lines, a closing "rating" line and an empty line, so the indexes
// of the empty lines are enough to find everything else.
TEST(ExplainCommand, TextGivesOneLineAStepThenTheRating) {
    CliResult result = RunCli({"explain"}, std::string(HARD) + "\n" + CLASSIC + "\n");
    ASSERT_EQ(result.nStatus, 0) << result.strErr;
    std::vector<std::string> lines = Lines(result.strOut);
    std::vector<size_t> ends;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].empty()) ends.push_back(i);
    // Guards the uses of ends[0] and ends[1] below.
    ASSERT_EQ(ends.size(), 2u);
    // The line before each empty one closes its puzzle; every other line is a step.
    EXPECT_EQ(lines[ends[0] - 1].rfind("rating 7.2 steps ", 0), 0u) << lines[ends[0] - 1];
    EXPECT_NE(lines[ends[0] - 1].find(" hardest AIC"), std::string::npos);
    EXPECT_EQ(lines[ends[1] - 1].rfind("rating ", 0), 0u);
    for (size_t i = 0; i + 1 < ends[0]; ++i) EXPECT_NE(lines[i].find(": "), std::string::npos) << lines[i];
    EXPECT_EQ(lines[0], "Hidden Single: 9 has one place left in box 2 => r2c6=9");
    std::string strSteps = lines[ends[0] - 1].substr(std::string("rating 7.2 steps ").size());
    EXPECT_EQ(std::to_string(ends[0] - 1) + " hardest AIC", strSteps);
}

TEST(ExplainCommand, JsonGivesOneObjectAPuzzle) {
    CliResult result = RunCli({"explain", "--json"}, std::string(HARD) + "\n");
    ASSERT_EQ(result.nStatus, 0) << result.strErr;
    std::vector<std::string> lines = Lines(result.strOut);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& strJson = lines[0];
    // Zeros of the input come back as dots. Cells are written as row, column and digit counted
    // from 1, so [2,6,9] is the r2c6=9 of the step's text.
    EXPECT_EQ(strJson.rfind("{\"puzzle\":\".83.2..9....8..1...293....8....987...7.....6...674....3....698...2..5....1..3.54."
                            "\",\"solved\":true,\"rating\":7.2,\"steps\":[{\"technique\":\"Hidden Single\","
                            "\"family\":\"single\",\"difficulty\":1.2,\"place\":[[2,6,9]],\"eliminate\":[],"
                            "\"text\":\"9 has one place left in box 2 => r2c6=9\",\"evidence\":{\"units\":"
                            "[{\"kind\":\"box\",\"index\":2,\"role\":\"base\"}],\"cells\":[],\"candidates\":[]}},",
                            0),
              0u)
        << strJson.substr(0, 300);
    // These three characters close the last step, the list of steps and the puzzle's object, so
    // the line was not cut short.
    EXPECT_EQ(strJson.substr(strJson.size() - 3), "}]}");
    // The eliminated candidates [2,1,6] and [2,2,5] stand for r2c1<>6 and r2c2<>5.
    EXPECT_NE(strJson.find("{\"technique\":\"AIC\",\"family\":\"chain\",\"difficulty\":7.2,\"place\":[],"
                            "\"eliminate\":[[2,1,6],[2,2,5]],\"text\":\"(6)r2c2=(6)r8c2-(9)r8c2="), std::string::npos);
}

// A puzzle of the rated file whose path takes a contradiction forcing net on r8c3=7.
const char* const NET = "700040006000759000900801003000524000030000020400000007501000208080000010209000304";

// Proof lines are the ones indented by two spaces. Dropping them must leave the plain output byte
// for byte, and those under the net step must run from the assumption to the clash.
TEST(ExplainCommand, ProofFollowsEachForcingStepAndNothingElseChanges) {
    CliResult plain = RunCli({"explain"}, std::string(NET) + "\n");
    CliResult proof = RunCli({"explain", "--proof"}, std::string(NET) + "\n");
    ASSERT_EQ(proof.nStatus, 0) << proof.strErr;
    std::vector<std::string> lines = Lines(proof.strOut);
    std::string strWithout;
    // Starts past the end, so if the net step is not found the ASSERT_LT below fails before any
    // line is read.
    size_t nNet = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("  ", 0) != 0) strWithout += lines[i] + "\n";
        if (lines[i].rfind("Contradiction Forcing Net: if r8c3 were 7,", 0) == 0) nNet = i;
    }
    EXPECT_EQ(strWithout, plain.strOut);
    ASSERT_LT(nNet + 2, lines.size());
    EXPECT_EQ(lines[nNet + 1], "  r8c3=7: assumed");
    EXPECT_EQ(lines[nNet + 2], "  r7c2<>7: r8c3=7 in box 7");
    // Stops at the first clash line after the step, or at the end of the output, which the next
    // assertion catches.
    size_t nClash = nNet + 1;
    while (nClash < lines.size() && lines[nClash].rfind("  clash: ", 0) != 0) ++nClash;
    ASSERT_LT(nClash, lines.size());
    EXPECT_EQ(lines[nClash], "  clash: 1 has no place left in row 1 (r1c2, r1c7 gone)");
    bool bUnitReason = false;
    // Every line between the step and its clash must be about a cell. The "last place" reason may
    // stand anywhere among them, so the loop only notes that it was seen.
    for (size_t i = nNet + 1; i < nClash; ++i) {
        EXPECT_EQ(lines[i].rfind("  r", 0), 0u) << lines[i];
        bUnitReason = bUnitReason || lines[i] == "  r7c8=9: last place of 9 in row 7 (r7c4, r7c5 gone)";
    }
    EXPECT_TRUE(bUnitReason);
}

TEST(ExplainCommand, JsonEvidenceOfANet) {
    CliResult result = RunCli({"explain", "--json"}, std::string(NET) + "\n");
    ASSERT_EQ(result.nStatus, 0) << result.strErr;
    const std::string& strJson = result.strOut;
    // The first two nodes carry the same facts as the first two proof lines: node 0 is the assumed
    // r8c3=7, and node 1 is r7c2<>7, whose "because" names node 0 by its id.
    EXPECT_NE(strJson.find("=> r8c3<>7\",\"evidence\":{\"units\":[],\"cells\":[],\"candidates\":[{\"cand\":[8,3,7],"
                           "\"role\":\"pivot\"}],\"nodes\":[{\"id\":0,\"cand\":[8,3,7],\"value\":\"on\",\"assume\":true,"
                           "\"because\":[]},{\"id\":1,\"cand\":[7,2,7],\"value\":\"off\",\"because\":[0]},"),
              std::string::npos);
    // The clash of the text proof in JSON form: digit 1 has no place left in row 1.
    EXPECT_NE(strJson.find("\"clash\":{\"kind\":\"unit\",\"unit\":{\"kind\":\"row\",\"index\":1},\"digit\":1,"
                           "\"nodes\":["),
              std::string::npos);
}

TEST(ExplainCommand, JsonEvidenceOfAChain) {
    CliResult result = RunCli({"explain", "--json"}, std::string(HARD) + "\n");
    ASSERT_EQ(result.nStatus, 0) << result.strErr;
    // Read from its first node being false, each node following from the one before.
    EXPECT_NE(result.strOut.find("=> r2c1<>6, r2c2<>5\",\"evidence\":{\"units\":[],\"cells\":[],\"candidates\":[],"
                                 "\"nodes\":[{\"id\":0,\"cand\":[2,2,6],\"value\":\"off\",\"assume\":true,\"because\":[]},"
                                 "{\"id\":1,\"cand\":[8,2,6],\"value\":\"on\",\"because\":[0]},"),
              std::string::npos);
}

TEST(ExplainCommand, RefusesPuzzlesWithoutOneSolutionAndGoesOn) {
    std::string strEmpty(81, '.');
    // (0, 8) has no digit left: its row holds 1..8 and its column 9.
    std::string strNone = "12345678." + std::string(8, '.') + "9" + std::string(63, '.');
    // Two 1s side by side in the first row: a clash has a message of its own, apart from a puzzle
    // that merely has no solution.
    std::string strClash = "11" + std::string(79, '.');
    CliResult text = RunCli({"explain"}, strEmpty + "\n" + strNone + "\n" + strClash + "\n" + CLASSIC + "\n");
    EXPECT_EQ(text.nStatus, 1);
    // A "-" stands for standard input where a file name would be, followed by the line number. One
    // refused puzzle is enough for status 1, even though CLASSIC is still explained.
    EXPECT_EQ(text.strErr,
              "error: -:1: the puzzle has more than one solution\n"
              "error: -:2: the puzzle has no solution\n"
              "error: -:3: the givens clash\n");
    EXPECT_NE(text.strOut.find("rating "), std::string::npos) << "the good puzzle is still done";
    CliResult json = RunCli({"explain", "--json"}, strEmpty + "\n" + CLASSIC + "\n");
    EXPECT_EQ(json.nStatus, 1);
    std::vector<std::string> lines = Lines(json.strOut);
    // In JSON a refused puzzle gets an object too, with "error" in place of the steps, so output
    // lines stay in step with the puzzles read.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "{\"puzzle\":\"" + strEmpty + "\",\"error\":\"the puzzle has more than one solution\"}");
    EXPECT_EQ(lines[1].rfind("{\"puzzle\":\"53..7....", 0), 0u);
}

TEST(ExplainCommand, FilesWrongLinesAndOptions) {
    test_support::CTempDir dir;
    std::string strFile = dir.Str() + "/p.txt";
    {
        FILE* p = std::fopen(strFile.c_str(), "w");
        std::fprintf(p, "# two puzzles\n%s\nnot a puzzle\n%s\n", CLASSIC, HARD);
        // Closing writes out the buffered text, which must be on disk before the program opens the
        // file.
        std::fclose(p);
    }
    CliResult result = RunCli({"explain", strFile});
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_EQ(result.strErr, "error: " + strFile + ":3: expected 81 cells, found 0\n");
    int nClosing = 0;
    // Each comparison adds 0 or 1. Two closing lines mean that the puzzles on both sides of the
    // bad line were explained.
    for (const std::string& strLine : Lines(result.strOut)) nClosing += strLine.rfind("rating ", 0) == 0;
    EXPECT_EQ(nClosing, 2);
    // A wrong option gives status 2, while a bad line in the input gives 1.
    EXPECT_EQ(RunCli({"explain", "--fast"}).nStatus, 2);
    CliResult help = RunCli({"explain", "--help"});
    EXPECT_EQ(help.nStatus, 0);
    EXPECT_EQ(help.strOut.rfind("Usage: numora-cli explain [--json] [--proof] [FILE...]\n", 0), 0u);
    EXPECT_NE(RunCli({"--help"}).strOut.find("  explain [--json] [--proof] [FILE...]\n"), std::string::npos);
}

}  // namespace
