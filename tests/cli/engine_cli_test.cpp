// numora-cli count, solve, rate and hint, briefly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace {

using test_support::CliResult;
using test_support::RunCli;

// Feeds puzzles of 81 characters, with 0 or a dot for an empty cell, to the built program on
// standard input and compares its exact output and exit status. CLASSIC has one solution, so each
// command has one fixed answer for it; the other grids bring out the answers for many solutions
// and for none.
const char* const CLASSIC =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const char* const CLASSIC_SOLUTION =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

TEST(EngineCommands, AnswerForAUniquePuzzle) {
    struct Case {
        std::vector<std::string> aArgs;
        std::string strOut;
    } aCases[] = {
        {{"count"}, "1\n"},
        {{"count", "--cap", "5"}, "1\n"},
        {{"solve"}, std::string(CLASSIC_SOLUTION) + "\n"},
        {{"rate"}, "1 51\n"},
    };
    for (const Case& c : aCases) {
        CliResult result = RunCli(c.aArgs, std::string(CLASSIC) + "\n");
        EXPECT_EQ(result.nStatus, 0) << c.aArgs[0] << result.strErr;
        EXPECT_EQ(result.strOut, c.strOut) << c.aArgs[0];
    }
}

TEST(EngineCommands, EmptyAndBrokenPuzzles) {
    std::string strEmpty = std::string(81, '.') + "\n";
    // An empty grid has more solutions than the cap, so the answer is the cap behind a ">";
    // CLASSIC under a cap of 5 gives the plain count 1.
    EXPECT_EQ(RunCli({"count", "--cap", "3"}, strEmpty).strOut, ">3\n");
    EXPECT_EQ(RunCli({"solve"}, strEmpty).strOut, "multiple\n");
    // (0, 8) has no digit left: its row holds 1..8 and its column 9.
    std::string strBlockedCell = "12345678." + std::string(8, '.') + "9" + std::string(63, '.');
    EXPECT_EQ(RunCli({"solve"}, strBlockedCell + "\n").strOut, "none\n");
    EXPECT_EQ(RunCli({"count"}, strBlockedCell + "\n").strOut, "0\n");
    CliResult hint = RunCli({"hint"}, std::string(CLASSIC) + "\n");
    EXPECT_EQ(hint.nStatus, 0);
    EXPECT_FALSE(hint.strOut.empty());
}

TEST(EngineCommands, WrongCommandOrOptionGivesStatus2) {
    // In turn: no command, an unknown command, a negative cap, and an option that rate does not
    // have.
    for (const std::vector<std::string>& aArgs : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"count", "--cap", "-1"}, {"rate", "--fast"}}) {
        CliResult result = RunCli(aArgs);
        EXPECT_EQ(result.nStatus, 2);
        EXPECT_NE(result.strErr.find("numora-cli: "), std::string::npos);
    }
    CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.nStatus, 0);
    // The two spaces before and the one after tie the match to an entry of the command list, not
    // to a word inside some description.
    for (const char* szCommand : {"generate", "batch", "key", "count", "solve", "rate", "hint"})
        EXPECT_NE(help.strOut.find(std::string("  ") + szCommand + " "), std::string::npos)
            << szCommand;
}

}  // namespace
