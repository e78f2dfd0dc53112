// A small parser for "--name value" and "--flag" options, shared by every command.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace cli {

// Exit statuses of the command-line program.
enum : int { EXIT_OK = 0, EXIT_INPUT_ERROR = 1, EXIT_USAGE = 2 };

struct OptionSpec {
    const char* szName;  // without the leading "--"
    bool bTakesValue;
};

class COptions {
public:
    // Parses the arguments after the command name; anything not starting with "--" is
    // positional ("-" alone too). On a malformed or unknown option Parse returns false and
    // Error() says why.
    bool Parse(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs);
    const std::string& Error() const { return m_strError; }

    bool Has(const std::string& strName) const { return m_values.count(strName) != 0; }
    std::string Value(const std::string& strName, const std::string& strDefault = "") const;
    // The option as a whole number within [nMin, nMax]; false with Error() set when it is not.
    bool IntValue(const std::string& strName, long long nDefault, long long nMin, long long nMax,
                  long long* pValue);
    const std::vector<std::string>& Positional() const { return m_positional; }

private:
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_positional;
    std::string m_strError;
};

// Prints "numora-cli: <message>" and a pointer to --help on standard error; returns EXIT_USAGE.
int UsageError(const std::string& strMessage);

}  // namespace cli
