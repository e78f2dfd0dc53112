/*
 * Reads cells out of a line of text through a lookup table built at compile time, and writes cells
 * back as text.
 */
#include "document/puzzle_line.h"

namespace {

// What each byte of a puzzle line stands for: a cell's value, or not a cell.
constexpr signed char NOT_A_CELL = -1;
struct CCellChars {
    signed char an[256];
    constexpr CCellChars() : an{} {
        for (signed char& n : an) n = NOT_A_CELL;
        for (char ch = '1'; ch <= '9'; ++ch)
            an[static_cast<unsigned char>(ch)] = static_cast<signed char>(ch - '0');
        for (char ch : {'.', '0', 'x', 'X', '?'}) an[static_cast<unsigned char>(ch)] = 0;
    }
};
constexpr CCellChars CELL_CHARS{};

}  // namespace

int ParsePuzzleLine(std::string_view strLine, int aCells[81]) {
    int nFound = 0;
    for (char ch : strLine) {
        // Where char is signed, a byte above 127 would be a negative index without the cast.
        int nDigit = CELL_CHARS.an[static_cast<unsigned char>(ch)];
        if (nDigit == NOT_A_CELL) continue;
        // Counting goes on past 81 so that the caller can tell a line is too long; after a short
        // line the remaining entries of aCells keep their old values.
        if (nFound < 81) aCells[nFound] = nDigit;
        ++nFound;
    }
    return nFound;
}

bool IsSkippedLine(std::string_view strLine) {
    size_t nFirst = strLine.find_first_not_of(" \t\r\n\f\v");
    return nFirst == std::string_view::npos || strLine[nFirst] == '#';
}

std::string FormatCells(const int aCells[81]) {
    std::string str(81, '.');
    for (int i = 0; i < 81; ++i)
        if (aCells[i] >= 1 && aCells[i] <= 9) str[i] = static_cast<char>('0' + aCells[i]);
    return str;
}
