// Writes the fuzzers' seed corpus: make_seed_corpus DIR fills DIR/sud, DIR/import, DIR/reader and
// DIR/position.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/reliability/sud_samples.h"

namespace {

// The 81 cells run row by row, so row r, column c sits at r * 9 + c: row 1 starts at index 9 with
// '6'. A '.' is an empty cell. Nearly every text seed below is derived from this one string.
constexpr char PUZZLE[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// Binary mode and an explicit size keep line ends and nul bytes exactly as the seeds spell them.
// An unopened or failed stream converts to false.
bool Write(const std::filesystem::path& path, const std::string& strBytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    return static_cast<bool>(out);
}

// Draws the puzzle in a box frame with cEmpty for each empty cell. The frame uses only '+', '-',
// '|', spaces and line ends, none of which count as cells, so the text still reduces to 81.
std::string Grid(char cEmpty) {
    std::string strGrid;
    for (int r = 0; r < 9; ++r) {
        if (r % 3 == 0) strGrid += "+-------+-------+-------+\n";
        for (int c = 0; c < 9; ++c) {
            if (c % 3 == 0) strGrid += "| ";
            char ch = PUZZLE[r * 9 + c];
            strGrid += ch == '.' ? cEmpty : ch;
            strGrid += ' ';
        }
        strGrid += "|\n";
    }
    return strGrid + "+-------+-------+-------+\n";
}

// The puzzle as a candidate grid: givens alone, every empty cell a few digits (not the true
// candidates: the readers take any).
std::string CandidateGrid(const char* szEol) {
    std::string strGrid;
    for (int r = 0; r < 9; ++r) {
        // The separators take szEol too, so a CRLF grid has no bare line feeds.
        if (r == 3 || r == 6)
            strGrid += "--------------+---------------+--------------" + std::string(szEol);
        for (int c = 0; c < 9; ++c) {
            if (c == 3 || c == 6) strGrid += "| ";
            char ch = PUZZLE[r * 9 + c];
            // An empty cell gets two to four digits, so it never looks like a given, which is one
            // digit. In row 0, column 2 gives 2 + 2 = 4 digits, "1234", and column 3 gives 2 + 0,
            // "12".
            strGrid +=
                ch == '.' ? std::string("1234").substr(0, 2 + (r + c) % 3) : std::string(1, ch);
            strGrid += "  ";
        }
        strGrid += szEol;
    }
    return strGrid;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seed_corpus DIR\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    // The directories must exist before the first Write, because opening an ofstream does not
    // create them. Ones already present are kept.
    for (const char* szSub : {"sud", "import", "reader", "position"})
        std::filesystem::create_directories(root / szSub);
    bool bOk = true;
    auto bytesOf = [](const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    // Write stands before && bOk, so one failed file does not keep the later ones from being
    // written, yet the failure is remembered.
    for (const CSudSample& sample : ValidSudSamples())
        bOk = Write(root / "sud" / ("valid-" + sample.strName), bytesOf(sample.bytes)) && bOk;
    for (const CSudSample& sample : RejectedSudSamples())
        bOk = Write(root / "sud" / ("bad-" + sample.strName), bytesOf(sample.bytes)) && bOk;

    const std::string strLine = PUZZLE;
    // The counts fall on both sides of the 81 that Import needs: 80 in too-few, 82 in too-many. In
    // with-text the heading's 1, 7 and 3 count as cells as well, which makes 84.
    const std::vector<std::pair<std::string, std::string>> imports = {
        {"line-dots", strLine},
        {"line-zeros", [&strLine] { std::string s = strLine; for (char& ch : s) if (ch == '.') ch = '0'; return s + "\n"; }()},
        {"grid-x", Grid('x')},
        {"grid-question", Grid('?')},
        {"grid-X-crlf", Grid('X') + "\r\n"},
        {"too-few", strLine.substr(0, 80)},
        {"too-many", strLine + "1"},
        {"with-text", "Puzzle 17, rating 3:\n" + strLine + "\n-- end --\n"},
        {"empty", ""},
    };
    for (const auto& [strName, strText] : imports) bOk = Write(root / "import" / strName, strText) && bOk;

    // These seeds are judged line by line: wrong-lines holds 80, 82 and then 81 cells, and no line
    // of the grid reaches 81. The nul-bytes literal is split because "\03" would be one octal
    // escape, and its length of 5 carries the text past the nul.
    const std::vector<std::pair<std::string, std::string>> readers = {
        {"one", strLine + "\n"},
        {"no-final-newline", strLine},
        {"comments-and-blanks", "# puzzles\n\n   \t\n" + strLine + "\n  # indented comment\n" + strLine + "\r\n"},
        {"wrong-lines", strLine.substr(0, 80) + "\n" + strLine + "9\n" + strLine + "\n"},
        {"grid", Grid('.')},
        {"long-line", std::string(5000, '1') + "\n"},
        {"nul-bytes", std::string("12\0" "3\n", 5) + strLine + "\n"},
    };
    for (const auto& [strName, strText] : readers) bOk = Write(root / "reader" / strName, strText) && bOk;

    // Nine characters per cell, 729 in all. A given stands at its own digit's place among dots, so
    // '5' becomes "....5....".
    std::string strLine729;
    for (char ch : strLine)
        strLine729 += ch == '.' ? std::string("12..5.7..")
                                : std::string(ch - '1', '.') + ch + std::string('9' - ch, '.');
    // Rows are cut into threes, the first being "53.|.7.|...", with a dashed line before rows 3
    // and 6.
    std::string strSs;
    for (int r = 0; r < 9; ++r) {
        if (r == 3 || r == 6) strSs += "-----------\n";
        strSs += strLine.substr(r * 9, 3) + "|" + strLine.substr(r * 9 + 3, 3) + "|" +
                 strLine.substr(r * 9 + 6, 3) + "\n";
    }
    // The digits in the surrounding text matter: in ss-noise "10:42" and "end 2" add five cell
    // characters, so a plain reduction gives 86 cells, not 81.
    const std::vector<std::pair<std::string, std::string>> positions = {
        {"grid", CandidateGrid("\n")},
        {"grid-crlf-noise",
         "My position after 20 minutes:\r\n" + CandidateGrid("\r\n") + "Thanks!\r\n"},
        {"givens-and-grid", strLine + "\n" + CandidateGrid("\n")},
        {"line-729", strLine729 + "\n"},
        {"sdk", "#A 2024\n#D puzzle 31\n" +
                    [&strLine] {
                        std::string s;
                        for (int r = 0; r < 9; ++r) s += strLine.substr(r * 9, 9) + "\n";
                        return s;
                    }()},
        {"sdm", strLine + "\n" + strLine + "\n"},
        {"ss-noise", "saved 10:42\n" + strSs + "end 2\n"},
    };
    for (const auto& [strName, strText] : positions)
        bOk = Write(root / "position" / strName, strText) && bOk;
    // Checked only after every seed has been tried; the exit code is 1 here and 2 for wrong usage.
    if (!bOk) {
        std::fprintf(stderr, "make_seed_corpus: could not write under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
