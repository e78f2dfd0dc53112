// The command-line puzzle reader on arbitrary bytes, against a plain line splitter: every line of
// exactly 81 cells comes out as a puzzle with its number and cells, every other line that is not
// blank or a comment is reported, and nothing else is.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/puzzle_reader.h"
#include "document/puzzle_line.h"
#include "fuzz/fuzz_check.h"

namespace {

struct Expected {
    int nLine;
    std::vector<int> cells;
};

int CellOf(char ch) {
    if (ch >= '1' && ch <= '9') return ch - '0';
    if (ch == '.' || ch == '0' || ch == 'x' || ch == 'X' || ch == '?') return 0;
    return -1;
}

// Blank, or a comment: '#' as the first character that is not white space.
bool Skipped(const std::string& strLine) {
    for (char ch : strLine) {
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n' && ch != '\f' && ch != '\v')
            return ch == '#';
    }
    return true;
}

const std::string& TempFile() {
    static const std::string strPath = [] {
        std::string strTemplate = "/tmp/numora-fuzz-reader-XXXXXX";
        int fd = mkstemp(strTemplate.data());
        Check(fd >= 0, "a temporary file can be made");
        close(fd);
        return strTemplate;
    }();
    return strPath;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string strBytes(reinterpret_cast<const char*>(pData), nSize);

    // One line on its own: the count and the first 81 cells.
    int aCells[81];
    for (int& n : aCells) n = -7;
    const int nFound = ParsePuzzleLine(strBytes, aCells);
    int nCount = 0;
    for (char ch : strBytes) {
        int nCell = CellOf(ch);
        if (nCell < 0) continue;
        if (nCount < 81) Check(aCells[nCount] == nCell, "a cell is read as written");
        ++nCount;
    }
    Check(nFound == nCount, "the line's cells are counted");
    for (int i = nCount; i < 81; ++i) Check(aCells[i] == -7, "nothing beyond the cells is written");
    Check(FormatCells(aCells).size() == 81 || nCount < 81, "a puzzle formats to 81 cells");

    // The same bytes as a file of lines.
    std::vector<Expected> expected;
    bool bExpectOk = true;
    size_t nStart = 0;
    int nLine = 0;
    while (nStart < strBytes.size()) {
        size_t nEnd = strBytes.find('\n', nStart);
        if (nEnd == std::string::npos) nEnd = strBytes.size();
        const std::string strLine = strBytes.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        ++nLine;
        if (Skipped(strLine)) continue;
        std::vector<int> cells;
        for (char ch : strLine)
            if (CellOf(ch) >= 0) cells.push_back(CellOf(ch));
        if (cells.size() != 81) {
            bExpectOk = false;
            continue;
        }
        expected.push_back({nLine, cells});
    }

    FILE* pFile = std::fopen(TempFile().c_str(), "wb");
    Check(pFile != nullptr, "the temporary file opens");
    Check(std::fwrite(strBytes.data(), 1, strBytes.size(), pFile) == strBytes.size(),
          "the bytes are written");
    std::fclose(pFile);

    std::vector<Expected> got;
    const bool bOk = cli::ForEachPuzzle({TempFile()}, [&got](const cli::Puzzle& puzzle) {
        Check(puzzle.strSource == TempFile(), "a puzzle names its file");
        got.push_back({puzzle.nLine, std::vector<int>(puzzle.aCells, puzzle.aCells + 81)});
    });
    Check(bOk == bExpectOk, "a wrong line is reported, and only then");
    Check(got.size() == expected.size(), "every puzzle line is read once");
    for (size_t i = 0; i < got.size(); ++i) {
        Check(got[i].nLine == expected[i].nLine, "a puzzle keeps its line number");
        Check(got[i].cells == expected[i].cells, "a puzzle keeps its cells");
    }
    return 0;
}
