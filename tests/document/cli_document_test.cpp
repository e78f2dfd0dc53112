// numora-cli's document commands, run as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/document/doc_test_support.h"
#include "tests/support/cli_run.h"

namespace {

using namespace doc_testing;
using test_support::CliResult;
using test_support::ReadFile;
using test_support::RunCli;
namespace fs = std::filesystem;

class CliDocumentTest : public ::testing::Test {
protected:
    // The scratch folder becomes the current one, so plain names such as game.sud mean the same
    // file to the test and to the command.
    CTempDir dir{MAKE_CURRENT};
};

TEST_F(CliDocumentTest, PropertiesPrintsFourLinesPerPuzzle) {
    // EASY has 30 givens and the second puzzle one fewer, hence 30 and 29 below. The comment line
    // between them produces no output.
    CliResult run = RunCli({"properties"}, EASY + "\n# comment\n" + TWO_SOLUTIONS + "\n");
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_EQ(run.strOut,
              "Properties:   \n 30 visible cells\n 1 unique solution\n Rating: 1 \n\n"
              "Properties:   \n 29 visible cells\n 2 unique solution(s)\n (Rating: not aplicative)\n\n");
}

TEST_F(CliDocumentTest, ToSudThenInfo) {
    CliResult made = RunCli({"to-sud", "game.sud"}, EASY + "\n");
    ASSERT_EQ(made.nStatus, 0) << made.strErr;
    EXPECT_EQ(made.strOut, "");
    EXPECT_EQ(fs::file_size("game.sud"), 1470u);

    WriteBytes("empty.sud", {});
    WriteBytes("bad.sud", {11, 0, 0});
    // A bad file does not stop the others: the good one is still printed, each failure gets its
    // own error line in argument order, and the status is 1.
    CliResult info = RunCli({"info", "game.sud", "bad.sud", "missing.sud", "empty.sud"});
    EXPECT_EQ(info.nStatus, 1);
    std::string strGivens;
    // The expected line has one character per cell: the first row, 530070000, becomes "GG..G....".
    for (char ch : EASY) strGivens += ch == '0' ? '.' : 'G';
    std::string strBoard;
    for (int r = 0; r < 9; ++r) {
        // Row r starts at r * 9. Row 1, 600195000, is expected as "6..195...".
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
    // The first row is replaced by a decorated one. Without spaces and bars it is "53..7....", the
    // same nine cells, and the remaining 72 follow with zeros for empty cells. Both notations must
    // come out as dots.
    CliResult run = RunCli({"import"}, "5 3 . | . 7 . | . . .\n" + EASY.substr(9) + "\n");
    EXPECT_EQ(run.nStatus, 0);
    std::string strDotted = EASY;
    for (char& ch : strDotted)
        if (ch == '0') ch = '.';
    EXPECT_EQ(run.strOut, strDotted + "\n");

    // One character short leaves 80 cells, which is not a grid.
    CliResult bad = RunCli({"import"}, EASY.substr(1));
    EXPECT_EQ(bad.nStatus, 1);
    EXPECT_EQ(bad.strOut, "");
    EXPECT_EQ(bad.strErr, "Invalid or unknown format\n");

    // One byte over the limit, tried as a file and then on standard input, since both ways in have
    // to enforce it.
    WriteBytes("big.txt", std::vector<uint8_t>(IMPORT_FILE_LIMIT + 1, ' '));
    CliResult big = RunCli({"import", "big.txt"});
    EXPECT_EQ(big.nStatus, 1);
    // Position 0 means the message starts with this prefix; the reason after it is left open.
    EXPECT_EQ(big.strErr.rfind("error: big.txt: ", 0), 0u);
    CliResult bigInput = RunCli({"import"}, std::string(IMPORT_FILE_LIMIT + 1, ' '));
    EXPECT_EQ(bigInput.nStatus, 1);

    WriteBytes("grid.txt", std::vector<uint8_t>(EASY.begin(), EASY.end()));
    EXPECT_EQ(RunCli({"import", "grid.txt"}).strOut, strDotted + "\n");
}

TEST_F(CliDocumentTest, ExportHtmlWritesThePage) {
    CliResult run =
        RunCli({"export-html", "--site", "https://puzzles.example.net:8443/"}, EASY + "\n");
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(run.strOut, "");
    // The whole page is compared with a stored one, so any change to the generated HTML needs that
    // file updated too.
    EXPECT_EQ(ReadFile("sudokufile.html"), ReadFile(fs::path(DOC_TEST_DATA) / "easy.html"));

    // Removes the page of the run above; otherwise the checks that a refused run writes nothing
    // would find the old file.
    fs::remove("sudokufile.html");
    // Refused for a wrong scheme, a missing scheme and a path after the host. A lone slash after
    // the port was accepted above. The status is 2 here, against 1 for bad input data.
    for (const char* szSite : {"ftp://x.example.com", "www.example.com", "http://a.example.com/p"}) {
        SCOPED_TRACE(szSite);
        CliResult refused = RunCli({"export-html", "--site", szSite}, EASY + "\n");
        EXPECT_EQ(refused.nStatus, 2);
        EXPECT_FALSE(fs::exists("sudokufile.html"));
    }
    CliResult plain = RunCli({"export-html"}, EASY + "\n");
    EXPECT_EQ(plain.nStatus, 0);
    EXPECT_NE(ReadFile("sudokufile.html").find("<A href=\"http://www.example.com/\">"),
              std::string::npos);
}

}  // namespace
