// Puzzles as lines of text: one puzzle per line, as the command line reads them and the puzzle
// sheets take them from a file.
#pragma once

#include <string>
#include <string_view>

// Collects the cells of one line: '1'..'9' are givens, '.', '0', 'x', 'X' and '?' are empty,
// anything else is ignored. Returns how many cells the line gives (only the first 81 are kept).
int ParsePuzzleLine(std::string_view strLine, int aCells[81]);

// True for a line that carries no puzzle: blank, or a comment starting with '#'.
bool IsSkippedLine(std::string_view strLine);

// The 81 cells as one line, '.' for empty.
std::string FormatCells(const int aCells[81]);
