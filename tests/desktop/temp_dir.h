// A private temporary folder for a test, removed with everything in it at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class CTempDir {
public:
    CTempDir() {
        // mkdtemp writes the generated name over the six X's in place, so the pattern must be the
        // end of a writable string. data() gives that buffer.
        std::string strTemplate =
            (std::filesystem::temp_directory_path() / "numora-test-XXXXXX").string();
        // mkdtemp returns null on failure, and m_path then stays empty.
        if (char* szMade = mkdtemp(strTemplate.data())) m_path = szMade;
    }
    ~CTempDir() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    // A copy would remove the folder while the other object still uses it.
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string operator/(const std::string& strName) const { return (m_path / strName).string(); }

private:
    std::filesystem::path m_path;
};

// Sets an environment variable for the life of a scope.
class CScopedEnv {
public:
    CScopedEnv(const char* szName, const std::string& strValue) : m_strName(szName) {
        // The old value is copied before setenv, which may invalidate getenv's pointer. The flag
        // tells an unset variable from an empty one.
        if (const char* szOld = std::getenv(szName)) m_strOld = szOld, m_bHadOld = true;
        setenv(szName, strValue.c_str(), 1);
    }
    ~CScopedEnv() {
        if (m_bHadOld)
            setenv(m_strName.c_str(), m_strOld.c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }
    CScopedEnv(const CScopedEnv&) = delete;
    CScopedEnv& operator=(const CScopedEnv&) = delete;

private:
    std::string m_strName;
    std::string m_strOld;
    bool m_bHadOld = false;
};
