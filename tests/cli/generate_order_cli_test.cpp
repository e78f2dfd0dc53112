// numora-cli generate made to order (--technique, --contains, --se) and with --symmetry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/symmetry.h"
#include "tests/support/cli_run.h"

namespace {

using test_support::CliResult;
using test_support::Lines;
using test_support::RunCli;

// Checks puzzles made to order by running generate and judging its lines with other commands.
// ParseOrderLine splits a line into puzzle, rating and hardest technique; explain is then run on
// the puzzle, and its summary and steps must agree with that line and with the request. For
// symmetry, the pattern of givens goes through engine::IsClosedUnder, and the count command must
// report one solution per puzzle. The last tests pin the exit status and messages when time runs
// out or arguments are refused.
struct COrderLine {
    std::string strPuzzle;
    std::string strRating;   // "7.1"
    std::string strHardest;  // "Unique Rectangle Type 1"
};

// "<puzzle> <rating> <hardest technique>", the technique's name possibly with spaces.
bool ParseOrderLine(const std::string& strLine, COrderLine& line) {
    // 87 is the shortest possible line: 81 cells, a space, three characters of rating such as
    // "7.1", a space and one character of name. Testing the size first keeps the index 81 in
    // range.
    if (strLine.size() < 87 || strLine[81] != ' ') return false;
    line.strPuzzle = strLine.substr(0, 81);
    // The first space after the rating ends it, and all that follows is the name, so "Unique
    // Rectangle Type 1" keeps its own spaces.
    size_t nSpace = strLine.find(' ', 82);
    if (nSpace == std::string::npos) return false;
    line.strRating = strLine.substr(82, nSpace - 82);
    line.strHardest = strLine.substr(nSpace + 1);
    // Exactly one character must follow the point: "7.1" and "11.5" pass, "7" and "7.25" do not.
    // The size test has to come before the index, as size() - 2 would wrap around on a shorter
    // text. On failure the caller's line may already be partly filled.
    return line.strPuzzle.find_first_not_of("123456789.") == std::string::npos && line.strRating.size() >= 3 &&
           line.strRating[line.strRating.size() - 2] == '.' && !line.strHardest.empty();
}

// What explain says of a puzzle: its lines, the last non-empty one "rating R steps N hardest T".
std::vector<std::string> Explain(const std::string& strPuzzle) {
    CliResult result = RunCli({"explain"}, strPuzzle + "\n");
    EXPECT_EQ(result.nStatus, 0) << result.strErr;
    return Lines(result.strOut);
}

std::string SummaryOf(const std::vector<std::string>& aLines) {
    for (auto it = aLines.rbegin(); it != aLines.rend(); ++it)
        if (!it->empty()) return *it;
    // With no text at all the caller's comparison with "rating " fails, rather than an iterator
    // being read past the end.
    return "";
}

bool UsesTechnique(const std::vector<std::string>& aLines, const std::string& strTechnique) {
    // A step's line starts with the technique's name and a colon. The summary names the hardest
    // technique too, but starts with "rating", so it does not count as a use.
    for (const std::string& strLine : aLines)
        if (strLine.rfind(strTechnique + ": ", 0) == 0) return true;
    return false;
}

// The half guards against a product just under the whole number, which the cast would cut to one
// tenth less; "7.1" becomes about 71.5 and is cut to 71. Whole tenths let the band's ends be
// compared exactly.
int Tenths(const std::string& strRating) { return static_cast<int>(std::stod(strRating) * 10 + 0.5); }

struct COrderCase {
    std::vector<std::string> aArgs;
    std::string strTechnique;  // the one the path must use ("" for none)
    bool bHardest;             // and it must be the hardest
    // In tenths, both ends included: "4.0-7.9" is 40 to 79, and cases without --se take 10 to 120,
    // the whole range that option accepts.
    int nLeast, nMost;         // the band the rating must lie in
};

// Each line is what explain says of its puzzle, and meets what was asked.
TEST(GenerateOrder, EachLineIsWhatExplainSaysAndMeetsTheRequest) {
    const COrderCase CASES[] = {
        {{"--technique", "x-wing"}, "X-Wing", true, 10, 120},
        {{"--technique", "Unique Rectangle Type 1"}, "Unique Rectangle Type 1", true, 10, 120},
        {{"--contains", "Skyscraper"}, "Skyscraper", false, 10, 120},
        {{"--contains", "pointing", "--se", "4.0-7.9"}, "Pointing", false, 40, 79},
        {{"--se", "7.0-7.9"}, "", false, 70, 79},
        {{"--se", "2-2.9", "--symmetry", "mirror"}, "", false, 20, 29},
    };
    for (const COrderCase& c : CASES) {
        // The fixed seed is what lets the rerun at the end of the loop be compared line for line.
        std::vector<std::string> aCommand = {"generate", "--count", "2", "--seed", "31", "--seconds", "120"};
        aCommand.insert(aCommand.end(), c.aArgs.begin(), c.aArgs.end());
        SCOPED_TRACE(c.aArgs[0] + " " + c.aArgs[1]);
        CliResult result = RunCli(aCommand);
        ASSERT_EQ(result.nStatus, 0) << result.strErr;
        EXPECT_EQ(result.strErr, "");
        std::vector<std::string> aLines = Lines(result.strOut);
        ASSERT_EQ(aLines.size(), 2u) << result.strOut;
        for (const std::string& strLine : aLines) {
            COrderLine line;
            ASSERT_TRUE(ParseOrderLine(strLine, line)) << strLine;
            std::vector<std::string> aExplained = Explain(line.strPuzzle);
            // The " steps " after the rating makes the whole number match, not just its beginning.
            EXPECT_EQ(SummaryOf(aExplained).rfind("rating " + line.strRating + " steps ", 0), 0u)
                << SummaryOf(aExplained);
            EXPECT_NE(SummaryOf(aExplained).find(" hardest " + line.strHardest), std::string::npos);
            EXPECT_GE(Tenths(line.strRating), c.nLeast);
            EXPECT_LE(Tenths(line.strRating), c.nMost);
            if (!c.strTechnique.empty()) {
                EXPECT_TRUE(UsesTechnique(aExplained, c.strTechnique)) << line.strPuzzle;
                // --technique asks for the puzzle's hardest step, while --contains is met by a use
                // anywhere on the path, even if something harder follows.
                if (c.bHardest) {
                    EXPECT_EQ(line.strHardest, c.strTechnique);
                }
            }
        }
        // With the seed, the same lines on every run.
        EXPECT_EQ(RunCli(aCommand).strOut, result.strOut);
    }
}

// The givens hold every map of the kind asked for, in both modes; --symmetry point is
// --symmetric, --symmetry none the plain generator.
TEST(GenerateOrder, EverySymmetryKindHolds) {
    // Runs up to COUNT, so a kind added to the enum before it is tested too, provided that
    // --symmetry accepts the name SymmetryName gives.
    for (int k = 0; k < static_cast<int>(engine::ESymmetry::COUNT); ++k) {
        const engine::ESymmetry eKind = static_cast<engine::ESymmetry>(k);
        const std::string strKind(engine::SymmetryName(eKind));
        SCOPED_TRACE(strKind);
        // One mode is the plain generator, the other a search by rating. --seconds 0 belongs to
        // the first alone, since beside --se it is refused.
        for (const std::vector<std::string>& aMode :
             {std::vector<std::string>{"--seconds", "0", "--count", "3"},
              std::vector<std::string>{"--se", "1.0-12.0", "--count", "3"}}) {
            std::vector<std::string> aCommand = {"generate", "--symmetry", strKind, "--seed", "8"};
            aCommand.insert(aCommand.end(), aMode.begin(), aMode.end());
            CliResult result = RunCli(aCommand);
            ASSERT_EQ(result.nStatus, 0) << result.strErr;
            std::string strPuzzles;
            for (const std::string& strLine : Lines(result.strOut)) {
                bool abGiven[81];
                // Only whether a cell is filled matters here, not its digit. at() throws on a line
                // shorter than 81 characters, so a malformed line fails the test instead of being
                // read past its end.
                for (int i = 0; i < 81; ++i) abGiven[i] = strLine.at(i) != '.';
                EXPECT_TRUE(engine::IsClosedUnder(eKind, abGiven)) << strLine;
                strPuzzles += strLine.substr(0, 81) + "\n";
            }
            // All three puzzles go through one run, so this also proves that exactly three lines
            // were printed.
            EXPECT_EQ(RunCli({"count"}, strPuzzles).strOut, "1\n1\n1\n");
        }
    }
    EXPECT_EQ(RunCli({"generate", "--seconds", "0", "--count", "3", "--seed", "4", "--symmetry", "point"}).strOut,
              RunCli({"generate", "--seconds", "0", "--count", "3", "--seed", "4", "--symmetric"}).strOut);
    EXPECT_EQ(RunCli({"generate", "--seconds", "0", "--count", "3", "--seed", "4", "--symmetry", "none"}).strOut,
              RunCli({"generate", "--seconds", "0", "--count", "3", "--seed", "4"}).strOut);
}

TEST(GenerateOrder, NoPuzzleInTimeIsAnErrorAfterThoseFound) {
    // Relies on a band at the very top of the scale yielding nothing within one second on a single
    // thread.
    CliResult result =
        RunCli({"generate", "--se", "11.5-12.0", "--seconds", "1", "--threads", "1", "--count", "2"});
    // Status 1 is a run that failed, as opposed to 2 for arguments that were refused.
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_EQ(result.strOut, "");
    EXPECT_EQ(result.strErr, "error: no puzzle found in 1 s\n");
}

struct CRefusal {
    std::vector<std::string> aArgs;
    std::string strSaid;  // a part of the message
};

TEST(GenerateOrder, RefusalsSayWhyWithStatus2) {
    // The --se cases cover reversed ends, ends just outside 1.0 to 12.0, a single number, two
    // decimals and letters. Others pair options that exclude each other, or give --threads without
    // an order to search for.
    const CRefusal CASES[] = {
        {{"--technique", "X-Wings"}, "unknown technique 'X-Wings'; the techniques are: Full House, "},
        {{"--contains", "forcing"}, "Nested Forcing Net"},
        {{"--se", "8-7"}, "not '8-7'"},
        {{"--se", "0.5-2"}, "1.0 <= A <= B <= 12.0"},
        {{"--se", "1-12.1"}, "1.0 <= A <= B <= 12.0"},
        {{"--se", "7"}, "not '7'"},
        {{"--se", "7.25-8"}, "not '7.25-8'"},
        {{"--se", "a-b"}, "not 'a-b'"},
        {{"--symmetry", "spiral"}, "unknown symmetry 'spiral'; the kinds are: none, point, rotate90"},
        {{"--symmetry", "spiral", "--se", "1-2"}, "unknown symmetry 'spiral'"},
        {{"--symmetric", "--symmetry", "point"}, "either '--symmetric' or '--symmetry'"},
        {{"--symmetric", "--symmetry", "all", "--se", "1-2"}, "either '--symmetric' or '--symmetry'"},
        {{"--se", "1-2", "--seed", "3", "--threads", "2"}, "'--seed'"},
        {{"--technique", "AIC", "--contains", "AIC"}, "either '--technique' or '--contains'"},
        {{"--se", "1-2", "--rating", "3"}, "'--rating'"},
        {{"--threads", "2"}, "'--threads' needs"},
        {{"--se", "1-2", "--threads", "0"}, "'--threads'"},
        {{"--se", "1-2", "--seconds", "0"}, "'--seconds'"},
    };
    for (const CRefusal& c : CASES) {
        std::vector<std::string> aCommand = {"generate"};
        aCommand.insert(aCommand.end(), c.aArgs.begin(), c.aArgs.end());
        CliResult result = RunCli(aCommand);
        EXPECT_EQ(result.nStatus, 2) << c.aArgs[0];
        EXPECT_EQ(result.strOut, "") << c.aArgs[0];
        EXPECT_EQ(result.strErr.rfind("numora-cli: ", 0), 0u) << result.strErr;
        EXPECT_NE(result.strErr.find(c.strSaid), std::string::npos) << result.strErr;
    }
}

}  // namespace
