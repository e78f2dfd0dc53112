// Reading puzzles for the command line: one puzzle per line (document/puzzle_line.h), from files
// or standard input.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document/position_text.h"
#include "document/puzzle_line.h"

namespace cli {

struct Puzzle {
    std::string strSource;  // the file name, "-" for standard input
    int nLine = 0;          // 1-based line number
    int aCells[81] = {};    // 1..9 givens, 0 empty
};

// Calls onPuzzle for every puzzle of the files, in input order (standard input when the list is
// empty or names "-"). A wrong line or an unreadable file is reported on standard error and the
// rest is still read. Returns false when anything was reported.
bool ForEachPuzzle(const std::vector<std::string>& files,
                   const std::function<void(const Puzzle&)>& onPuzzle);

struct PositionInput {
    std::string strSource;  // the file name, "-" for standard input
    int nLine = 0;          // 1-based line where the position starts
    CPositionText position;
};

// Calls onPosition for every position of the files (document/position_text.h: puzzle lines, 729
// lines and grids over several lines), in input order, standard input as for ForEachPuzzle. A
// refused position, lines that hold none and unreadable files are reported on standard error and
// the rest is still read. Returns false when anything was reported.
bool ForEachPosition(const std::vector<std::string>& files,
                     const std::function<void(const PositionInput&)>& onPosition);

}  // namespace cli
