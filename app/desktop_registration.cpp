/*
 * Puts the program's desktop entry, MIME description and two icons into the user's data folder, so
 * that the desktop finds the program without a system-wide installation. RegisterWithDesktop first
 * settles the cases in which nothing is to be written, then builds the four wanted texts in memory
 * and compares each with the file on disk. Files that differ are replaced, and the desktop's
 * database tools run once at the end if there was a replacement. The helpers keep no state between
 * calls; what they do depends on environment variables and on texts embedded in the program.
 */
#include "app/desktop_registration.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "resources/embedded.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be opened reads as an empty string, so RegisterWithDesktop sees
// it as different from the wanted text.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Writes through a temporary file and a rename, so that a reader never sees half a file.
bool WriteText(const fs::path& path, const std::string& strText) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return false;
    // The temporary file lies in the target's own folder, hence on the same file system, where a
    // rename replaces the old file in one step.
    fs::path temporary = path;
    temporary += ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << strText;
        // Buffered text is forced out before the rename: a full disk shows up here, while the old
        // file is still untouched.
        if (!file.flush()) return false;
    }
    fs::rename(temporary, path, error);
    if (error) fs::remove(temporary, error);
    return !error;
}

// Runs a desktop database tool, if there is one, without a shell and without its output.
void RunQuietly(const std::vector<std::string>& astrArguments) {
    std::vector<char*> apszArguments;
    for (const std::string& str : astrArguments)
        apszArguments.push_back(const_cast<char*>(str.c_str()));
    // The argument array must end with a null pointer. The others point into the caller's strings,
    // which outlive the call.
    apszArguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    if (posix_spawnp(&pid, apszArguments[0], &actions, nullptr, apszArguments.data(), environ) ==
        0) {
        int nStatus;
        // Waiting reaps the child and lets one tool finish before the next starts; a wait
        // interrupted by a signal is simply repeated.
        while (waitpid(pid, &nStatus, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

bool InstalledSystemWide() {
    const char* szDirs = std::getenv("XDG_DATA_DIRS");
    // An empty variable counts as unset, and the standard folders are searched instead.
    std::string strDirs = szDirs && *szDirs ? szDirs : "/usr/local/share:/usr/share";
    std::istringstream dirs(strDirs);
    const std::string strEntry = std::string("applications/") + resources::APP_ID + ".desktop";
    for (std::string strDir; std::getline(dirs, strDir, ':');) {
        std::error_code error;
        if (!strDir.empty() && strDir[0] == '/' && fs::exists(fs::path(strDir) / strEntry, error))
            return true;
    }
    return false;
}

// One argument of an Exec line: quoted when it holds anything but plain characters.
std::string QuoteExecArgument(const std::string& strArgument) {
    bool bPlain = !strArgument.empty();
    for (char c : strArgument)
        bPlain = bPlain && (std::isalnum(static_cast<unsigned char>(c)) ||
                            std::string("/._+-,").find(c) != std::string::npos);
    if (bPlain) return strArgument;
    std::string strQuoted = "\"";
    for (char c : strArgument) {
        // These four characters keep a special meaning inside double quotes, so each gets a
        // backslash.
        if (c == '"' || c == '`' || c == '$' || c == '\\') strQuoted += '\\';
        strQuoted += c;
    }
    strQuoted += '"';
    return strQuoted;
}

// The value of a key in a desktop entry: backslashes doubled, field codes' percent signs doubled,
// line breaks escaped.
std::string EscapeEntryValue(const std::string& strValue) {
    std::string strEscaped;
    for (char c : strValue) {
        if (c == '\\')
            strEscaped += "\\\\";
        else if (c == '%')
            strEscaped += "%%";
        else if (c == '\n')
            strEscaped += "\\n";
        else
            strEscaped += c;
    }
    return strEscaped;
}

std::string OwnExecutable() {
    std::error_code error;
    fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

}  // namespace

// A relative path in either variable is ignored, since it would depend on the folder the program
// was started from.
std::string UserDataHome() {
    const char* szDataHome = std::getenv("XDG_DATA_HOME");
    if (szDataHome && szDataHome[0] == '/') return szDataHome;
    const char* szHome = std::getenv("HOME");
    if (szHome && szHome[0] == '/') return std::string(szHome) + "/.local/share";
    return {};
}

std::string DesktopEntryFor(const std::string& strExecutable) {
    std::istringstream entry(resources::g_szDesktopEntry);
    std::string strResult;
    const std::string strExecKey = "Exec=numora ";
    for (std::string strLine; std::getline(entry, strLine);) {
        // Quoting comes first and escaping second, because a reader of the entry undoes them in
        // the opposite order. The path /opt/a$b is quoted as "/opt/a\$b" and then written as
        // "/opt/a\\$b". The rest of the line is copied unescaped, so field codes in it keep their
        // single percent sign.
        if (strLine.rfind(strExecKey, 0) == 0)
            strLine = "Exec=" + EscapeEntryValue(QuoteExecArgument(strExecutable)) + " " +
                      strLine.substr(strExecKey.size());
        strResult += strLine + "\n";
    }
    return strResult;
}

ERegistration RegisterWithDesktop(const std::string& strExecutable) {
    if (const char* szOff = std::getenv("NUMORA_NO_DESKTOP_REGISTRATION"); szOff && *szOff)
        return ERegistration::Skipped;
    if (InstalledSystemWide()) return ERegistration::Installed;
    const std::string strDataHome = UserDataHome();
    const std::string strProgram = strExecutable.empty() ? OwnExecutable() : strExecutable;
    if (strDataHome.empty() || strProgram.empty()) return ERegistration::Failed;
    const fs::path dataHome(strDataHome);
    const std::string strId = resources::APP_ID;
    const struct {
        fs::path path;
        std::string strText;
    } aFiles[] = {
        {dataHome / "applications" / (strId + ".desktop"), DesktopEntryFor(strProgram)},
        {dataHome / "mime" / "packages" / (strId + ".xml"), resources::g_szMimeXml},
        {dataHome / "icons/hicolor/scalable/apps" / (strId + ".svg"), resources::g_szAppIconSvg},
        {dataHome / "icons/hicolor/scalable/mimetypes" /
             (std::string(resources::DOCUMENT_ICON) + ".svg"),
         resources::g_szDocumentIconSvg},
    };
    bool bWritten = false;
    for (const auto& file : aFiles) {
        // The whole text is compared, so a program started from a new place gets its entry
        // rewritten with the new path.
        if (ReadText(file.path) == file.strText) continue;
        if (!WriteText(file.path, file.strText)) return ERegistration::Failed;
        bWritten = true;
    }
    if (!bWritten) return ERegistration::UpToDate;
    // The tools read the folders just filled, so they run after the last file. Their outcome does
    // not change the result.
    RunQuietly({"update-mime-database", (dataHome / "mime").string()});
    RunQuietly({"update-desktop-database", (dataHome / "applications").string()});
    return ERegistration::Written;
}
