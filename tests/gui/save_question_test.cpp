// The save question before a game is replaced: New, Open and Import ask it, and "No" gives the
// old game up only once another one has really taken its place.
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "app/app_sudoku.h"
#include "view/commands/command_ids.h"
#include "app/dlg_import.h"
#include "app/dlg_new_game.h"
#include "app/doc_manager.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "harness.h"

using namespace harness;

namespace {

const char* const SAVE_GOOD = "Save changes to good.sud?";
const char* const GOOD_TITLE = "good.sud - The Sudoku Numora IIIc";

// good.sud open with one move of the player's in it: a modified game.
std::string OpenModifiedGame() {
    ResetGame();
    std::string strGood = WriteGame("good.sud", g_szPuzzle);
    EXPECT_NE(nullptr, App().GetDocManager()->CreateDocument(strGood, wxDOC_SILENT));
    Doc().SetDigit(0, 2, 4);
    EXPECT_TRUE(Doc().IsModified());
    return strGood;
}

// The game of OpenModifiedGame is still on the board and still modified, so closing the window
// asks again (and Cancel keeps the window for the tests that follow).
void ExpectTheModifiedGameStays() {
    EXPECT_EQ(GOOD_TITLE, Frame().GetTitle());
    EXPECT_EQ(4, Doc().m_board.m_aCells[2]);
    // Closing an unmodified game would close the window of this test program.
    ASSERT_TRUE(Doc().IsModified()) << "closing would lose the move without asking";
    size_t nBoxes = Boxes().shown.size();
    Boxes().answers = {platform::IDCANCEL};
    EXPECT_FALSE(Frame().Close());
    ASSERT_EQ(nBoxes + 1, Boxes().shown.size());
    EXPECT_EQ(SAVE_GOOD, Boxes().shown.back().strText);
    EXPECT_FALSE(Frame().IsBeingDeleted());
}

void ImportText(const std::string& strText, int nButton = wxID_OK) {
    Dialogs().Expect("Import a Sudoku puzzle", [strText, nButton](wxDialog& dialog) {
        Control<wxTextCtrl>(dialog, IDC_IMPORT_TEXT_BOX)->SetValue(strText);
        return nButton;
    });
    SendCommand(ID_FILE_IMPORT);
}

// The cell (0, 2) of the game in the file: 4 once the move has been saved.
int SavedCell2(const std::string& strPath) {
    CDocSuDoKu game;
    std::string strError;
    EXPECT_EQ(CDocSuDoKu::LoadResult::Loaded, game.LoadFile(strPath, strError)) << strError;
    return game.m_board.m_aCells[2];
}

struct ReplaceCase {
    const char* szWhat;
    std::function<void()> fnReplace;
    std::vector<std::string> boxes;  // every box shown, the save question first
};

}  // namespace

TEST(SaveQuestion, NoKeepsTheGameModifiedWhileNothingReplacesIt) {
    std::string strBad = TempDir() + "/not-a-game.sud";
    std::ofstream(strBad) << "not a game";
    const ReplaceCase aCases[] = {
        {"New Game cancelled",
         [] {
             Dialogs().Expect("New Game", [](wxDialog&) { return wxID_CANCEL; });
             SendCommand(wxID_NEW);
         },
         {SAVE_GOOD}},
        {"a file that is not a game",
         [&] { EXPECT_EQ(nullptr, App().GetDocManager()->CreateDocument(strBad, wxDOC_SILENT)); },
         {SAVE_GOOD, "Unexpected file format."}},
        {"Import cancelled", [] { ImportText(g_szOtherPuzzle, wxID_CANCEL); }, {SAVE_GOOD}},
        {"Import of text that is no puzzle", [] { ImportText("12345"); },
         {SAVE_GOOD, "Invalid or unknown format"}},
    };
    for (const ReplaceCase& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        std::string strGood = OpenModifiedGame();
        Boxes().answers = {platform::IDNO};
        c.fnReplace();
        EXPECT_TRUE(Dialogs().AllAnswered());
        EXPECT_EQ(c.boxes, Boxes().Texts());
        ExpectTheModifiedGameStays();
        EXPECT_EQ(0, SavedCell2(strGood));
    }
}

TEST(SaveQuestion, NoThenAnotherGameLeavesTheNewGameUnmodified) {
    std::string strOther = WriteGame("other.sud", g_szOtherPuzzle);
    const struct {
        const char* szWhat;
        std::function<void()> fnReplace;
        const char* szTitle;
    } aCases[] = {
        {"New Game, manual entry",
         [] {
             Dialogs().Expect("New Game", [](wxDialog& dialog) {
                 ClickRadio(dialog, IDC_NEW_MANUAL);
                 return wxID_OK;
             });
             SendCommand(wxID_NEW);
         },
         "Untitled - The Sudoku Numora IIIc"},
        {"another file",
         [&] { EXPECT_NE(nullptr, App().GetDocManager()->CreateDocument(strOther, wxDOC_SILENT)); },
         "other.sud - The Sudoku Numora IIIc"},
        {"Import", [] { ImportText(g_szOtherPuzzle); }, "Untitled - The Sudoku Numora IIIc"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        std::string strGood = OpenModifiedGame();
        Boxes().answers = {platform::IDNO};
        c.fnReplace();
        EXPECT_TRUE(Dialogs().AllAnswered());
        EXPECT_EQ(std::vector<std::string>{SAVE_GOOD}, Boxes().Texts());
        EXPECT_EQ(c.szTitle, Frame().GetTitle());
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(0, SavedCell2(strGood));
    }
}

TEST(SaveQuestion, ImportOverAModifiedGameAsksFirst) {
    // Cancel: no Import dialog, and the game is exactly as it was.
    std::string strGood = OpenModifiedGame();
    Boxes().answers = {platform::IDCANCEL};
    SendCommand(ID_FILE_IMPORT);
    EXPECT_EQ(std::vector<std::string>{SAVE_GOOD}, Boxes().Texts());
    EXPECT_TRUE(Doc().CanUndo());
    ExpectTheModifiedGameStays();

    // Yes: the move is saved before the imported puzzle takes the board.
    strGood = OpenModifiedGame();
    Boxes().answers = {platform::IDYES};
    ImportText(g_szOtherPuzzle);
    EXPECT_TRUE(Dialogs().AllAnswered());
    EXPECT_EQ(std::vector<std::string>{SAVE_GOOD}, Boxes().Texts());
    EXPECT_EQ(4, SavedCell2(strGood));
    EXPECT_TRUE(Doc().m_board.m_abGiven[2]);
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_FALSE(Doc().IsModified());

    // A game without changes is replaced without a question.
    ResetGame();
    ImportText(g_szPuzzle);
    EXPECT_TRUE(Dialogs().AllAnswered());
    EXPECT_TRUE(Boxes().shown.empty());
    EXPECT_TRUE(Doc().m_board.m_abGiven[0]);
}
