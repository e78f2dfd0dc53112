// The program's command line: a game file to open, or one of the print actions.
#pragma once

#include <string>
#include <vector>

struct CCommandLine {
    enum class Action { Run, Help, Version, Print, PrintToPdf, PrintPuzzles, Error };
    Action eAction = Action::Run;
    std::string strFile;    // the game to open (Run, Print, PrintToPdf); may be empty for Run
    std::string strOutput;  // the PDF to write
    std::string strError;   // what was wrong (Error)
    // Started by the desktop (--open-in-running): the file goes to the program that already
    // runs, if one does.
    bool bHandOver = false;
    // --print-puzzles: how many new puzzles of which rating (7 = "6+"), symmetric or not, how
    // many to a page, or the puzzles of a text file instead; strOutput, when set, is the PDF.
    int nSheetCount = 6;
    int nSheetRating = 3;
    bool bSheetSymmetric = false;
    int nSheetPerPage = 4;
    std::string strSheetText;
};

// Parses the arguments after the program name.
CCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string UsageText();

// The line --version prints: the name and the version.
std::string VersionText();
