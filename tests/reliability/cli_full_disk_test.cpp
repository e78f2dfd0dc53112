// numora-cli with its output going to /dev/full: every command that prints must fail with a
// message instead of reporting success for output that never arrived.
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "tests/support/cli_run.h"

namespace {

using test_support::CliResult;
using test_support::RunCli;

constexpr char PUZZLE_LINE[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\n";

TEST(CliOnAFullDisk, EveryPrintingCommandFailsAndSaysWhy) {
    for (const char* szArgs : {"count", "solve", "rate", "hint", "properties", "import"}) {
        const CliResult run = RunCli({szArgs}, PUZZLE_LINE, "/dev/full");
        EXPECT_EQ(run.nStatus, 1) << szArgs;
        EXPECT_EQ(run.strErr, "error: standard output: No space left on device\n") << szArgs;
    }
}

TEST(CliOnAFullDisk, ToSudOntoTheDeviceIsRefusedAndTheDeviceStays) {
    const CliResult run = RunCli({"to-sud", "/dev/full"}, PUZZLE_LINE, "/dev/full");
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.strErr, "error: /dev/full: it is not a regular file\n");
    struct stat status{};
    ASSERT_EQ(stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

}  // namespace
