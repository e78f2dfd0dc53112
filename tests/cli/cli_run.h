// Runs the built numora-cli with arguments and standard input, and collects what it did.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cli_test {

struct CliResult {
    int nStatus = -1;  // exit status, or -1 when it did not exit normally
    std::string strOut;
    std::string strErr;
};

CliResult RunCli(const std::vector<std::string>& args, const std::string& strInput = "");

std::string ReadFile(const std::filesystem::path& path);

// Lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& strText);

}  // namespace cli_test
