// numora-cli generate --learn: the puzzles of --contains, each with the position just before the
// technique's first step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace {

using test_support::CliResult;
using test_support::Lines;
using test_support::RunCli;

// Runs generate with --learn and with --contains on the same seed and options, and checks the two
// outputs against each other and against explain. A learn run prints two lines per puzzle: the
// puzzle, then a position of 81 candidate groups, which Groups splits at the spaces. FirstUse
// picks the technique's first line from explain's path for the bare puzzle, and explain started
// from the position must open with that same line. The second test covers the argument
// combinations that are refused.
std::vector<std::string> Groups(const std::string& strLine) {
    std::vector<std::string> aGroups;
    size_t nStart = 0;
    while (true) {
        const size_t nSpace = strLine.find(' ', nStart);
        aGroups.push_back(strLine.substr(nStart, nSpace - nStart));
        if (nSpace == std::string::npos) return aGroups;
        nStart = nSpace + 1;
    }
}

// The first line of explain's path that uses the technique.
std::string FirstUse(const std::string& strInput, const std::string& strTechnique) {
    const CliResult result = RunCli({"explain"}, strInput + "\n");
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so do
    // not compile in a function that returns a string.
    EXPECT_EQ(result.nStatus, 0) << result.strErr;
    for (const std::string& strLine : Lines(result.strOut))
        if (strLine.rfind(strTechnique + ": ", 0) == 0) return strLine;
    // An empty string means the path has no such step; the caller must check for it before
    // comparing.
    return "";
}

struct CLearnCase {
    // The first entry is the technique as typed on the command line; the rest are options that
    // both runs share.
    std::vector<std::string> aArgs;
    // The name as explain prints it, which may differ in case from the argument: "x-wing" is
    // reported as "X-Wing".
    std::string strTechnique;
};

// The odd lines are --contains's; from each even line explain's first step is the technique's
// first step on the puzzle's own path.
TEST(GenerateLearn, PrintsThePositionBeforeTheTechniquesFirstStep) {
    const CLearnCase CASES[] = {
        {{"x-wing"}, "X-Wing"},
        {{"Naked Pair", "--symmetry", "mirror"}, "Naked Pair"},
        {{"XY-Wing", "--se", "4.0-6.0"}, "XY-Wing"},
    };
    for (const CLearnCase& c : CASES) {
        SCOPED_TRACE(c.strTechnique);
        std::vector<std::string> aTail = {"--count", "2", "--seed", "11", "--seconds", "120"};
        // Skips the first entry, since the technique's name has to stand directly after --learn or
        // --contains.
        aTail.insert(aTail.end(), c.aArgs.begin() + 1, c.aArgs.end());
        std::vector<std::string> aLearn = {"generate", "--learn", c.aArgs[0]};
        std::vector<std::string> aContains = {"generate", "--contains", c.aArgs[0]};
        aLearn.insert(aLearn.end(), aTail.begin(), aTail.end());
        aContains.insert(aContains.end(), aTail.begin(), aTail.end());
        const CliResult learn = RunCli(aLearn);
        ASSERT_EQ(learn.nStatus, 0) << learn.strErr;
        EXPECT_EQ(learn.strErr, "");
        const std::vector<std::string> aLines = Lines(learn.strOut);
        const std::vector<std::string> aContained = Lines(RunCli(aContains).strOut);
        ASSERT_EQ(aLines.size(), 4u) << learn.strOut;
        ASSERT_EQ(aContained.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            const std::string& strPuzzleLine = aLines[2 * k];
            const std::string& strPosition = aLines[2 * k + 1];
            EXPECT_EQ(strPuzzleLine, aContained[k]);
            const std::vector<std::string> aGroups = Groups(strPosition);
            ASSERT_EQ(aGroups.size(), 81u) << strPosition;
            // Counts the cells with more than one candidate; at least one must remain, or the
            // position would leave nothing to solve.
            int nWider = 0;
            for (int nCell = 0; nCell < 81; ++nCell) {
                const std::string& strGroup = aGroups[nCell];
                ASSERT_FALSE(strGroup.empty()) << "cell " << nCell;
                for (size_t i = 0; i < strGroup.size(); ++i) {
                    EXPECT_TRUE(strGroup[i] >= '1' && strGroup[i] <= '9') << strGroup;
                    if (i > 0) {
                        // Strictly rising digits rule out repeats as well as disorder: "135"
                        // passes, "153" and "133" fail.
                        EXPECT_LT(strGroup[i - 1], strGroup[i]) << strGroup;
                    }
                }
                // The givens stand as they are.
                if (strPuzzleLine[nCell] != '.') {
                    EXPECT_EQ(strGroup, std::string(1, strPuzzleLine[nCell]));
                }
                nWider += strGroup.size() > 1 ? 1 : 0;
            }
            EXPECT_GT(nWider, 0);
            // Keeps the 81 cells only, because the generated line goes on after them.
            const std::string strFirst = FirstUse(strPuzzleLine.substr(0, 81), c.strTechnique);
            ASSERT_FALSE(strFirst.empty());
            // explain starts from the position's candidates: its first step is that step.
            const CliResult from = RunCli({"explain"}, strPosition + "\n");
            ASSERT_EQ(from.nStatus, 0) << from.strErr;
            EXPECT_EQ(Lines(from.strOut).at(0), strFirst);
        }
    }
}

TEST(GenerateLearn, IsRefusedBesideTechniqueOrContainsAndWithAnUnknownName) {
    const std::vector<std::vector<std::string>> CASES = {
        {"--learn", "x-wing", "--contains", "x-wing"},
        {"--learn", "x-wing", "--technique", "x-wing"},
        {"--learn", "x-wings"},
        {"--learn", "x-wing", "--rating", "3"},
    };
    for (const std::vector<std::string>& aArgs : CASES) {
        std::vector<std::string> aCommand = {"generate"};
        aCommand.insert(aCommand.end(), aArgs.begin(), aArgs.end());
        const CliResult result = RunCli(aCommand);
        EXPECT_EQ(result.nStatus, 2) << aArgs[2];
        EXPECT_EQ(result.strOut, "");
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(result.strErr.rfind("numora-cli: ", 0), 0u) << result.strErr;
    }
}

}  // namespace
