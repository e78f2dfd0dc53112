// Handing a document to the program that already runs, over a Unix socket in a directory that only
// this user can enter. The second program sends the file's path and exits when the first one
// answers that it took it; anything else on the socket is ignored.
#pragma once

#include <functional>
#include <string>
#include <thread>

// The program's private runtime directory: $XDG_RUNTIME_DIR/numora, or /tmp/numora-<uid> when
// that variable is not set. Created with mode 0700 when missing; empty when it cannot be made or
// an existing one is not a plain directory of ours without group or other rights.
std::string InstanceDirectory();
// The socket in that directory; empty when there is no safe directory.
std::string InstanceSocketPath();

// Creates strDirectory (mode 0700) if missing and checks it with lstat: a directory, not a link,
// owned by us, no group or other bits. False when it is not safe to use.
bool MakePrivateDirectory(const std::string& strDirectory);

// The longest path a message may carry.
constexpr size_t MAX_INSTANCE_PATH = 4096;

// Sends the file to the running program; true only when it answered that it took the file.
// A relative path is made absolute first. False at once when no program listens.
bool SendToRunningInstance(const std::string& strPath);
bool SendToRunningInstance(const std::string& strPath, const std::string& strSocket);

// The listening side. A thread of its own accepts connections, checks each message, answers the
// sender and hands every valid path to the open callback through the post function, which must
// run it on the GUI thread (the program passes wx's CallAfter).
class CSingleInstanceServer {
public:
    using OpenFunction = std::function<void(const std::string& strPath)>;
    using PostFunction = std::function<void(std::function<void()> fnCall)>;

    CSingleInstanceServer(OpenFunction fnOpen, PostFunction fnPost);
    ~CSingleInstanceServer();
    CSingleInstanceServer(const CSingleInstanceServer&) = delete;
    CSingleInstanceServer& operator=(const CSingleInstanceServer&) = delete;

    // Listens on the socket; a socket left by a program that crashed is replaced. False when
    // another program answers there or the socket cannot be made.
    bool Start();
    bool Start(const std::string& strSocket);
    // Stops listening and removes the socket; also done by the destructor.
    void Stop();
    bool IsListening() const { return m_nListen >= 0; }

private:
    void Run();
    void Serve(int nConnection);

    OpenFunction m_fnOpen;
    PostFunction m_fnPost;
    std::string m_strSocket;
    int m_nListen = -1;
    int m_anWake[2] = {-1, -1};
    std::thread m_thread;
};

// The check the server applies to a received message; exposed for the tests. Returns the path
// when the message is well formed and names an existing regular file, else an empty string.
std::string PathFromInstanceMessage(const std::string& strMessage);
