// numora-cli with its output going to /dev/full: every command that prints must fail with a
// message instead of reporting success for output that never arrived.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

using test_support::CTempDir;

constexpr char PUZZLE[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

struct CliRun {
    int nExit;
    std::string strError;
};

CliRun RunCli(const std::string& strArgs, const std::string& strErrorFile) {
    const std::string strCommand = "echo " + std::string(PUZZLE) + " | " NUMORA_CLI " " + strArgs +
                                   " >/dev/full 2>" + strErrorFile;
    const int nStatus = std::system(strCommand.c_str());
    CliRun run{WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1, {}};
    if (FILE* pFile = std::fopen(strErrorFile.c_str(), "r")) {
        char acLine[512];
        while (std::fgets(acLine, sizeof(acLine), pFile)) run.strError += acLine;
        std::fclose(pFile);
    }
    return run;
}

TEST(CliOnAFullDisk, EveryPrintingCommandFailsAndSaysWhy) {
    CTempDir temp;
    const std::string strErrors = temp / "errors.txt";
    for (const char* szArgs : {"count", "solve", "rate", "hint", "properties", "import"}) {
        const CliRun run = RunCli(szArgs, strErrors);
        EXPECT_EQ(run.nExit, 1) << szArgs;
        EXPECT_EQ(run.strError, "error: standard output: No space left on device\n") << szArgs;
    }
}

TEST(CliOnAFullDisk, ToSudOntoTheDeviceIsRefusedAndTheDeviceStays) {
    CTempDir temp;
    const CliRun run = RunCli("to-sud /dev/full", temp / "errors.txt");
    EXPECT_EQ(run.nExit, 1);
    EXPECT_EQ(run.strError, "error: /dev/full: it is not a regular file\n");
    struct stat status{};
    ASSERT_EQ(stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

}  // namespace
