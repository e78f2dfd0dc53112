// Writes the fuzzers' seed corpus: make_seed_corpus DIR fills DIR/sud, DIR/import and DIR/reader.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/reliability/sud_samples.h"

namespace {

constexpr char PUZZLE[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

bool Write(const std::filesystem::path& path, const std::string& strBytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    return static_cast<bool>(out);
}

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seed_corpus DIR\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const char* szSub : {"sud", "import", "reader"}) std::filesystem::create_directories(root / szSub);
    bool bOk = true;
    auto bytesOf = [](const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    for (const CSudSample& sample : ValidSudSamples())
        bOk = Write(root / "sud" / ("valid-" + sample.strName), bytesOf(sample.bytes)) && bOk;
    for (const CSudSample& sample : RejectedSudSamples())
        bOk = Write(root / "sud" / ("bad-" + sample.strName), bytesOf(sample.bytes)) && bOk;

    const std::string strLine = PUZZLE;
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
    if (!bOk) {
        std::fprintf(stderr, "make_seed_corpus: could not write under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
