#include "tests/support/cli_run.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace test_support {

namespace fs = std::filesystem;

// Standard input, output and error go through files in a temporary folder, so nothing can block.
CliResult RunCli(const std::vector<std::string>& args, const std::string& strInput,
                 const std::string& strOutput) {
    CTempDir io;
    fs::path in = io.Path() / "in", err = io.Path() / "err";
    fs::path out = strOutput.empty() ? io.Path() / "out" : fs::path(strOutput);
    std::ofstream(in, std::ios::binary) << strInput;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> argv = {NUMORA_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> apArgs;
    for (std::string& str : argv) apArgs.push_back(str.data());
    apArgs.push_back(nullptr);

    CliResult result;
    pid_t pid = 0;
    int nError = posix_spawn(&pid, NUMORA_CLI_PATH, &actions, nullptr, apArgs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (nError != 0) throw std::runtime_error("cannot start " NUMORA_CLI_PATH);
    // A run that hangs is stopped, and counts as not having exited.
    int nWait = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (;;) {
        pid_t nDone = waitpid(pid, &nWait, WNOHANG);
        if (nDone == pid || (nDone < 0 && errno != EINTR)) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &nWait, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(nWait)) result.nStatus = WEXITSTATUS(nWait);
    if (strOutput.empty()) result.strOut = ReadFile(out);
    result.strErr = ReadFile(err);
    return result;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& strText) {
    std::vector<std::string> aLines;
    std::istringstream in(strText);
    for (std::string strLine; std::getline(in, strLine);) aLines.push_back(strLine);
    return aLines;
}

}  // namespace test_support
