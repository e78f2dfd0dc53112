/*
 * Passes file operations on to the real files, but first asks Fails whether the call is the one
 * chosen to go wrong. The constructor puts the object in place of the installed files and the
 * destructor puts the previous ones back, so nested objects must end in reverse order. Resolving a
 * path and removing a file cannot be made to fail.
 */
#include "platform/fakes/failing_files.h"

namespace platform::fakes {

CFailingFiles::CFailingFiles() : m_pPrevious(InstallFiles(this)) {}

CFailingFiles::~CFailingFiles() { InstallFiles(m_pPrevious); }

// Only calls of the chosen kind use up nSucceedFirst: with 2, the first two pass and the third and
// all later ones fail, until the fields are changed.
bool CFailingFiles::Fails(Op op, std::string& strError) {
    if (op != failOp) return false;
    if (nSucceedFirst > 0) {
        --nSucceedFirst;
        return false;
    }
    ++nFailures;
    strError = strFailure;
    return true;
}

std::string CFailingFiles::ResolvePath(const std::string& strPath, int* pnMode) {
    return RealFiles().ResolvePath(strPath, pnMode);
}

int CFailingFiles::CreateNew(const std::string& strPath, int nMode, std::string& strError) {
    if (Fails(Op::Create, strError)) return -1;
    return RealFiles().CreateNew(strPath, nMode, strError);
}

bool CFailingFiles::Write(int nHandle, const void* pData, size_t nSize, std::string& strError) {
    if (Fails(Op::Write, strError)) {
        // The real error is dropped so that the caller sees strFailure. The size is capped at
        // nSize to stay within the caller's data.
        std::string strIgnored;
        RealFiles().Write(nHandle, pData, nPartialBytes < nSize ? nPartialBytes : nSize, strIgnored);
        return false;
    }
    return RealFiles().Write(nHandle, pData, nSize, strError);
}

bool CFailingFiles::Flush(int nHandle, std::string& strError) {
    if (Fails(Op::Flush, strError)) return false;
    return RealFiles().Flush(nHandle, strError);
}

bool CFailingFiles::Close(int nHandle, std::string& strError) {
    // The real handle is closed even when failure is reported; otherwise it would leak.
    if (Fails(Op::Close, strError)) {
        std::string strIgnored;
        RealFiles().Close(nHandle, strIgnored);
        return false;
    }
    return RealFiles().Close(nHandle, strError);
}

bool CFailingFiles::Rename(const std::string& strFrom, const std::string& strTo,
                           std::string& strError) {
    if (Fails(Op::Rename, strError)) return false;
    return RealFiles().Rename(strFrom, strTo, strError);
}

void CFailingFiles::Remove(const std::string& strPath) { RealFiles().Remove(strPath); }

bool CFailingFiles::ReadAll(const std::string& strPath, size_t nMaxBytes,
                            std::vector<uint8_t>& bytes, std::string& strError) {
    if (Fails(Op::Read, strError)) return false;
    return RealFiles().ReadAll(strPath, nMaxBytes, bytes, strError);
}

}  // namespace platform::fakes
