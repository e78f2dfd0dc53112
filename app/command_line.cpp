#include "app/command_line.h"

namespace {

CCommandLine Failure(const std::string& strWhat) {
    CCommandLine line;
    line.eAction = CCommandLine::Action::Error;
    line.strError = "numora: " + strWhat + "\nTry 'numora --help' for the options.";
    return line;
}

}  // namespace

CCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CCommandLine line;
    std::vector<std::string> files;
    bool bOptionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& strArg = args[i];
        if (bOptionsEnded || strArg.empty() || strArg[0] != '-' || strArg == "-") {
            files.push_back(strArg);
        } else if (strArg == "--") {
            bOptionsEnded = true;
        } else if (strArg == "--help" || strArg == "-h") {
            line.eAction = CCommandLine::Action::Help;
            return line;
        } else if (strArg == "--open-in-running") {
            // The desktop's %f may expand to nothing: the file is optional.
            line.bHandOver = true;
        } else if (strArg == "--print") {
            if (i + 1 >= args.size()) return Failure("--print needs the game file to print");
            line.eAction = CCommandLine::Action::Print;
            files.push_back(args[++i]);
        } else if (strArg == "--print-to-pdf") {
            if (i + 2 >= args.size())
                return Failure("--print-to-pdf needs the game file and the PDF file to write");
            line.eAction = CCommandLine::Action::PrintToPdf;
            files.push_back(args[++i]);
            line.strOutput = args[++i];
        } else {
            return Failure("unknown option '" + strArg + "'");
        }
    }
    if (files.size() > 1) return Failure("only one game file can be opened at a time");
    if (!files.empty()) line.strFile = files.front();
    return line;
}

std::string UsageText() {
    return "Usage: numora [FILE.sud]\n"
           "       numora --print FILE.sud\n"
           "       numora --print-to-pdf FILE.sud OUT.pdf\n"
           "\n"
           "The Sudoku Numora: a Sudoku game and puzzle workshop.\n"
           "\n"
           "  FILE.sud                      open this game at start-up\n"
           "  --open-in-running FILE.sud    hand the game to the program that already runs,\n"
           "                                or start with it when none runs\n"
           "  --print FILE.sud              print the game's page through the print dialog\n"
           "  --print-to-pdf FILE.sud OUT   write the game's printed page to a PDF file\n"
           "  -h, --help                    show this help\n";
}
