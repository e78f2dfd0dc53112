/*
 * Sorts a command's arguments into named values and positional ones, checked against the command's
 * own table of options. Parse must run before the lookups, which read the map it fills. A flag is
 * stored with an empty value, so Has tests for the key and not for content. Parse and IntValue
 * report through the same error string.
 */
#include "cli/options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace cli {

bool COptions::Parse(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& strArg = args[i];
        // Too short or without "--": a single "-" is kept as positional, while "-x" is refused as
        // an unknown option.
        if (strArg.size() < 3 || strArg.compare(0, 2, "--") != 0) {
            if (strArg.size() > 1 && strArg[0] == '-' && strArg != "--") {
                m_strError = "unknown option '" + strArg + "'";
                return false;
            }
            if (strArg != "--") m_positional.push_back(strArg);
            continue;
        }
        std::string strName = strArg.substr(2), strValue;
        bool bInline = false;
        // Only the first '=' splits, so a value may contain more of them. The value is copied out
        // before the name is cut short.
        if (size_t nEq = strName.find('='); nEq != std::string::npos) {
            strValue = strName.substr(nEq + 1);
            strName.resize(nEq);
            bInline = true;
        }
        const OptionSpec* pSpec = nullptr;
        for (const OptionSpec& option : specs)
            if (strName == option.szName) pSpec = &option;
        if (pSpec == nullptr) {
            m_strError = "unknown option '--" + strName + "'";
            return false;
        }
        // The next argument is taken as it stands, even with a leading dash, and ++i keeps the
        // loop from reading it again.
        if (pSpec->bTakesValue && !bInline) {
            if (i + 1 >= args.size()) {
                m_strError = "option '--" + strName + "' needs a value";
                return false;
            }
            strValue = args[++i];
        } else if (!pSpec->bTakesValue && bInline) {
            m_strError = "option '--" + strName + "' takes no value";
            return false;
        }
        // A repeated option overwrites the earlier value: the last one wins.
        m_values[strName] = strValue;
    }
    return true;
}

std::string COptions::Value(const std::string& strName, const std::string& strDefault) const {
    auto it = m_values.find(strName);
    return it == m_values.end() ? strDefault : it->second;
}

bool COptions::IntValue(const std::string& strName, long long nDefault, long long nMin,
                        long long nMax, long long* pValue) {
    // The default is not checked against the range; callers must pass one that fits.
    auto it = m_values.find(strName);
    if (it == m_values.end()) {
        *pValue = nDefault;
        return true;
    }
    const std::string& strValue = it->second;
    char* pEnd = nullptr;
    errno = 0;
    long long nValue = std::strtoll(strValue.c_str(), &pEnd, 10);
    // An empty value needs its own test, since strtoll then leaves pEnd on the terminator as after
    // a full parse. Trailing characters as in "12x" stop pEnd early, and ERANGE shows only because
    // errno was cleared before the call.
    if (strValue.empty() || *pEnd != '\0' || errno == ERANGE || nValue < nMin || nValue > nMax) {
        m_strError = "option '--" + strName + "' needs a whole number from " +
                     std::to_string(nMin) + " to " + std::to_string(nMax) + ", not '" + strValue +
                     "'";
        return false;
    }
    *pValue = nValue;
    return true;
}

int UsageError(const std::string& strMessage) {
    std::fprintf(stderr, "numora-cli: %s\nTry 'numora-cli --help' for more information.\n",
                 strMessage.c_str());
    return EXIT_USAGE;
}

}  // namespace cli
