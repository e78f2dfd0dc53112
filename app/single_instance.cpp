#include "app/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// Every message starts with this line, so stray bytes from anything else are told apart.
constexpr char MESSAGE_HEADER[] = "numora-open\n";
constexpr size_t HEADER_LENGTH = sizeof(MESSAGE_HEADER) - 1;
constexpr char ANSWER_TAKEN[] = "ok\n";
constexpr size_t ANSWER_LENGTH = sizeof(ANSWER_TAKEN) - 1;
constexpr char SOCKET_NAME[] = "instance.sock";
// How long either side waits for the other before giving up on a connection.
constexpr int CONNECTION_TIMEOUT_MS = 3000;

bool FillAddress(const std::string& strSocket, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (strSocket.empty() || strSocket.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, strSocket.c_str(), strSocket.size() + 1);
    return true;
}

// A connected stream socket, or -1.
int Connect(const std::string& strSocket) {
    sockaddr_un address;
    if (!FillAddress(strSocket, address)) return -1;
    int nSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (nSocket < 0) return -1;
    if (connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(nSocket);
        return -1;
    }
    return nSocket;
}

// False on time-out, failure, or when nWake (if given) becomes readable first.
bool WaitReadable(int nSocket, int nTimeoutMs, int nWake = -1) {
    pollfd pollers[2] = {{nSocket, POLLIN, 0}, {nWake, POLLIN, 0}};
    int nReady;
    do {
        nReady = poll(pollers, nWake >= 0 ? 2 : 1, nTimeoutMs);
    } while (nReady < 0 && errno == EINTR);
    return nReady > 0 && pollers[1].revents == 0;
}

bool SendAll(int nSocket, const std::string& strData) {
    size_t nSent = 0;
    while (nSent < strData.size()) {
        ssize_t n = send(nSocket, strData.data() + nSent, strData.size() - nSent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        nSent += static_cast<size_t>(n);
    }
    return true;
}

// Reads until the peer stops writing; false when it sends more than nLimit bytes, stalls, fails
// or nWake says the reader is stopping.
bool ReceiveAll(int nSocket, size_t nLimit, std::string& strData, int nWake = -1) {
    strData.clear();
    char acBuffer[1024];
    for (;;) {
        if (!WaitReadable(nSocket, CONNECTION_TIMEOUT_MS, nWake)) return false;
        ssize_t n = recv(nSocket, acBuffer, sizeof(acBuffer), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        strData.append(acBuffer, static_cast<size_t>(n));
        if (strData.size() > nLimit) return false;
    }
}

bool PeerIsUs(int nSocket) {
    ucred credentials{};
    socklen_t nLength = sizeof(credentials);
    if (getsockopt(nSocket, SOL_SOCKET, SO_PEERCRED, &credentials, &nLength) != 0) return false;
    return credentials.uid == getuid();
}

}  // namespace

bool MakePrivateDirectory(const std::string& strDirectory) {
    if (strDirectory.empty()) return false;
    if (mkdir(strDirectory.c_str(), 0700) != 0 && errno != EEXIST) return false;
    // lstat, so a link planted in the place of the directory is refused rather than followed.
    struct stat status {};
    if (lstat(strDirectory.c_str(), &status) != 0) return false;
    return S_ISDIR(status.st_mode) && status.st_uid == getuid() && (status.st_mode & 077) == 0;
}

std::string InstanceDirectory() {
    const char* szRuntime = std::getenv("XDG_RUNTIME_DIR");
    std::string strDirectory;
    if (szRuntime && szRuntime[0] == '/')
        strDirectory = std::string(szRuntime) + "/numora";
    else
        strDirectory = "/tmp/numora-" + std::to_string(getuid());
    return MakePrivateDirectory(strDirectory) ? strDirectory : std::string();
}

std::string InstanceSocketPath() {
    std::string strDirectory = InstanceDirectory();
    return strDirectory.empty() ? std::string() : strDirectory + "/" + SOCKET_NAME;
}

std::string PathFromInstanceMessage(const std::string& strMessage) {
    if (strMessage.size() <= HEADER_LENGTH ||
        strMessage.compare(0, HEADER_LENGTH, MESSAGE_HEADER) != 0)
        return {};
    std::string strPath = strMessage.substr(HEADER_LENGTH);
    if (strPath.size() > MAX_INSTANCE_PATH || strPath[0] != '/' ||
        strPath.find('\0') != std::string::npos)
        return {};
    struct stat status {};
    if (stat(strPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return strPath;
}

bool SendToRunningInstance(const std::string& strPath) {
    std::string strSocket = InstanceSocketPath();
    return !strSocket.empty() && SendToRunningInstance(strPath, strSocket);
}

bool SendToRunningInstance(const std::string& strPath, const std::string& strSocket) {
    if (strPath.empty()) return false;
    std::error_code error;
    std::string strAbsolute = std::filesystem::absolute(strPath, error).lexically_normal().string();
    if (error || strAbsolute.size() > MAX_INSTANCE_PATH) return false;
    int nSocket = Connect(strSocket);
    if (nSocket < 0) return false;
    std::string strAnswer;
    bool bTaken = PeerIsUs(nSocket) && SendAll(nSocket, MESSAGE_HEADER + strAbsolute) &&
                  shutdown(nSocket, SHUT_WR) == 0 &&
                  ReceiveAll(nSocket, ANSWER_LENGTH, strAnswer) && strAnswer == ANSWER_TAKEN;
    close(nSocket);
    return bTaken;
}

CSingleInstanceServer::CSingleInstanceServer(OpenFunction fnOpen, PostFunction fnPost)
    : m_fnOpen(std::move(fnOpen)), m_fnPost(std::move(fnPost)) {}

CSingleInstanceServer::~CSingleInstanceServer() {
    Stop();
}

bool CSingleInstanceServer::Start() {
    std::string strSocket = InstanceSocketPath();
    return !strSocket.empty() && Start(strSocket);
}

bool CSingleInstanceServer::Start(const std::string& strSocket) {
    if (IsListening()) return false;
    sockaddr_un address;
    if (!FillAddress(strSocket, address)) return false;
    struct stat status {};
    if (lstat(strSocket.c_str(), &status) == 0) {
        // Someone answers there: that program keeps the socket.
        int nOther = Connect(strSocket);
        const int nError = errno;
        if (nOther >= 0) {
            close(nOther);
            return false;
        }
        // Only a socket nobody listens on was left behind by a program that crashed; a busy
        // one (a full backlog) still belongs to a running program.
        if (S_ISSOCK(status.st_mode) && nError != ECONNREFUSED) return false;
        if (unlink(strSocket.c_str()) != 0) return false;
    }
    int nListen = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (nListen < 0) return false;
    if (bind(nListen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        chmod(strSocket.c_str(), 0600) != 0 || listen(nListen, 8) != 0 ||
        pipe2(m_anWake, O_CLOEXEC) != 0) {
        close(nListen);
        unlink(strSocket.c_str());
        return false;
    }
    m_nListen = nListen;
    m_strSocket = strSocket;
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CSingleInstanceServer::Stop() {
    if (!IsListening()) return;
    char cWake = 'x';
    ssize_t nWritten = write(m_anWake[1], &cWake, 1);
    (void)nWritten;  // the thread also wakes when the pipe is closed
    if (m_thread.joinable()) m_thread.join();
    close(m_nListen);
    close(m_anWake[0]);
    close(m_anWake[1]);
    m_nListen = m_anWake[0] = m_anWake[1] = -1;
    unlink(m_strSocket.c_str());
    m_strSocket.clear();
}

void CSingleInstanceServer::Run() {
    for (;;) {
        pollfd pollers[2] = {{m_nListen, POLLIN, 0}, {m_anWake[0], POLLIN, 0}};
        if (poll(pollers, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (pollers[1].revents != 0) return;
        if (pollers[0].revents & POLLIN) {
            int nConnection = accept4(m_nListen, nullptr, nullptr, SOCK_CLOEXEC);
            if (nConnection >= 0) {
                Serve(nConnection);
                close(nConnection);
            }
        }
    }
}

void CSingleInstanceServer::Serve(int nConnection) {
    std::string strMessage;
    if (!PeerIsUs(nConnection) ||
        !ReceiveAll(nConnection, HEADER_LENGTH + MAX_INSTANCE_PATH, strMessage, m_anWake[0]))
        return;
    std::string strPath = PathFromInstanceMessage(strMessage);
    if (strPath.empty()) return;
    // The callback is copied into the call, so it stays valid if this server goes first.
    m_fnPost([fnOpen = m_fnOpen, strPath] { fnOpen(strPath); });
    SendAll(nConnection, ANSWER_TAKEN);
}
