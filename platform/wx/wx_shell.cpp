/*
 * Hands a web address or an existing file to the desktop's opener. Open turns away other targets,
 * then RunXdgOpen looks for xdg-open on the PATH, starts it and polls for its exit status. A
 * failure reported there is final; wx's own launchers get their turn only when xdg-open is not
 * found.
 */
#include "platform/wx/wx_shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace platform {
namespace {

enum class ELaunch { Opened, Failed, NoLauncher };

ELaunch RunXdgOpen(const std::string& strTarget, unsigned nWaitMilliseconds) {
    wxString strPath, strLauncher;
    if (!wxGetEnv("PATH", &strPath) || !wxFindFileInPath(&strLauncher, strPath, "xdg-open"))
        return ELaunch::NoLauncher;
    const std::string strProgram = strLauncher.utf8_string();
    // posix_spawn wants non-const pointers but does not change the strings; the null ends the
    // list.
    char* apszArguments[] = {const_cast<char*>(strProgram.c_str()),
                             const_cast<char*>(strTarget.c_str()), nullptr};
    // Its chatter would only land in the terminal the program was started from.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int nError =
        posix_spawn(&pid, strProgram.c_str(), &actions, nullptr, apszArguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (nError != 0) return ELaunch::Failed;
    // The status is checked before each wait: a limit of 2000 gives checks at 0, 10, ... 2000, and
    // a limit of 0 gives one check without sleeping.
    for (unsigned nWaited = 0;; nWaited += 10) {
        int nStatus = 0;
        const pid_t nDone = waitpid(pid, &nStatus, WNOHANG);
        // A launcher ended by a signal has no exit code and counts as failed.
        if (nDone == pid)
            return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0 ? ELaunch::Opened
                                                                   : ELaunch::Failed;
        if (nDone < 0 && errno != EINTR) return ELaunch::Failed;
        if (nWaited >= nWaitMilliseconds) break;
        wxMilliSleep(10);
    }
    // Still running: it is showing the target. Someone must collect it when it ends.
    std::thread([pid] {
        // pid is captured by value because this thread outlives the call; an interrupted wait is
        // repeated.
        int nStatus;
        while (waitpid(pid, &nStatus, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return ELaunch::Opened;
}

}  // namespace

bool IsWebAddress(const std::string& strTarget) {
    const wxString target = wxString::FromUTF8(strTarget).Lower();
    return target.StartsWith("http://") || target.StartsWith("https://");
}

bool CWxShell::Open(const std::string& strTarget) {
    const bool bWeb = IsWebAddress(strTarget);
    const wxString target = wxString::FromUTF8(strTarget);
    // wxFileExists is false for a directory, so directories are refused here as well.
    if (!bWeb && !wxFileExists(target)) return false;
    switch (RunXdgOpen(strTarget, m_nWaitMilliseconds)) {
        case ELaunch::Opened:
            return true;
        case ELaunch::Failed:
            return false;
        case ELaunch::NoLauncher:
            break;
    }
    // wx's launchers report failure through wxLogError, which would pop up a box of wx's own;
    // the caller shows the program's message instead.
    wxLogNull noLog;
    return bWeb ? wxLaunchDefaultBrowser(target) : wxLaunchDefaultApplication(target);
}

}  // namespace platform
