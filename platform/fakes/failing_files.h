// The real files with one chosen operation made to fail, for tests of what a failed save or read
// leaves behind. Installed for the life of the object.
#pragma once

#include <string>

#include "platform/files.h"

namespace platform::fakes {

class CFailingFiles : public IFiles {
public:
    enum class Op { None, Create, Write, Flush, Close, Rename, Read };

    CFailingFiles();
    ~CFailingFiles() override;
    CFailingFiles(const CFailingFiles&) = delete;
    CFailingFiles& operator=(const CFailingFiles&) = delete;

    // The operation that fails, and how often it succeeds before it does.
    Op failOp = Op::None;
    int nSucceedFirst = 0;
    // A failing write still writes this many bytes first, as a full disk does.
    size_t nPartialBytes = 0;
    std::string strFailure = "No space left on device";
    int nFailures = 0;

    std::string ResolvePath(const std::string& strPath, int* pnMode) override;
    int CreateNew(const std::string& strPath, int nMode, std::string& strError) override;
    bool Write(int nHandle, const void* pData, size_t nSize, std::string& strError) override;
    bool Flush(int nHandle, std::string& strError) override;
    bool Close(int nHandle, std::string& strError) override;
    bool Rename(const std::string& strFrom, const std::string& strTo, std::string& strError) override;
    void Remove(const std::string& strPath) override;
    bool ReadAll(const std::string& strPath, size_t nMaxBytes, std::vector<uint8_t>& bytes,
                 std::string& strError) override;

private:
    bool Fails(Op op, std::string& strError);
    IFiles* m_pPrevious;
};

}  // namespace platform::fakes
