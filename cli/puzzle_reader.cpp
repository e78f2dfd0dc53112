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

}  // namespace cli
