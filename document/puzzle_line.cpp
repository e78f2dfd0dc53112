#include "document/puzzle_line.h"

int ParsePuzzleLine(const std::string& strLine, int aCells[81]) {
    int nFound = 0;
    for (char ch : strLine) {
        int nDigit;
        if (ch >= '1' && ch <= '9')
            nDigit = ch - '0';
        else if (ch == '.' || ch == '0' || ch == 'x' || ch == 'X' || ch == '?')
            nDigit = 0;
        else
            continue;
        if (nFound < 81) aCells[nFound] = nDigit;
        ++nFound;
    }
    return nFound;
}

bool IsSkippedLine(const std::string& strLine) {
    size_t nFirst = strLine.find_first_not_of(" \t\r\n\f\v");
    return nFirst == std::string::npos || strLine[nFirst] == '#';
}

std::string FormatCells(const int aCells[81]) {
    std::string str(81, '.');
    for (int i = 0; i < 81; ++i)
        if (aCells[i] >= 1 && aCells[i] <= 9) str[i] = static_cast<char>('0' + aCells[i]);
    return str;
}
