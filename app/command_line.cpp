#include "app/command_line.h"

#include <cstdlib>

#include "numora_version.h"

namespace {

CCommandLine Failure(const std::string& strWhat) {
    CCommandLine line;
    line.eAction = CCommandLine::Action::Error;
    line.strError = "numora: " + strWhat + "\nTry 'numora --help' for the options.";
    return line;
}

// A whole number nMin..nMax, or false.
bool ParseNumber(const std::string& strText, int nMin, int nMax, int& nValue) {
    if (strText.empty() || strText.size() > 6 || strText.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int n = std::atoi(strText.c_str());
    if (n < nMin || n > nMax) return false;
    nValue = n;
    return true;
}

bool IsSheetOption(const std::string& strArg) {
    return strArg == "--count" || strArg == "--rating" || strArg == "--symmetric" ||
           strArg == "--per-page" || strArg == "--from" || strArg == "--pdf";
}

}  // namespace

CCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CCommandLine line;
    std::vector<std::string> files;
    bool bOptionsEnded = false;
    bool bSheetOptions = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& strArg = args[i];
        if (bOptionsEnded || strArg.empty() || strArg[0] != '-' || strArg == "-") {
            files.push_back(strArg);
        } else if (strArg == "--") {
            bOptionsEnded = true;
        } else if (strArg == "--help" || strArg == "-h") {
            line.eAction = CCommandLine::Action::Help;
            return line;
        } else if (strArg == "--version") {
            line.eAction = CCommandLine::Action::Version;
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
        } else if (strArg == "--print-puzzles") {
            line.eAction = CCommandLine::Action::PrintPuzzles;
        } else if (IsSheetOption(strArg)) {
            bSheetOptions = true;
            if (strArg == "--symmetric") {
                line.bSheetSymmetric = true;
                continue;
            }
            if (i + 1 >= args.size()) return Failure(strArg + " needs a value");
            const std::string& strValue = args[++i];
            if (strArg == "--count" && !ParseNumber(strValue, 1, 120, line.nSheetCount))
                return Failure("--count takes a number from 1 to 120");
            if (strArg == "--rating") {
                if (strValue == "6+")
                    line.nSheetRating = 7;
                else if (!ParseNumber(strValue, 1, 7, line.nSheetRating))
                    return Failure("--rating takes 1 to 6, or 6+");
            }
            if (strArg == "--per-page") {
                int n = 0;
                if (!ParseNumber(strValue, 1, 6, n) || n == 3 || n == 5)
                    return Failure("--per-page takes 1, 2, 4 or 6");
                line.nSheetPerPage = n;
            }
            if (strArg == "--from") line.strSheetText = strValue;
            if (strArg == "--pdf") line.strOutput = strValue;
        } else {
            return Failure("unknown option '" + strArg + "'");
        }
    }
    if (bSheetOptions && line.eAction != CCommandLine::Action::PrintPuzzles)
        return Failure("--count, --rating, --symmetric, --per-page, --from and --pdf go with "
                       "--print-puzzles");
    if (line.eAction == CCommandLine::Action::PrintPuzzles && !files.empty())
        return Failure("--print-puzzles opens no game file");
    if (files.size() > 1) return Failure("only one game file can be opened at a time");
    if (!files.empty()) line.strFile = files.front();
    return line;
}

std::string UsageText() {
    return "Usage: numora [FILE.sud]\n"
           "       numora --print FILE.sud\n"
           "       numora --print-to-pdf FILE.sud OUT.pdf\n"
           "       numora --print-puzzles [--count N] [--rating R] [--symmetric]\n"
           "                              [--per-page P] [--from PUZZLES.txt] [--pdf OUT.pdf]\n"
           "\n"
           "The Sudoku Numora: a Sudoku game and puzzle workshop.\n"
           "\n"
           "  FILE.sud                      open this game at start-up\n"
           "  --open-in-running FILE.sud    hand the game to the program that already runs,\n"
           "                                or start with it when none runs\n"
           "  --print FILE.sud              print the game's page through the print dialog\n"
           "  --print-to-pdf FILE.sud OUT   write the game's printed page to a PDF file\n"
           "  --print-puzzles               print a sheet of new puzzles, the solutions on the\n"
           "                                last pages: --count N of them (1 to 120, default 6)\n"
           "                                rated --rating R (1 to 6 or 6+, default 3), with\n"
           "                                --symmetric givens, --per-page 1, 2, 4 or 6\n"
           "                                (default 4); --from PUZZLES.txt prints the puzzles\n"
           "                                of a text file, one per line, instead; --pdf OUT.pdf\n"
           "                                writes a PDF file instead of printing\n"
           "  -h, --help                    show this help\n"
           "  --version                     show the program's name and version\n";
}

std::string VersionText() { return std::string("numora ") + NUMORA_VERSION + "\n"; }
