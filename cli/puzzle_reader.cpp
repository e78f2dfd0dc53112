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

// A whole stream: a grid may span lines, so the reader looks ahead.
bool ReadWholeStream(FILE* pIn, const std::string& strName, std::string& strText) {
    char aBuffer[64 * 1024];
    size_t nRead;
    while ((nRead = std::fread(aBuffer, 1, sizeof aBuffer, pIn)) > 0)
        strText.append(aBuffer, nRead);
    if (!std::ferror(pIn)) return true;
    std::fflush(stdout);
    std::fprintf(stderr, "error: %s: %s\n", strName.c_str(), std::strerror(errno));
    return false;
}

bool ReadPositions(FILE* pIn, const std::string& strName,
                   const std::function<void(const PositionInput&)>& onPosition) {
    std::string strText;
    bool bOk = ReadWholeStream(pIn, strName, strText);
    const std::vector<std::string_view> lines = SplitLines(strText);
    PositionInput input;
    input.strSource = strName;
    for (size_t nLine = 0;;) {
        std::string strWhy;
        size_t nStart = nLine;
        EReadResult eResult = ReadNextPosition(lines, nLine, input.position, strWhy);
        // Where the position (or what is wrong) starts: past the skipped lines.
        while (nStart < lines.size() && IsSkippedLine(lines[nStart])) ++nStart;
        if (eResult == EReadResult::Unknown && strWhy.empty()) break;
        if (eResult != EReadResult::Read) {
            std::fflush(stdout);
            std::fprintf(stderr, "error: %s:%zu: %s\n", strName.c_str(), nStart + 1,
                         strWhy.c_str());
            bOk = false;
            continue;
        }
        input.nLine = static_cast<int>(nStart + 1);
        onPosition(input);
    }
    return bOk;
}

}  // namespace

namespace {

// Every file named, "-" for standard input (also when none is named); a file that cannot be
// opened is reported and the others are still read.
bool ForEachFile(const std::vector<std::string>& files,
                 const std::function<bool(FILE*, const std::string&)>& read) {
    if (files.empty()) return read(stdin, "-");
    bool bOk = true;
    for (const std::string& strFile : files) {
        if (strFile == "-") {
            bOk = read(stdin, "-") && bOk;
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
        bOk = read(pIn, strFile) && bOk;
        std::fclose(pIn);
    }
    return bOk;
}

}  // namespace

bool ForEachPosition(const std::vector<std::string>& files,
                     const std::function<void(const PositionInput&)>& onPosition) {
    return ForEachFile(files, [&](FILE* pIn, const std::string& strName) {
        return ReadPositions(pIn, strName, onPosition);
    });
}

bool ForEachPuzzle(const std::vector<std::string>& files,
                   const std::function<void(const Puzzle&)>& onPuzzle) {
    return ForEachFile(files, [&](FILE* pIn, const std::string& strName) {
        return ReadStream(pIn, strName, onPuzzle);
    });
}

}  // namespace cli
