// Runs the built numora-cli as a user runs it, with arguments and standard input, in the current
// directory, and collects what it did.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

struct CliResult {
    int nStatus = -1;  // exit status, or -1 when it did not exit normally
    std::string strOut;
    std::string strErr;
};

// With strOutput, standard output goes to that file instead (a device such as /dev/full) and
// strOut stays empty.
CliResult RunCli(const std::vector<std::string>& args, const std::string& strInput = "",
                 const std::string& strOutput = "");

std::string ReadFile(const std::filesystem::path& path);

// Lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& strText);

}  // namespace test_support
