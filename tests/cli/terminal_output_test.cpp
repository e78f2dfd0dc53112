// numora-cli writes its output in blocks into pipes and files, but a terminal must still see each
// answer as soon as its puzzle line has been read: the test is a terminal (a pseudo-terminal)
// that waits for the answer to one line before it sends the next.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

extern char** environ;

namespace {

const char* const CLASSIC =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// Reads from fd until strWanted has arrived or ten seconds have passed; returns what came.
std::string ReadUntil(int fd, const std::string& strWanted) {
    std::string strGot;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (strGot.find(strWanted) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd wait = {fd, POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0) continue;
        char acBuffer[256];
        ssize_t n = read(fd, acBuffer, sizeof acBuffer);
        if (n <= 0) break;
        strGot.append(acBuffer, static_cast<size_t>(n));
    }
    return strGot;
}

TEST(TerminalOutput, EachAnswerShowsBeforeTheNextLineIsSent) {
    int nMaster = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(nMaster, 0);
    ASSERT_EQ(grantpt(nMaster), 0);
    ASSERT_EQ(unlockpt(nMaster), 0);
    std::string strSlave = ptsname(nMaster);
    int anInput[2];
    ASSERT_EQ(pipe(anInput), 0);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, anInput[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, strSlave.c_str(), O_WRONLY | O_NOCTTY, 0);
    posix_spawn_file_actions_addclose(&actions, anInput[1]);
    posix_spawn_file_actions_addclose(&actions, nMaster);
    char szPath[] = NUMORA_CLI_PATH;
    char szCommand[] = "count";
    char* apArgs[] = {szPath, szCommand, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, szPath, &actions, nullptr, apArgs, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(anInput[0]);

    const std::string strLine = std::string(CLASSIC) + "\n";
    const std::string strEmpty = std::string(81, '.') + "\n";
    ASSERT_EQ(write(anInput[1], strLine.data(), strLine.size()), static_cast<ssize_t>(strLine.size()));
    EXPECT_NE(ReadUntil(nMaster, "1\r\n").find("1\r\n"), std::string::npos)
        << "the first answer did not show while standard input stayed open";
    ASSERT_EQ(write(anInput[1], strEmpty.data(), strEmpty.size()), static_cast<ssize_t>(strEmpty.size()));
    EXPECT_NE(ReadUntil(nMaster, ">100\r\n").find(">100\r\n"), std::string::npos)
        << "the second answer did not show while standard input stayed open";

    close(anInput[1]);
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);
    close(nMaster);
}

}  // namespace
