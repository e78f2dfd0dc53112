// Reading puzzles for the command line: one puzzle per line, from files or standard input.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Puzzle {
    std::string strSource;  // the file name, "-" for standard input
    int nLine = 0;          // 1-based line number
    int aCells[81] = {};    // 1..9 givens, 0 empty
};

// Collects the cells of one line: '1'..'9' are givens, '.', '0', 'x', 'X' and '?' are empty,
// anything else is ignored. Returns how many cells the line gives (only the first 81 are kept).
int ParsePuzzleLine(std::string_view strLine, int aCells[81]);

// True for a line that carries no puzzle: blank, or a comment starting with '#'.
bool IsSkippedLine(std::string_view strLine);

// Calls onPuzzle for every puzzle of the files, in input order (standard input when the list is
// empty or names "-"). A wrong line or an unreadable file is reported on standard error and the
// rest is still read. Returns false when anything was reported.
bool ForEachPuzzle(const std::vector<std::string>& files,
                   const std::function<void(const Puzzle&)>& onPuzzle);

// The 81 cells as one line, '.' for empty.
std::string FormatCells(const int aCells[81]);

}  // namespace cli
