// Reading and writing whole files. The few primitives sit behind IFiles so that tests can make an
// open, a write, a flush or a rename fail; WriteFileAtomic and ReadWholeFile are built on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class IFiles {
public:
    virtual ~IFiles() = default;
    // The final target of strPath after following symbolic links (strPath itself when it does not
    // exist yet), and its permission bits (-1 when it does not exist).
    virtual std::string ResolvePath(const std::string& strPath, int* pnMode) = 0;
    // Creates a new file that must not exist yet, with the permission bits nMode. Returns a handle
    // (>= 0) or -1 with strError set.
    virtual int CreateNew(const std::string& strPath, int nMode, std::string& strError) = 0;
    virtual bool Write(int nHandle, const void* pData, size_t nSize, std::string& strError) = 0;
    // Makes the bytes written so far durable.
    virtual bool Flush(int nHandle, std::string& strError) = 0;
    virtual bool Close(int nHandle, std::string& strError) = 0;
    // Replaces strTo by strFrom in one step.
    virtual bool Rename(const std::string& strFrom, const std::string& strTo, std::string& strError) = 0;
    virtual void Remove(const std::string& strPath) = 0;
    // Reads the whole file; more than nMaxBytes is an error ("the file is larger than ...").
    virtual bool ReadAll(const std::string& strPath, size_t nMaxBytes, std::vector<uint8_t>& bytes,
                         std::string& strError) = 0;
};

// The real files of the system, used unless something else is installed.
IFiles& RealFiles();
// Installs the implementation that the functions below use; nullptr restores the real one.
// Returns what was installed before.
IFiles* InstallFiles(IFiles* pFiles);
IFiles& Files();

class CScopedFiles {
public:
    explicit CScopedFiles(IFiles* pFiles) : m_pPrevious(InstallFiles(pFiles)) {}
    ~CScopedFiles() { InstallFiles(m_pPrevious); }
    CScopedFiles(const CScopedFiles&) = delete;
    CScopedFiles& operator=(const CScopedFiles&) = delete;

private:
    IFiles* m_pPrevious;
};

// Writes the bytes to a new file beside the target (a symbolic link is followed to its target),
// with the target's permission bits, flushes it to disk and renames it over the target only when
// every byte is written. On failure the old file is untouched, the temporary file is gone and
// strError says why.
bool WriteFileAtomic(const std::string& strPath, const void* pData, size_t nSize,
                     std::string& strError);
inline bool WriteFileAtomic(const std::string& strPath, const std::string& strText,
                            std::string& strError) {
    return WriteFileAtomic(strPath, strText.data(), strText.size(), strError);
}

// Reads a whole file of at most nMaxBytes.
bool ReadWholeFile(const std::string& strPath, size_t nMaxBytes, std::vector<uint8_t>& bytes,
                   std::string& strError);

}  // namespace platform
