#include "cli/puzzle_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

namespace cli {
namespace {

bool ReadStream(std::istream& in, const std::string& strName,
                const std::function<void(const Puzzle&)>& onPuzzle) {
    bool bOk = true;
    std::string strLine;
    Puzzle puzzle;
    puzzle.strSource = strName;
    int nLine = 0;
    while (std::getline(in, strLine)) {
        ++nLine;
        if (IsSkippedLine(strLine)) continue;
        int nFound = ParsePuzzleLine(strLine, puzzle.aCells);
        if (nFound != 81) {
            std::fprintf(stderr, "error: %s:%d: expected 81 cells, found %d\n", strName.c_str(),
                         nLine, nFound);
            bOk = false;
            continue;
        }
        puzzle.nLine = nLine;
        onPuzzle(puzzle);
    }
    if (in.bad()) {
        std::fprintf(stderr, "error: %s: %s\n", strName.c_str(), std::strerror(errno));
        bOk = false;
    }
    return bOk;
}

}  // namespace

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

bool ForEachPuzzle(const std::vector<std::string>& files,
                   const std::function<void(const Puzzle&)>& onPuzzle) {
    if (files.empty()) return ReadStream(std::cin, "-", onPuzzle);
    bool bOk = true;
    for (const std::string& strFile : files) {
        if (strFile == "-") {
            bOk = ReadStream(std::cin, "-", onPuzzle) && bOk;
            continue;
        }
        std::ifstream in(strFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "error: %s: %s\n", strFile.c_str(), std::strerror(errno));
            bOk = false;
            continue;
        }
        bOk = ReadStream(in, strFile, onPuzzle) && bOk;
    }
    return bOk;
}

std::string FormatCells(const int aCells[81]) {
    std::string str(81, '.');
    for (int i = 0; i < 81; ++i)
        if (aCells[i] >= 1 && aCells[i] <= 9) str[i] = static_cast<char>('0' + aCells[i]);
    return str;
}

}  // namespace cli
