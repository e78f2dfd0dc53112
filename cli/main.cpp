// numora-cli: the scriptable front end over the puzzle engine and the game document.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "numora_version.h"

namespace {

std::vector<cli::Command> AllCommands() {
    std::vector<cli::Command> commands;
    cli::AddEngineCommands(commands);
    cli::AddExplainCommands(commands);
    cli::AddGenerateCommands(commands);
    cli::AddDocumentCommands(commands);
    return commands;
}

void PrintHelp(const std::vector<cli::Command>& commands) {
    std::printf(
        "Usage: numora-cli COMMAND [OPTIONS] [FILE...]\n"
        "\n"
        "Works on Sudoku puzzles, one per line: 81 cells where '1'..'9' are givens and\n"
        "'.', '0', 'x', 'X' or '?' are empty; other characters are ignored. Blank lines and\n"
        "lines starting with '#' are skipped. Puzzles come from the files named, or from\n"
        "standard input when none is named (or the name is '-'). explain, to-grid and\n"
        "import also read positions with candidates, over several lines (see to-grid).\n"
        "\n"
        "Commands:\n");
    for (const cli::Command& command : commands) {
        std::printf("  %s %s\n", command.szName, command.szUsage);
        std::string strSummary = command.szSummary;
        size_t nStart = 0;
        while (nStart < strSummary.size()) {
            size_t nEnd = strSummary.find('\n', nStart);
            if (nEnd == std::string::npos) nEnd = strSummary.size();
            std::printf("      %s\n", strSummary.substr(nStart, nEnd - nStart).c_str());
            nStart = nEnd + 1;
        }
    }
    std::printf(
        "\n"
        "--version prints the program's name and version.\n"
        "\n"
        "Exit status: 0 when everything was done, 1 when a line or a file was wrong (the rest\n"
        "is still done), 2 for a wrong command or option.\n");
}

// Output that never arrived (a full disk, a closed pipe) is a failure, not a success: the
// buffered rest is written now and any error since the start is reported.
int FinishOutput(int nStatus) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return nStatus;
    std::fprintf(stderr, "error: standard output: %s\n", std::strerror(errno));
    return nStatus == cli::EXIT_OK ? cli::EXIT_INPUT_ERROR : nStatus;
}

}  // namespace

// Into a pipe or a file the output goes in 64 KB blocks, and puzzles are read the same way: a few
// system calls per thousand lines. A terminal keeps stdio's line buffering, so each line shows
// at once.
void UseLargeBuffers() {
    // glibc takes the size only together with a buffer of the caller's.
    static char s_aOut[64 * 1024], s_aIn[64 * 1024];
    if (!isatty(STDOUT_FILENO)) std::setvbuf(stdout, s_aOut, _IOFBF, sizeof s_aOut);
    if (!isatty(STDIN_FILENO)) std::setvbuf(stdin, s_aIn, _IOFBF, sizeof s_aIn);
}

int main(int argc, char** argv) {
    UseLargeBuffers();
    std::vector<cli::Command> commands = AllCommands();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return cli::UsageError("no command given");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(commands);
        return cli::EXIT_OK;
    }
    if (args[0] == "--version") {
        std::printf("numora-cli %s\n", NUMORA_VERSION);
        return FinishOutput(cli::EXIT_OK);
    }
    for (const cli::Command& command : commands) {
        if (args[0] != command.szName) continue;
        std::vector<std::string> rest(args.begin() + 1, args.end());
        for (const std::string& strArg : rest) {
            if (strArg == "--help" || strArg == "-h") {
                std::printf("Usage: numora-cli %s %s\n%s", command.szName, command.szUsage,
                            command.szSummary);
                return cli::EXIT_OK;
            }
        }
        return FinishOutput(command.pRun(rest));
    }
    if (args[0].size() > 1 && args[0][0] == '-') return cli::UsageError("unknown option '" + args[0] + "'");
    return cli::UsageError("unknown command '" + args[0] + "'");
}
