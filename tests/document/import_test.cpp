// Import: the text reduction and what a successful or refused import does to the game.
#include <gtest/gtest.h>

#include "document/doc_sudoku.h"
#include "platform/fakes/recording_services.h"
#include "tests/document/doc_test_support.h"
#include "tests/support/board_text.h"

namespace {

using namespace doc_testing;

std::string Dotted(const std::string& strPuzzle) {
    std::string str = strPuzzle;
    for (char& ch : str)
        if (ch == '0') ch = '.';
    return str;
}

// The puzzle as nine lines with '|' between boxes and a ruler between bands.
std::string Grid(const std::string& strPuzzle) {
    std::string str;
    for (int r = 0; r < 9; ++r) {
        if (r == 3 || r == 6) str += "------+-------+------\r\n";
        for (int c = 0; c < 9; ++c) {
            if (c == 3 || c == 6) str += "| ";
            str += strPuzzle[r * 9 + c];
            str += ' ';
        }
        str += "\r\n";
    }
    return str;
}

TEST(ImportReduction, Table) {
    std::string strWithStars = EASY;
    for (char& ch : strWithStars)
        if (ch == '0') ch = '*';
    std::string strSymbols = EASY.substr(0, 77) + "x X?";
    std::string strHigh = "\xC3\xA9\t,;" + EASY + "\x80\xFF";
    struct Case {
        const char* szName;
        std::string strText;
        std::string strCells;
    } cases[] = {
        {"one line of digits and stops", Dotted(EASY), EASY},
        {"nine lines", [] {
             std::string s;
             for (int r = 0; r < 9; ++r) s += Dotted(EASY).substr(r * 9, 9) + "\n";
             return s;
         }(), EASY},
        {"grid with bars and rulers", Grid(EASY), EASY},
        {"x, X and ? are empty, spaces skipped", strSymbols, EASY.substr(0, 77) + "000"},
        {"stars are skipped", strWithStars, std::string(30, '?')},
        {"letters and high bytes are skipped", strHigh + "abcXYZ", EASY + "0"},
        {"80 cells", EASY.substr(1), EASY.substr(1)},
        {"empty", "", ""},
        {"NUL bytes are skipped", std::string("1\0002", 3), "12"},
    };
    // Stars leave only the givens.
    std::string strGivensOnly;
    for (char ch : EASY)
        if (ch != '0') strGivensOnly += ch;
    cases[4].strCells = strGivensOnly;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(CDocSuDoKu::ReduceImportText(c.strText), c.strCells);
    }
}

TEST(ImportReduction, SurvivesArbitraryBytes) {
    std::string strAll;
    for (int n = 0; n < 4096; ++n) strAll += static_cast<char>(n * 7919 % 256);
    std::string strCells = CDocSuDoKu::ReduceImportText(strAll);
    for (char ch : strCells) EXPECT_TRUE(ch >= '0' && ch <= '9');
}

class ImportTest : public ::testing::Test {
protected:
    ImportTest() {
        PlayPuzzle(doc, RATED_4);
        doc.SetDigit(0, 0, 7);
        doc.SetCandidate(0, 1, 2, false);
        doc.m_board.m_aAux[5] = 3;
        doc.SetPathName("before.sud");
        view.hints.clear();
    }
    platform::fakes::CFakePlatform fakes;
    CTempDir dir{MAKE_CURRENT};
    CDocSuDoKu doc;
    CRecordingView view{doc};
    CScriptedImportDialog dialog;
};

TEST_F(ImportTest, SuccessfulImportStartsAFreshGameInPlayMode) {
    dialog.strAnswerText = Grid(EASY);
    doc.SetModifiedFlag(false);
    doc.OnFileImport(dialog);
    EXPECT_EQ(CellsText(doc.m_board), Dotted(EASY));
    EXPECT_EQ(testing_support::TextOf(doc.m_board.m_aSolution), EASY_SOLUTION);
    EXPECT_FALSE(doc.m_bConfigure);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_TRUE(doc.m_board.m_abEnabled[1][2]);
    EXPECT_EQ(doc.m_board.m_aAux[5], 0);
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetProperty(1), " 30 visible cells");
    EXPECT_EQ(view.hints, (std::vector<int>{HINT_NEW_GAME, HINT_PUZZLE_LOADED}));
    EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(ImportTest, PuzzlesWithoutOneSolutionImportAllTheSame) {
    dialog.strAnswerText = TWO_SOLUTIONS;
    doc.OnFileImport(dialog);
    EXPECT_EQ(doc.GetProperty(2), " 2 unique solution(s)");
    EXPECT_EQ(doc.GetProperty(3), " (Rating: not aplicative)");
}

TEST_F(ImportTest, RefusedOrCancelledImportChangesNothing) {
    struct Case {
        const char* szName;
        bool bOk;
        int nSource;
        std::string strText;
        std::string strFile;
        std::vector<std::string> messages;
    } cases[] = {
        {"cancel", false, 2, EASY, "", {}},
        {"80 cells", true, 2, EASY.substr(1), "", {"Invalid or unknown format"}},
        {"82 cells", true, 2, EASY + "1", "", {"Invalid or unknown format"}},
        {"row numbers in the text", true, 2, Grid(EASY) + "123456789", "", {"Invalid or unknown format"}},
        {"file that does not exist", true, 1, EASY, "missing.txt", {"Could not read the file"}},
        {"no file named", true, 1, EASY, "", {"Could not read the file"}},
        {"file too large", true, 1, "", "large.txt", {"Could not read the file"}},
        {"file of the wrong text", true, 1, "", "short.txt", {"Invalid or unknown format"}},
    };
    WriteBytes("large.txt", std::vector<uint8_t>(IMPORT_FILE_LIMIT + 1, '.'));
    WriteBytes("short.txt", std::vector<uint8_t>(EASY.begin(), EASY.begin() + 40));
    DocSnapshot before = Snapshot(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        dialog.bOk = c.bOk;
        dialog.nAnswerSource = c.nSource;
        dialog.strAnswerText = c.strText;
        dialog.strAnswerFile = c.strFile;
        fakes.messageBox.shown.clear();
        doc.OnFileImport(dialog);
        EXPECT_EQ(fakes.messageBox.Texts(), c.messages);
        EXPECT_TRUE(view.hints.empty());
        ExpectSame(before, Snapshot(doc));
    }
}

TEST_F(ImportTest, FileChoiceReadsTheNamedFile) {
    std::string strText = "# from a magazine\n" + Grid(RATED_7);
    strText += std::string(IMPORT_FILE_LIMIT - strText.size(), ' ');
    WriteBytes("puzzle.txt", std::vector<uint8_t>(strText.begin(), strText.end()));
    dialog.nAnswerSource = 1;
    dialog.strAnswerFile = "puzzle.txt";
    dialog.strAnswerText = EASY;  // the text box is not used with "File:"
    doc.OnFileImport(dialog);
    EXPECT_EQ(CellsText(doc.m_board), Dotted(RATED_7));
    EXPECT_EQ(view.hints, (std::vector<int>{HINT_NEW_GAME, HINT_PUZZLE_LOADED}));
}

}  // namespace
