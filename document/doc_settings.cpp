// The web site setting and the version word of every web address.
#include "document/doc_settings.h"

#include <cctype>

const char* const g_szWebVersion = "3c";

namespace {

constexpr const char* SCHEMES[] = {"http://", "https://"};

size_t SchemeLength(const std::string& strUrl) {
    for (const char* szScheme : SCHEMES) {
        std::string strScheme = szScheme;
        if (strUrl.compare(0, strScheme.size(), strScheme) == 0) return strScheme.size();
    }
    return 0;
}

// Accepts labels of 1 to 63 letters, digits or hyphens, joined by dots, with no hyphen at either
// end of a label.
bool IsHostName(const std::string& strHost) {
    if (strHost.empty() || strHost.size() > 253) return false;
    size_t nLabel = 0;
    char chPrevious = '.';
    for (char ch : strHost) {
        unsigned char uch = static_cast<unsigned char>(ch);
        if (ch == '.') {
            if (nLabel == 0 || chPrevious == '-') return false;
            nLabel = 0;
        } else if (std::isalnum(uch) || ch == '-') {
            if (ch == '-' && nLabel == 0) return false;
            if (++nLabel > 63) return false;
        } else {
            return false;
        }
        chPrevious = ch;
    }
    // The last label has no dot after it to trigger the checks above; a trailing dot leaves nLabel
    // at 0 and fails.
    return nLabel > 0 && chPrevious != '-';
}

}  // namespace

// Drops the scheme and whatever follows the first colon or slash, such as a port.
std::string CDocSettings::HostName() const {
    size_t nStart = SchemeLength(strSite);
    std::string strHost = strSite.substr(nStart);
    size_t nEnd = strHost.find_first_of(":/");
    return nEnd == std::string::npos ? strHost : strHost.substr(0, nEnd);
}

// Writes strSite only on success, so a rejected text leaves the old value.
bool ParseSiteAddress(const std::string& strUrl, std::string& strSite) {
    std::string strText = strUrl;
    // Paths appended to the site begin with a slash of their own.
    if (!strText.empty() && strText.back() == '/') strText.pop_back();
    size_t nScheme = SchemeLength(strText);
    if (nScheme == 0) return false;
    std::string strRest = strText.substr(nScheme);
    size_t nColon = strRest.find(':');
    std::string strHost = strRest.substr(0, nColon);
    if (!IsHostName(strHost)) return false;
    if (nColon != std::string::npos) {
        std::string strPort = strRest.substr(nColon + 1);
        // Five digits at most keep stoi within range before the test against 65535.
        if (strPort.empty() || strPort.size() > 5) return false;
        for (char ch : strPort)
            if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
        if (std::stoi(strPort) < 1 || std::stoi(strPort) > 65535) return false;
    }
    strSite = strText;
    return true;
}
