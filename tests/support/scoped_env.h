// Sets an environment variable for the life of a scope, then puts back what was there.
#pragma once

#include <stdlib.h>

#include <string>

namespace test_support {

class CScopedEnv {
public:
    CScopedEnv(const char* szName, const std::string& strValue) : m_strName(szName) {
        if (const char* szOld = ::getenv(szName)) m_strOld = szOld, m_bHadOld = true;
        ::setenv(szName, strValue.c_str(), 1);
    }
    ~CScopedEnv() {
        if (m_bHadOld)
            ::setenv(m_strName.c_str(), m_strOld.c_str(), 1);
        else
            ::unsetenv(m_strName.c_str());
    }
    CScopedEnv(const CScopedEnv&) = delete;
    CScopedEnv& operator=(const CScopedEnv&) = delete;

private:
    std::string m_strName;
    std::string m_strOld;
    bool m_bHadOld = false;
};

}  // namespace test_support
