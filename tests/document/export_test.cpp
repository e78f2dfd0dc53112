// Export Html, the online-solver link and the web site setting.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/doc_sudoku.h"
#include "platform/fakes/failing_files.h"
#include "platform/fakes/recording_services.h"
#include "tests/document/doc_test_support.h"

namespace {

using namespace doc_testing;
namespace fs = std::filesystem;

std::string GoldenText(const char* szName) {
    std::vector<uint8_t> bytes = ReadBytes(fs::path(DOC_TEST_DATA) / szName);
    return std::string(bytes.begin(), bytes.end());
}

class ExportTest : public ::testing::Test {
protected:
    ExportTest() {
        CDocSettings settings;
        settings.strSite = "https://puzzles.example.net:8443";
        doc.SetSettings(settings);
        PlayPuzzle(doc, EASY);
    }
    platform::fakes::CFakePlatform fakes;
    CTempDir dir{MAKE_CURRENT};
    CDocSuDoKu doc;
};

TEST_F(ExportTest, PageMatchesTheGoldenFileToTheByte) {
    const std::string strGolden = GoldenText("easy.html");
    ASSERT_FALSE(strGolden.empty());
    EXPECT_EQ(doc.ExportHtmlText(), strGolden);

    doc.OnFileExportHtml();
    std::vector<uint8_t> written = ReadBytes("sudokufile.html");
    EXPECT_EQ(std::string(written.begin(), written.end()), strGolden);
    EXPECT_EQ(fakes.messageBox.Texts(), std::vector<std::string>{"sudokufile.html created!"});
    EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{"sudokufile.html"});
}

TEST_F(ExportTest, OnlyTheGivensAreExported) {
    const std::string strBare = doc.ExportHtmlText();
    doc.SetDigit(0, 2, 4);
    doc.SetCandidate(0, 3, 6, false);
    EXPECT_EQ(doc.ExportHtmlText(), strBare);

    // A given 7 at row 4, column 5: the middle box's middle row, third cell.
    CDocSuDoKu single;
    single.m_bConfigure = true;
    single.SetDigit(4, 5, 7);
    std::string strPage = single.ExportHtmlText();
    const std::string strGiven = "     <td width=33 height=33>7 ";
    const std::string strWhite = "     <td width=33 height=33 style=\"color:white\">0 ";
    ASSERT_EQ(strPage.find(strGiven), strPage.rfind(strGiven));
    size_t nBox = 0;
    for (int k = 0; k < 5; ++k) nBox = strPage.find("bordercolor=black>", nBox + 1);
    size_t nRow = strPage.find("align=middle> \n", nBox);
    nRow = strPage.find("align=middle> \n", nRow + 1);
    EXPECT_EQ(strPage.substr(nRow + 15, 2 * strWhite.size() + strGiven.size() + 1),
              strWhite + strWhite + strGiven + "\n");

    // An empty board: 81 white cells.
    CDocSuDoKu empty;
    std::string strEmpty = empty.ExportHtmlText();
    size_t nCount = 0;
    for (size_t n = strEmpty.find(strWhite); n != std::string::npos; n = strEmpty.find(strWhite, n + 1)) ++nCount;
    EXPECT_EQ(nCount, 81u);
    EXPECT_NE(strEmpty.find("<A href=\"http://www.example.com/\">The Sudoku Numora</A>\n"), std::string::npos);
}

TEST_F(ExportTest, ExportingTwiceOverwrites) {
    WriteBytes("sudokufile.html", std::vector<uint8_t>(20000, 'x'));
    doc.OnFileExportHtml();
    doc.OnFileExportHtml();
    std::vector<uint8_t> written = ReadBytes("sudokufile.html");
    EXPECT_EQ(std::string(written.begin(), written.end()), doc.ExportHtmlText());
    EXPECT_EQ(fakes.messageBox.Texts(),
              (std::vector<std::string>{"sudokufile.html created!", "sudokufile.html created!"}));
}

TEST_F(ExportTest, FileThatCannotBeWrittenIsNeverReportedAsCreated) {
    using Op = platform::fakes::CFailingFiles::Op;
    for (Op op : {Op::Create, Op::Write, Op::Flush, Op::Rename}) {
        SCOPED_TRACE(static_cast<int>(op));
        WriteBytes("sudokufile.html", {'o', 'l', 'd'});
        platform::fakes::CFailingFiles failing;
        failing.failOp = op;
        fakes.messageBox.shown.clear();
        fakes.shell.opened.clear();
        doc.OnFileExportHtml();
        EXPECT_EQ(fakes.messageBox.Texts(), std::vector<std::string>{"Could not create the file"});
        EXPECT_TRUE(fakes.shell.opened.empty());
        EXPECT_EQ(ReadBytes("sudokufile.html"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    }
}

TEST_F(ExportTest, ShellFailureIsReportedAfterTheFileIsMade) {
    fakes.shell.bSucceed = false;
    doc.OnFileExportHtml();
    EXPECT_EQ(fakes.messageBox.Texts(),
              (std::vector<std::string>{"sudokufile.html created!", "Could not open the  document!"}));
    EXPECT_TRUE(fs::exists("sudokufile.html"));
}

// The key as the site expects it, written out independently: per box, the given pattern with
// the top-left cell as the highest bit, then each row's solution digits in base 13.
std::string KeyOf(const std::string& strPuzzle, const std::string& strSolution) {
    std::string strKey;
    for (int br = 0; br < 9; br += 3)
        for (int bc = 0; bc < 9; bc += 3) {
            int m = 0;
            for (int r = br; r < br + 3; ++r)
                for (int c = bc; c < bc + 3; ++c) m = m * 2 + (strPuzzle[r * 9 + c] != '0');
            strKey += ":" + std::to_string(m);
            for (int r = br; r < br + 3; ++r) {
                auto d = [&](int c) { return strSolution[r * 9 + c] - '0'; };
                strKey += "." + std::to_string(d(bc) * 169 + d(bc + 1) * 13 + d(bc + 2));
            }
        }
    return strKey;
}

TEST_F(ExportTest, OnlineSolverOpensThePuzzleAddress) {
    const std::string strAddress = "https://puzzles.example.net:8443/en/solve/index.php?pz1=" +
                                   KeyOf(EASY, EASY_SOLUTION);
    doc.SetDigit(0, 2, 9);  // the player's figures do not matter
    DocSnapshot before = Snapshot(doc);
    doc.OnOnlineSolver();
    EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{strAddress});
    EXPECT_TRUE(fakes.messageBox.shown.empty());
    ExpectSame(before, Snapshot(doc));

    // The same puzzle typed in configure mode, where the solution is not filled in yet.
    CDocSuDoKu typed;
    typed.SetSettings(doc.Settings());
    typed.m_bConfigure = true;
    for (int i = 0; i < 81; ++i)
        if (EASY[i] != '0') typed.SetDigit(i / 9, i % 9, EASY[i] - '0');
    EXPECT_EQ(typed.OnlineSolverAddress(), strAddress);

    fakes.shell.bSucceed = false;
    doc.OnOnlineSolver();
    EXPECT_EQ(fakes.messageBox.Texts(), std::vector<std::string>{"Could not open the Internet document!"});
}

TEST_F(ExportTest, OnlineSolverIgnoresPuzzlesWithoutOneSolution) {
    for (const std::string* pPuzzle : {&TWO_SOLUTIONS, &NO_SOLUTION}) {
        CDocSuDoKu other;
        PlayPuzzle(other, *pPuzzle);
        other.OnOnlineSolver();
    }
    CDocSuDoKu empty;
    empty.OnOnlineSolver();
    EXPECT_TRUE(fakes.shell.opened.empty());
    EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST(SiteSetting, AddressesAndHostNames) {
    struct Case {
        const char* szInput;
        bool bOk;
        const char* szSite;
        const char* szHost;
    } cases[] = {
        {"http://www.example.com", true, "http://www.example.com", "www.example.com"},
        {"http://www.example.com/", true, "http://www.example.com", "www.example.com"},
        {"https://a-b.example.org:8080", true, "https://a-b.example.org:8080", "a-b.example.org"},
        {"https://localhost:1/", true, "https://localhost:1", "localhost"},
        {"www.example.com", false, "", ""},
        {"ftp://www.example.com", false, "", ""},
        {"http://", false, "", ""},
        {"http://www.example.com//", false, "", ""},
        {"http://www.example.com/path", false, "", ""},
        {"http://www.example.com:", false, "", ""},
        {"http://www.example.com:99999", false, "", ""},
        {"http://www.example.com:80x", false, "", ""},
        {"http://-bad.example.com", false, "", ""},
        {"http://bad..example.com", false, "", ""},
        {"http://user@example.com", false, "", ""},
        {"HTTP://www.example.com", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szInput);
        std::string strSite = "unchanged";
        EXPECT_EQ(ParseSiteAddress(c.szInput, strSite), c.bOk);
        if (!c.bOk) {
            EXPECT_EQ(strSite, "unchanged");
            continue;
        }
        EXPECT_EQ(strSite, c.szSite);
        CDocSettings settings;
        settings.strSite = strSite;
        EXPECT_EQ(settings.HostName(), c.szHost);
        EXPECT_EQ(settings.HomeAddress(), std::string(c.szSite) + "/");
    }
    CDocSettings defaults;
    EXPECT_EQ(defaults.strSite, "http://www.example.com");
    EXPECT_EQ(defaults.HostName(), "www.example.com");
    EXPECT_EQ(defaults.strUnlockCode, "QELVANTOR");
    EXPECT_STREQ(g_szWebVersion, "3c");
    EXPECT_EQ(g_nPreferredRating, 4);
}

}  // namespace
