/*
 * Tests how a second start of the program hands its file to the one already running, over a Unix
 * socket in a directory private to the user. The first tests cover that directory; the others
 * start a server on a socket in a temporary folder. A message accepted by the server becomes a
 * posted call in the recorder's queue, and its path counts as opened only once the test runs that
 * queue. This separates the answer given to the sender from the opening of the file, so most tests
 * check first the one and then the other.
 */
#include "app/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <vector>

#include "tests/desktop/server_recorder.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::CScopedEnv;
using test_support::CTempDir;

// Uses lstat so that a symbolic link is reported as itself and not as its target. The result holds
// the file type as well as the permissions, hence the masks at the callers. After a failed call it
// is 0, which passes for neither a directory nor a socket.
mode_t ModeOf(const std::string& strPath) {
    struct stat status {};
    EXPECT_EQ(lstat(strPath.c_str(), &status), 0) << strPath;
    return status.st_mode;
}

void WriteFile(const std::string& strPath, const std::string& strText) {
    std::ofstream(strPath) << strText;
}

TEST(PrivateDirectory, IsMadeOwnerOnlyAndRefusedWhenOthersCouldGetIn) {
    CTempDir temp;
    const std::string strDirectory = temp / "numora";
    ASSERT_TRUE(MakePrivateDirectory(strDirectory));
    EXPECT_TRUE(S_ISDIR(ModeOf(strDirectory)));
    EXPECT_EQ(ModeOf(strDirectory) & 0777, 0700u);
    EXPECT_TRUE(MakePrivateDirectory(strDirectory)) << "an existing private directory is reused";

    const std::string strOpen = temp / "open";
    ASSERT_EQ(mkdir(strOpen.c_str(), 0755), 0);
    // The mode given to mkdir is cut down by the umask: under 077 the directory would come out as
    // 0700 and be rightly accepted. chmod sets the mode exactly.
    ASSERT_EQ(chmod(strOpen.c_str(), 0755), 0);
    EXPECT_FALSE(MakePrivateDirectory(strOpen)) << "group and others may read it";

    const std::string strLink = temp / "link";
    // The link leads to the directory accepted above, so being a link is the only ground for
    // refusing it.
    ASSERT_EQ(symlink(strDirectory.c_str(), strLink.c_str()), 0);
    EXPECT_FALSE(MakePrivateDirectory(strLink)) << "a link is never followed";

    const std::string strFile = temp / "file";
    WriteFile(strFile, "x");
    EXPECT_FALSE(MakePrivateDirectory(strFile));
    EXPECT_FALSE(MakePrivateDirectory(""));
}

TEST(PrivateDirectory, LivesUnderTheRuntimeDirectory) {
    CTempDir temp;
    CScopedEnv runtime("XDG_RUNTIME_DIR", temp.Path().string());
    // The call makes the directory as well as naming it; the mode check after it relies on that.
    EXPECT_EQ(InstanceDirectory(), temp / "numora");
    EXPECT_EQ(ModeOf(temp / "numora") & 0777, 0700u);
    EXPECT_EQ(InstanceSocketPath(), temp / "numora/instance.sock");
}

TEST(PrivateDirectory, FallsBackToAPerUserFolderInTmp) {
    // An empty variable counts as no runtime directory.
    CScopedEnv runtime("XDG_RUNTIME_DIR", "");
    // For user id 1000 this is /tmp/numora-1000. It is the real folder, outside any temporary one,
    // so it may exist before the test and stays after it.
    const std::string strExpected = "/tmp/numora-" + std::to_string(getuid());
    EXPECT_EQ(InstanceDirectory(), strExpected);
    EXPECT_EQ(ModeOf(strExpected) & 0777, 0700u);
}

// A server whose "GUI thread" is a queue the test runs by hand.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Made through the function under test, so the socket lies in a directory that meets its
        // own rules. A failure here keeps the test body from running.
        ASSERT_TRUE(MakePrivateDirectory(m_strDirectory));
        // The file has to exist, since the server does not take a path to a missing one.
        WriteFile(m_strGame, "game");
    }

    // The server's callbacks point into m_recorder. As a fixture member it outlives any server
    // that is local to a test.
    CSingleInstanceServer MakeServer() { return m_recorder.MakeServer(); }
    std::vector<std::string> RunPosted() { return m_recorder.RunPosted(); }

    // Sends raw bytes and returns whatever the server answers before it closes.
    std::string SendRaw(const std::string& strBytes) {
        int nSocket = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies at most one byte less than the field holds; the zeroed structure supplies the
        // terminator.
        std::strncpy(address.sun_path, m_strSocket.c_str(), sizeof(address.sun_path) - 1);
        EXPECT_EQ(connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        // The server may stop reading early and close: a failed send is part of the test.
        send(nSocket, strBytes.data(), strBytes.size(), MSG_NOSIGNAL);
        // Closes the sending half only. The server sees the end of the message, while the answer
        // can still come back.
        shutdown(nSocket, SHUT_WR);
        std::string strAnswer;
        char acBuffer[64];
        ssize_t n;
        // Ends on 0, when the server has closed, and on a negative result, such as a reset after
        // it stopped reading early. Either way, what arrived before is kept.
        while ((n = recv(nSocket, acBuffer, sizeof(acBuffer), 0)) > 0)
            strAnswer.append(acBuffer, static_cast<size_t>(n));
        close(nSocket);
        return strAnswer;
    }

    CTempDir m_temp;
    const std::string m_strDirectory = m_temp / "run";
    const std::string m_strSocket = m_strDirectory + "/instance.sock";
    const std::string m_strGame = m_temp / "game.sud";
    CServerRecorder m_recorder;
};

TEST_F(SingleInstanceTest, HandsAFileToTheRunningServerOnItsThread) {
    auto server = MakeServer();
    ASSERT_TRUE(server.Start(m_strSocket));
    EXPECT_TRUE(S_ISSOCK(ModeOf(m_strSocket)));
    // The mask 077 picks the bits of group and others, and all of them must be clear.
    EXPECT_EQ(ModeOf(m_strSocket) & 077, 0u) << "only the owner may connect";

    ASSERT_TRUE(SendToRunningInstance(m_strGame, m_strSocket));
    EXPECT_TRUE(m_recorder.OpenedSoFar().empty()) << "nothing opens outside the posted call";
    EXPECT_EQ(RunPosted(), std::vector<std::string>{m_strGame});

    // A relative name is resolved where the sender runs, not where the server does.
    const auto oldDirectory = std::filesystem::current_path();
    // The working folder belongs to the whole process, server included. The test therefore
    // restores it before running the posted call and expects an absolute path without the leading
    // dot.
    std::filesystem::current_path(m_temp.Path());
    const bool bTaken = SendToRunningInstance("./game.sud", m_strSocket);
    // Restored before the assertion, because a failed one leaves the test at once and the process
    // would stay in a folder about to be deleted.
    std::filesystem::current_path(oldDirectory);
    ASSERT_TRUE(bTaken);
    EXPECT_EQ(RunPosted(), std::vector<std::string>{m_strGame});

    server.Stop();
    EXPECT_FALSE(std::filesystem::exists(m_strSocket));
    EXPECT_FALSE(SendToRunningInstance(m_strGame, m_strSocket)) << "nobody listens any more";
}

// The handover between two processes, the second one started from its own working folder.
TEST_F(SingleInstanceTest, ASecondProcessHandsItsFileOver) {
    auto server = MakeServer();
    ASSERT_TRUE(server.Start(m_strSocket));
    // HANDOVER_CLIENT is a string literal joined in by the preprocessor. The cd takes effect in
    // the child shell only, so the relative name can be resolved correctly only by the client.
    const std::string strCommand = "cd '" + m_temp.Path().string() + "' && '" HANDOVER_CLIENT "' ";
    // std::system waits for the client to exit, so the call is already in the queue when the next
    // line runs it.
    EXPECT_EQ(std::system((strCommand + "game.sud '" + m_strSocket + "'").c_str()), 0);
    EXPECT_EQ(RunPosted(), std::vector<std::string>{m_strGame});
    EXPECT_NE(std::system((strCommand + "missing.sud '" + m_strSocket + "'").c_str()), 0)
        << "a file that is not there is not taken, so that program starts on its own";
    EXPECT_TRUE(RunPosted().empty());
}

TEST_F(SingleInstanceTest, IgnoresMalformedMessagesAndKeepsServing) {
    auto server = MakeServer();
    ASSERT_TRUE(server.Start(m_strSocket));

    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(2026);
    std::string strRandom(3000, '\0');
    for (char& c : strRandom) c = static_cast<char>(random());
    const std::string strHeader = "numora-open\n";
    const std::string strDirectoryPath = m_strDirectory;
    // Each case breaks one thing. The over-long path has MAX_INSTANCE_PATH + 11 characters with
    // its slash, and the huge message is 1,048,576 bytes without a header. In the last case the
    // part before the zero byte names a real file, so a server that stopped at the zero would open
    // it. That byte is built with std::string(1, '\0') because a literal would end there.
    const struct {
        const char* szWhat;
        std::string strBytes;
    } aCases[] = {
        {"nothing", ""},
        {"random bytes", strRandom},
        {"no header", m_strGame},
        {"header only", strHeader},
        {"over-long message", strHeader + "/" + std::string(MAX_INSTANCE_PATH + 10, 'a')},
        {"huge message", std::string(1 << 20, 'b')},
        {"missing file", strHeader + m_temp / "missing.sud"},
        {"a directory", strHeader + strDirectoryPath},
        {"relative path", strHeader + "game.sud"},
        {"embedded zero", strHeader + m_strGame + std::string(1, '\0') + "x"},
    };
    for (const auto& c : aCases) {
        // The refusal shows on both sides: the sender gets no answer, and nothing is left in the
        // queue.
        EXPECT_EQ(SendRaw(c.strBytes), "") << c.szWhat;
        EXPECT_TRUE(RunPosted().empty()) << c.szWhat;
    }
    // A valid message after the bad ones shows that none of them ended or blocked the server.
    EXPECT_TRUE(SendToRunningInstance(m_strGame, m_strSocket));
    EXPECT_EQ(RunPosted(), std::vector<std::string>{m_strGame});
}

TEST_F(SingleInstanceTest, ReplacesTheSocketOfACrashedProgram) {
    // A socket bound and abandoned without removing it, as a crash leaves it.
    {
        int nSocket = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_strSocket.c_str(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(bind(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        // Closing a bound socket does not remove its file. The path remains, with nobody behind it
        // to accept a connection.
        close(nSocket);
    }
    ASSERT_TRUE(std::filesystem::exists(m_strSocket));
    EXPECT_FALSE(SendToRunningInstance(m_strGame, m_strSocket)) << "a dead socket takes nothing";

    auto server = MakeServer();
    ASSERT_TRUE(server.Start(m_strSocket));
    EXPECT_TRUE(SendToRunningInstance(m_strGame, m_strSocket));
    EXPECT_EQ(RunPosted(), std::vector<std::string>{m_strGame});
}

TEST_F(SingleInstanceTest, ReplacesAnythingElseInTheSocketsPlace) {
    // bind fails on a path that already exists, so Start has to clear away this ordinary file
    // first.
    WriteFile(m_strSocket, "not a socket");
    auto server = MakeServer();
    ASSERT_TRUE(server.Start(m_strSocket));
    EXPECT_TRUE(S_ISSOCK(ModeOf(m_strSocket)));
    EXPECT_TRUE(SendToRunningInstance(m_strGame, m_strSocket));
    EXPECT_EQ(RunPosted(), std::vector<std::string>{m_strGame});
}

TEST_F(SingleInstanceTest, ASecondServerLeavesTheRunningOneAlone) {
    auto first = MakeServer();
    ASSERT_TRUE(first.Start(m_strSocket));
    auto second = MakeServer();
    // Start must tell a live socket from a dead one: here it may not replace the file, or later
    // messages would miss the first server.
    EXPECT_FALSE(second.Start(m_strSocket));
    EXPECT_TRUE(SendToRunningInstance(m_strGame, m_strSocket));
    EXPECT_EQ(RunPosted(), std::vector<std::string>{m_strGame});
}

TEST_F(SingleInstanceTest, ThePostedCallOutlivesTheServer) {
    {
        auto server = MakeServer();
        ASSERT_TRUE(server.Start(m_strSocket));
        // The call is queued but not run when the server is destroyed at the end of the block, so
        // it must not depend on the server object.
        ASSERT_TRUE(SendToRunningInstance(m_strGame, m_strSocket));
    }
    EXPECT_EQ(RunPosted(), std::vector<std::string>{m_strGame});
}

}  // namespace
