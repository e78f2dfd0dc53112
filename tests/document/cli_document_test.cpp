// numora-cli's document commands, run as a user runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/document/doc_test_support.h"

namespace {

using namespace doc_testing;
namespace fs = std::filesystem;

struct CliRun {
    int nExit;
    std::string strOut;
    std::string strErr;
};

std::string Text(const fs::path& path) {
    std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Runs numora-cli in the current directory with the given arguments and standard input.
CliRun RunCli(const std::string& strArgs, const std::string& strInput) {
    WriteBytes("stdin.txt", std::vector<uint8_t>(strInput.begin(), strInput.end()));
    std::string strCommand = std::string("'") + NUMORA_CLI + "' " + strArgs +
                             " <stdin.txt >stdout.txt 2>stderr.txt";
    int nStatus = std::system(strCommand.c_str());
    CliRun run{WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1, Text("stdout.txt"), Text("stderr.txt")};
    fs::remove("stdin.txt");
    fs::remove("stdout.txt");
    fs::remove("stderr.txt");
    return run;
}

class CliDocumentTest : public ::testing::Test {
protected:
    CTempDir dir{MAKE_CURRENT};
};

TEST_F(CliDocumentTest, PropertiesPrintsFourLinesPerPuzzle) {
    CliRun run = RunCli("properties", EASY + "\n# comment\n" + TWO_SOLUTIONS + "\n");
    EXPECT_EQ(run.nExit, 0);
    EXPECT_EQ(run.strOut,
              "Properties:   \n 30 visible cells\n 1 unique solution\n Rating: 1 \n\n"
              "Properties:   \n 29 visible cells\n 2 unique solution(s)\n (Rating: not aplicative)\n\n");
}

TEST_F(CliDocumentTest, ToSudThenInfo) {
    CliRun made = RunCli("to-sud game.sud", EASY + "\n");
    ASSERT_EQ(made.nExit, 0) << made.strErr;
    EXPECT_EQ(made.strOut, "");
    EXPECT_EQ(fs::file_size("game.sud"), 1470u);

    WriteBytes("empty.sud", {});
    WriteBytes("bad.sud", {11, 0, 0});
    CliRun info = RunCli("info game.sud bad.sud missing.sud empty.sud", "");
    EXPECT_EQ(info.nExit, 1);
    std::string strGivens;
    for (char ch : EASY) strGivens += ch == '0' ? '.' : 'G';
    std::string strBoard;
    for (int r = 0; r < 9; ++r) {
        std::string strRow = EASY.substr(r * 9, 9);
        for (char& ch : strRow)
            if (ch == '0') ch = '.';
        strBoard += strRow + "\n";
    }
    EXPECT_EQ(info.strOut,
              "Properties:   \n 30 visible cells\n 1 unique solution\n Rating: 1 \nhistory 0 0\n" +
                  strBoard + "givens " + strGivens + "\n\n");
    EXPECT_EQ(info.strErr,
              "error: bad.sud: Unexpected file format.\n"
              "error: missing.sud: No such file or directory\n"
              "error: empty.sud: Unexpected file format.\n");
}

TEST_F(CliDocumentTest, ImportReducesTextOrRefusesIt) {
    CliRun run = RunCli("import", "5 3 . | . 7 . | . . .\n" + EASY.substr(9) + "\n");
    EXPECT_EQ(run.nExit, 0);
    std::string strDotted = EASY;
    for (char& ch : strDotted)
        if (ch == '0') ch = '.';
    EXPECT_EQ(run.strOut, strDotted + "\n");

    CliRun bad = RunCli("import", EASY.substr(1));
    EXPECT_EQ(bad.nExit, 1);
    EXPECT_EQ(bad.strOut, "");
    EXPECT_EQ(bad.strErr, "Invalid or unknown format\n");

    WriteBytes("big.txt", std::vector<uint8_t>(IMPORT_FILE_LIMIT + 1, ' '));
    CliRun big = RunCli("import big.txt", "");
    EXPECT_EQ(big.nExit, 1);
    EXPECT_EQ(big.strErr.rfind("error: big.txt: ", 0), 0u);
    CliRun bigInput = RunCli("import", std::string(IMPORT_FILE_LIMIT + 1, ' '));
    EXPECT_EQ(bigInput.nExit, 1);

    WriteBytes("grid.txt", std::vector<uint8_t>(EASY.begin(), EASY.end()));
    EXPECT_EQ(RunCli("import grid.txt", "").strOut, strDotted + "\n");
}

TEST_F(CliDocumentTest, ExportHtmlWritesThePage) {
    CliRun run = RunCli("export-html --site https://puzzles.example.net:8443/", EASY + "\n");
    EXPECT_EQ(run.nExit, 0) << run.strErr;
    EXPECT_EQ(run.strOut, "");
    EXPECT_EQ(Text("sudokufile.html"), Text(fs::path(DOC_TEST_DATA) / "easy.html"));

    fs::remove("sudokufile.html");
    for (const char* szSite : {"ftp://x.example.com", "www.example.com", "http://a.example.com/p"}) {
        SCOPED_TRACE(szSite);
        CliRun refused = RunCli(std::string("export-html --site ") + szSite, EASY + "\n");
        EXPECT_EQ(refused.nExit, 2);
        EXPECT_FALSE(fs::exists("sudokufile.html"));
    }
    CliRun plain = RunCli("export-html", EASY + "\n");
    EXPECT_EQ(plain.nExit, 0);
    EXPECT_NE(Text("sudokufile.html").find("<A href=\"http://www.example.com/\">"), std::string::npos);
}

}  // namespace
