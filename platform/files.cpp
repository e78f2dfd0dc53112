#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

std::string ErrnoText(int nError) { return std::strerror(nError); }

// Follows a chain of symbolic links by hand so that a link to a file that does not exist yet
// still leads to where that file would be.
std::string FollowLinks(const std::string& strPath) {
    std::string strCurrent = strPath;
    for (int nDepth = 0; nDepth < 40; ++nDepth) {
        struct stat st;
        if (lstat(strCurrent.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return strCurrent;
        std::vector<char> buffer(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        ssize_t n = readlink(strCurrent.c_str(), buffer.data(), buffer.size() - 1);
        if (n < 0) return strCurrent;
        std::string strTarget(buffer.data(), static_cast<size_t>(n));
        if (!strTarget.empty() && strTarget[0] != '/') {
            size_t nSlash = strCurrent.rfind('/');
            if (nSlash != std::string::npos) strTarget = strCurrent.substr(0, nSlash + 1) + strTarget;
        }
        strCurrent = strTarget;
    }
    return strCurrent;
}

class CRealFiles : public IFiles {
public:
    std::string ResolvePath(const std::string& strPath, int* pnMode) override {
        std::string strTarget = FollowLinks(strPath);
        struct stat st;
        if (pnMode) *pnMode = stat(strTarget.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
        return strTarget;
    }

    int CreateNew(const std::string& strPath, int nMode, std::string& strError) override {
        int fd = open(strPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            strError = ErrnoText(errno);
            return -1;
        }
        // The mode given to open is filtered by the umask; the target's own bits are kept exactly.
        if (fchmod(fd, static_cast<mode_t>(nMode)) != 0) {
            strError = ErrnoText(errno);
            close(fd);
            unlink(strPath.c_str());
            return -1;
        }
        return fd;
    }

    bool Write(int nHandle, const void* pData, size_t nSize, std::string& strError) override {
        const char* p = static_cast<const char*>(pData);
        while (nSize > 0) {
            ssize_t n = write(nHandle, p, nSize);
            if (n < 0) {
                if (errno == EINTR) continue;
                strError = ErrnoText(errno);
                return false;
            }
            p += n;
            nSize -= static_cast<size_t>(n);
        }
        return true;
    }

    bool Flush(int nHandle, std::string& strError) override {
        if (fsync(nHandle) == 0) return true;
        strError = ErrnoText(errno);
        return false;
    }

    bool Close(int nHandle, std::string& strError) override {
        if (close(nHandle) == 0) return true;
        strError = ErrnoText(errno);
        return false;
    }

    bool Rename(const std::string& strFrom, const std::string& strTo, std::string& strError) override {
        if (rename(strFrom.c_str(), strTo.c_str()) == 0) return true;
        strError = ErrnoText(errno);
        return false;
    }

    void Remove(const std::string& strPath) override { unlink(strPath.c_str()); }

    bool ReadAll(const std::string& strPath, size_t nMaxBytes, std::vector<uint8_t>& bytes,
                 std::string& strError) override {
        int fd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            strError = ErrnoText(errno);
            return false;
        }
        struct stat st;
        if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            strError = S_ISDIR(st.st_mode) ? "it is a folder" : ErrnoText(errno);
            close(fd);
            return false;
        }
        std::vector<uint8_t> data;
        uint8_t buffer[16384];
        for (;;) {
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                strError = ErrnoText(errno);
                close(fd);
                return false;
            }
            if (n == 0) break;
            if (data.size() + static_cast<size_t>(n) > nMaxBytes) {
                strError = "the file is larger than " + std::to_string(nMaxBytes) + " bytes";
                close(fd);
                return false;
            }
            data.insert(data.end(), buffer, buffer + n);
        }
        close(fd);
        bytes.swap(data);
        return true;
    }
};

CRealFiles g_realFiles;
IFiles* g_pFiles = nullptr;

}  // namespace

IFiles& RealFiles() { return g_realFiles; }

IFiles* InstallFiles(IFiles* pFiles) {
    IFiles* pPrevious = g_pFiles;
    g_pFiles = pFiles;
    return pPrevious;
}

IFiles& Files() { return g_pFiles ? *g_pFiles : g_realFiles; }

bool WriteFileAtomic(const std::string& strPath, const void* pData, size_t nSize,
                     std::string& strError) {
    IFiles& files = Files();
    int nMode = -1;
    std::string strTarget = files.ResolvePath(strPath, &nMode);
    // The rename would put a plain file in the place of a device, a pipe or a folder (as root even
    // /dev/full), and report success for bytes that never reached it.
    struct stat st;
    if (nMode >= 0 && stat(strTarget.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        strError = "it is not a regular file";
        return false;
    }
    if (nMode >= 0 && access(strTarget.c_str(), W_OK) != 0) {
        // A file the user may not write stays as it is, although the folder would allow a rename.
        strError = ErrnoText(errno);
        return false;
    }
    if (nMode < 0) {
        // A new file gets the usual bits for a document, less what the umask takes away.
        mode_t nMask = umask(0);
        umask(nMask);
        nMode = static_cast<int>(0666 & ~nMask);
    }
    // The temporary file lives in the target's folder so that the rename stays on one file system.
    std::string strTemp;
    int nHandle = -1;
    for (int nTry = 0; nTry < 100 && nHandle < 0; ++nTry) {
        strTemp = strTarget + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(nTry);
        std::string strTryError;
        nHandle = files.CreateNew(strTemp, nMode, strTryError);
        if (nHandle < 0) {
            strError = strTryError;
            if (strTryError != ErrnoText(EEXIST)) return false;
        }
    }
    if (nHandle < 0) return false;
    std::string strDummy;
    if (!files.Write(nHandle, pData, nSize, strError) || !files.Flush(nHandle, strError)) {
        files.Close(nHandle, strDummy);
        files.Remove(strTemp);
        return false;
    }
    if (!files.Close(nHandle, strError) || !files.Rename(strTemp, strTarget, strError)) {
        files.Remove(strTemp);
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& strPath, size_t nMaxBytes, std::vector<uint8_t>& bytes,
                   std::string& strError) {
    return Files().ReadAll(strPath, nMaxBytes, bytes, strError);
}

}  // namespace platform
