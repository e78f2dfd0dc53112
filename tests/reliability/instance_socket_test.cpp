// The single-instance socket against other users and a crashed program. The message checks (random
// bytes, over-long messages, missing files) are in the desktop tests; this adds other users, a
// stream of random messages and a program that really died while listening.
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/single_instance.h"
#include "tests/desktop/server_recorder.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::CTempDir;

constexpr uid_t NOBODY = 65534;

// What a child process running as nobody managed to do.
enum : int { CONNECTED = 10, REFUSED = 11, OTHER_ERROR = 12, ANSWERED = 13, CANNOT_SWITCH = 14 };

// Forks, becomes nobody and connects to the socket; with a message, sends it and reads the
// answer. Only system calls after the fork: the test process has threads.
int ConnectAsNobody(const std::string& strSocket, const std::string& strMessage) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, strSocket.c_str(), sizeof(address.sun_path) - 1);
    pid_t pid = fork();
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(CANNOT_SWITCH);
        int nSocket = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            _exit(errno == EACCES ? REFUSED : OTHER_ERROR);
        if (strMessage.empty()) _exit(CONNECTED);
        send(nSocket, strMessage.data(), strMessage.size(), MSG_NOSIGNAL);
        shutdown(nSocket, SHUT_WR);
        char acAnswer[16];
        _exit(recv(nSocket, acAnswer, sizeof(acAnswer), 0) > 0 ? ANSWERED : CONNECTED);
    }
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
}

class InstanceSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MakePrivateDirectory(m_strDirectory));
        std::ofstream(m_strGame) << "game";
        // The file itself is readable by anyone, so only the socket stands in the way.
        chmod(m_temp.Path().c_str(), 0755);
        chmod(m_strGame.c_str(), 0644);
    }

    CSingleInstanceServer MakeServer() { return m_recorder.MakeServer(); }
    std::vector<std::string> RunPosted() { return m_recorder.RunPosted(); }

    CTempDir m_temp;
    const std::string m_strDirectory = m_temp / "run";
    const std::string m_strSocket = m_strDirectory + "/instance.sock";
    const std::string m_strGame = m_temp / "game.sud";
    CServerRecorder m_recorder;
};

// Three walls: the directory (0700), the socket (0600), and the server's check of the peer's user.
// Each is taken down in turn and the next one still keeps the other user out.
TEST_F(InstanceSocketTest, AnotherUserCannotHandOverAFile) {
    if (geteuid() != 0) GTEST_SKIP() << "switching to another user needs root";
    auto server = MakeServer();
    ASSERT_TRUE(server.Start(m_strSocket));
    const std::string strMessage = "numora-open\n" + m_strGame;

    EXPECT_EQ(ConnectAsNobody(m_strSocket, ""), REFUSED) << "the private directory keeps others out";

    ASSERT_EQ(chmod(m_strDirectory.c_str(), 0755), 0);
    EXPECT_EQ(ConnectAsNobody(m_strSocket, ""), REFUSED) << "the socket's own mode keeps others out";

    ASSERT_EQ(chmod(m_strSocket.c_str(), 0666), 0);
    EXPECT_EQ(ConnectAsNobody(m_strSocket, strMessage), CONNECTED)
        << "the server must not answer another user";
    EXPECT_TRUE(RunPosted().empty()) << "another user's file was opened";

    // The owner is still served afterwards.
    EXPECT_TRUE(SendToRunningInstance(m_strGame, m_strSocket));
    EXPECT_EQ(RunPosted(), std::vector<std::string>{m_strGame});

    // A directory that another user owns is never used, whatever its mode.
    const std::string strForeign = m_temp / "foreign";
    ASSERT_EQ(mkdir(strForeign.c_str(), 0700), 0);
    ASSERT_EQ(chown(strForeign.c_str(), NOBODY, NOBODY), 0);
    EXPECT_FALSE(MakePrivateDirectory(strForeign));
}

TEST_F(InstanceSocketTest, AStreamOfRandomMessagesOpensNothing) {
    auto server = MakeServer();
    ASSERT_TRUE(server.Start(m_strSocket));
    std::mt19937 random(6);
    const std::string strHeader = "numora-open\n";
    for (int nMessage = 0; nMessage < 200; ++nMessage) {
        std::string strBytes(std::uniform_int_distribution<size_t>(0, 6000)(random), '\0');
        for (char& c : strBytes) c = static_cast<char>(random());
        // Half of them look right at first: the header, then a path with rubbish in it.
        if (nMessage % 2 == 0) strBytes = strHeader + "/" + strBytes;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_strSocket.c_str(), sizeof(address.sun_path) - 1);
        int nSocket = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        send(nSocket, strBytes.data(), strBytes.size(), MSG_NOSIGNAL);
        shutdown(nSocket, SHUT_WR);
        char acAnswer[16];
        EXPECT_LE(recv(nSocket, acAnswer, sizeof(acAnswer), 0), 0) << "message " << nMessage;
        close(nSocket);
    }
    EXPECT_TRUE(RunPosted().empty());
    EXPECT_FALSE(SendToRunningInstance(m_temp / "does-not-exist.sud", m_strSocket))
        << "a missing file is not taken, so the sender opens it (and reports it) itself";
    EXPECT_TRUE(RunPosted().empty());
    EXPECT_TRUE(SendToRunningInstance(m_strGame, m_strSocket)) << "the server still serves";
    EXPECT_EQ(RunPosted(), std::vector<std::string>{m_strGame});
}

// A program killed while it listens leaves its socket behind; the next start takes it over.
TEST_F(InstanceSocketTest, AProgramKilledWhileListeningDoesNotBlockTheNextStart) {
    int anReady[2];
    ASSERT_EQ(pipe(anReady), 0);
    pid_t pid = fork();
    if (pid == 0) {
        CSingleInstanceServer crashing([](const std::string&) {}, [](std::function<void()>) {});
        char cStarted = crashing.Start(m_strSocket) ? 'y' : 'n';
        if (write(anReady[1], &cStarted, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char cStarted = 0;
    ASSERT_EQ(read(anReady[0], &cStarted, 1), 1);
    close(anReady[0]);
    close(anReady[1]);
    ASSERT_EQ(cStarted, 'y');
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);

    struct stat status{};
    ASSERT_EQ(lstat(m_strSocket.c_str(), &status), 0);
    ASSERT_TRUE(S_ISSOCK(status.st_mode)) << "the dead program's socket is still there";
    EXPECT_FALSE(SendToRunningInstance(m_strGame, m_strSocket));

    auto server = MakeServer();
    ASSERT_TRUE(server.Start(m_strSocket));
    EXPECT_TRUE(SendToRunningInstance(m_strGame, m_strSocket));
    EXPECT_EQ(RunPosted(), std::vector<std::string>{m_strGame});
}

}  // namespace
