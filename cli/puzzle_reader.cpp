#include "cli/puzzle_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cli {
namespace {

// Lines come through stdio's getline: a block read fills many lines, and the C++ streams' habit
// of flushing standard output before each read of standard input does not apply.
bool ReadStream(FILE* pIn, const std::string& strName,
                const std::function<void(const Puzzle&)>& onPuzzle) {
    bool bOk = true;
    char* pLine = nullptr;
    size_t nCapacity = 0;
    Puzzle puzzle;
    puzzle.strSource = strName;
    int nLine = 0;
    for (ssize_t nRead; (nRead = getline(&pLine, &nCapacity, pIn)) >= 0;) {
        ++nLine;
        size_t nLength = static_cast<size_t>(nRead);
        if (nLength > 0 && pLine[nLength - 1] == '\n') --nLength;
        std::string_view strLine(pLine, nLength);
        if (IsSkippedLine(strLine)) continue;
        int nFound = ParsePuzzleLine(strLine, puzzle.aCells);
        if (nFound != 81) {
            // What went before this line is printed before its message.
            std::fflush(stdout);
            std::fprintf(stderr, "error: %s:%d: expected 81 cells, found %d\n", strName.c_str(),
                         nLine, nFound);
            bOk = false;
            continue;
        }
        puzzle.nLine = nLine;
        onPuzzle(puzzle);
    }
    int nError = errno;
    std::free(pLine);
    if (std::ferror(pIn)) {
        std::fflush(stdout);
        std::fprintf(stderr, "error: %s: %s\n", strName.c_str(), std::strerror(nError));
        bOk = false;
    }
    return bOk;
}

}  // namespace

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
        int nDigit = CELL_CHARS.an[static_cast<unsigned char>(ch)];
        if (nDigit == NOT_A_CELL) continue;
        if (nFound < 81) aCells[nFound] = nDigit;
        ++nFound;
    }
    return nFound;
}

bool IsSkippedLine(std::string_view strLine) {
    size_t nFirst = strLine.find_first_not_of(" \t\r\n\f\v");
    return nFirst == std::string_view::npos || strLine[nFirst] == '#';
}

bool ForEachPuzzle(const std::vector<std::string>& files,
                   const std::function<void(const Puzzle&)>& onPuzzle) {
    if (files.empty()) return ReadStream(stdin, "-", onPuzzle);
    bool bOk = true;
    for (const std::string& strFile : files) {
        if (strFile == "-") {
            bOk = ReadStream(stdin, "-", onPuzzle) && bOk;
            std::clearerr(stdin);
            continue;
        }
        FILE* pIn = std::fopen(strFile.c_str(), "rb");
        if (pIn == nullptr) {
            std::fflush(stdout);
            std::fprintf(stderr, "error: %s: %s\n", strFile.c_str(), std::strerror(errno));
            bOk = false;
            continue;
        }
        bOk = ReadStream(pIn, strFile, onPuzzle) && bOk;
        std::fclose(pIn);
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
