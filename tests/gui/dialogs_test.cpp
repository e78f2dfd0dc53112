// The dialogs' data exchange, answered through the modal-dialog script.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/app_sudoku.h"
#include "app/doc_manager.h"
#include "view/commands/command_ids.h"
#include "app/dlg_about.h"
#include "app/dlg_import.h"
#include "app/dlg_new_game.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "harness.h"
#include "platform/wx/accessible.h"

using namespace harness;

namespace {

// True when the givens are exactly those of szPuzzle: a missing given fails, and so does an extra
// one. The text must hold at least 81 digits, row by row, with '0' for an empty cell. Figures in
// cells that are not given are ignored.
bool HasGivens(const CDocSuDoKu& doc, const char* szPuzzle) {
    for (int i = 0; i < 81; ++i) {
        int nDigit = szPuzzle[i] - '0';
        // A '7' asks for the given flag and a 7 in the cell; a '0' asks only that the flag is not
        // set.
        if (doc.m_board.m_abGiven[i] != (nDigit != 0)) return false;
        if (nDigit && doc.m_board.m_aCells[i] != nDigit) return false;
    }
    return true;
}

}  // namespace

TEST(NewGameDialog, LayoutInDialogUnitsAndOpeningState) {
    ResetGame();
    // Ratings count from 1 and the list from 0, so rating 3 must open with entry 2 selected.
    g_nPreferredRating = 3;
    // The answer has to be registered before the command is sent, since the dialog is modal and
    // the function runs while it is open. Its return value is the button that closes the dialog.
    Dialogs().Expect("New Game", [](wxDialog& dialog) {
        // Dialog units scale with the font, so the expected size is converted through the dialog
        // itself instead of being written in pixels.
        EXPECT_EQ(dialog.ConvertDialogToPixels(wxSize(225, 67)), dialog.GetClientSize());
        auto* pCombo = Control<wxChoice>(dialog, IDC_NEW_RATING);
        EXPECT_EQ(dialog.ConvertDialogToPixels(wxPoint(21, 46)), pCombo->GetPosition());
        EXPECT_EQ(7u, pCombo->GetCount());
        EXPECT_EQ("1. Easy.", pCombo->GetString(0));
        EXPECT_EQ("6+. not recommended.", pCombo->GetString(6));
        EXPECT_EQ(2, pCombo->GetSelection());
        EXPECT_TRUE(pCombo->IsEnabled());
        EXPECT_TRUE(Control<wxRadioButton>(dialog, IDC_NEW_CREATE)->GetValue());
        EXPECT_EQ("Let the numora create the puzzle",
                  Control<wxRadioButton>(dialog, IDC_NEW_CREATE)->GetLabel());
        return wxID_CANCEL;
    });
    SendCommand(wxID_NEW);
    // The checks above sit inside the answer. Without this line the test would pass even if the
    // dialog had never opened.
    EXPECT_TRUE(Dialogs().AllAnswered());
    EXPECT_EQ(3, g_nPreferredRating);
}

TEST(NewGameDialog, ManualChoiceStillStoresTheRatingAndLeavesAnEmptyBoard) {
    ResetGame();
    // A puzzle is loaded first, so that the empty board and the "Untitled" caption at the end
    // prove that the old game was replaced.
    std::string strPath = WriteGame("before-new.sud", g_szPuzzle);
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(strPath, wxDOC_SILENT));
    g_nPreferredRating = 4;
    Dialogs().Expect("New Game", [](wxDialog& dialog) {
        // Entry 6 is rating 7, which differs from the 4 set before. The list is greyed by the
        // manual choice that follows, yet its selection still counts on OK.
        Control<wxChoice>(dialog, IDC_NEW_RATING)->SetSelection(6);
        ClickRadio(dialog, IDC_NEW_MANUAL);
        EXPECT_FALSE(Control<wxChoice>(dialog, IDC_NEW_RATING)->IsEnabled());
        return wxID_OK;
    });
    SendCommand(wxID_NEW);
    EXPECT_TRUE(Dialogs().AllAnswered());
    EXPECT_EQ(7, g_nPreferredRating);
    EXPECT_TRUE(Doc().m_bConfigure);
    for (int i = 0; i < 81; ++i) EXPECT_FALSE(Doc().m_board.m_abGiven[i]);
    EXPECT_EQ("Untitled - The Sudoku Numora IIIc", Frame().GetTitle());

    // The next dialog opens with the stored rating; Cancel keeps it and the game.
    Dialogs().Expect("New Game", [](wxDialog& dialog) {
        EXPECT_EQ(6, Control<wxChoice>(dialog, IDC_NEW_RATING)->GetSelection());
        // If Cancel stored the selection, the rating would become 1 and the check after the
        // command would fail.
        Control<wxChoice>(dialog, IDC_NEW_RATING)->SetSelection(0);
        return wxID_CANCEL;
    });
    SendCommand(wxID_NEW);
    EXPECT_EQ(7, g_nPreferredRating);
}

TEST(NewGameDialog, CreateChoiceRunsTheCreationIntoPlayMode) {
    ResetGame();
    Dialogs().Expect("New Game", [](wxDialog& dialog) {
        // The create choice is already selected when the dialog opens, so only the rating is set:
        // entry 1 is rating 2.
        Control<wxChoice>(dialog, IDC_NEW_RATING)->SetSelection(1);
        return wxID_OK;
    });
    SendCommand(wxID_NEW);
    EXPECT_TRUE(Dialogs().AllAnswered());
    EXPECT_EQ(2, g_nPreferredRating);
    EXPECT_FALSE(Doc().m_bConfigure);
    // Checked straight after the command, so the creation run has to be over by the time
    // SendCommand returns.
    EXPECT_FALSE(Doc().IsBusy());
    int nGivens = 0;
    for (int i = 0; i < 81; ++i) nGivens += Doc().m_board.m_abGiven[i];
    // No Sudoku with fewer than 17 givens has a unique solution, so a created puzzle must have
    // more than 16.
    EXPECT_GT(nGivens, 16);
}

TEST(ImportDialog, TextBoxGivesThePuzzle) {
    ResetGame();
    Dialogs().Expect("Import a Sudoku puzzle", [](wxDialog& dialog) {
        EXPECT_EQ(dialog.ConvertDialogToPixels(wxSize(255, 70)), dialog.GetClientSize());
        // The text choice is selected at the start, and only the field that belongs to it can be
        // used.
        EXPECT_TRUE(Control<wxRadioButton>(dialog, IDC_IMPORT_TEXT)->GetValue());
        EXPECT_FALSE(Control<wxTextCtrl>(dialog, IDC_IMPORT_FILE_NAME)->IsEnabled());
        EXPECT_FALSE(Control<wxButton>(dialog, IDC_IMPORT_BROWSE)->IsEnabled());
        EXPECT_TRUE(Control<wxTextCtrl>(dialog, IDC_IMPORT_TEXT_BOX)->IsEnabled());
        // The puzzle is entered as nine lines of nine digits, 90 characters with the line ends, so
        // the import has to cope with line breaks.
        std::string strGrid;
        for (int nRow = 0; nRow < 9; ++nRow)
            strGrid += std::string(g_szPuzzle + nRow * 9, 9) + "\n";
        Control<wxTextCtrl>(dialog, IDC_IMPORT_TEXT_BOX)->SetValue(strGrid);
        return wxID_OK;
    });
    SendCommand(ID_FILE_IMPORT);
    EXPECT_TRUE(Dialogs().AllAnswered());
    EXPECT_TRUE(Boxes().shown.empty());
    // An imported puzzle is ready to play: configure mode, in which the reset game started, is
    // off.
    EXPECT_FALSE(Doc().m_bConfigure);
    EXPECT_TRUE(HasGivens(Doc(), g_szPuzzle));
}

TEST(ImportDialog, FileChosenWithTheBrowseButtonIsRead) {
    ResetGame();
    std::string strFile = TempDir() + "/puzzle.txt";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the dialog reads it.
    std::ofstream(strFile) << g_szOtherPuzzle << "\n";
    Dialogs().Expect("Import a Sudoku puzzle", [strFile](wxDialog& dialog) {
        // Choosing the file option swaps the enabled fields: the name and its browse button come
        // on, the text box goes off.
        ClickRadio(dialog, IDC_IMPORT_FILE);
        EXPECT_TRUE(Control<wxTextCtrl>(dialog, IDC_IMPORT_FILE_NAME)->IsEnabled());
        EXPECT_TRUE(Control<wxButton>(dialog, IDC_IMPORT_BROWSE)->IsEnabled());
        EXPECT_FALSE(Control<wxTextCtrl>(dialog, IDC_IMPORT_TEXT_BOX)->IsEnabled());
        // GTK's file chooser tells its path only once it has been on the screen: the test
        // answers in its place.
        dynamic_cast<CDlgImport&>(dialog).m_fnChooseFile = [strFile](wxWindow*) {
            return wxString(strFile);
        };
        // The click calls the function put in place above, so that must be set first. The path it
        // returns lands in the name field, which OK then reads.
        ClickButton(dialog, IDC_IMPORT_BROWSE);
        EXPECT_EQ(strFile, Control<wxTextCtrl>(dialog, IDC_IMPORT_FILE_NAME)->GetValue());
        return wxID_OK;
    });
    SendCommand(ID_FILE_IMPORT);
    EXPECT_TRUE(Dialogs().AllAnswered());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().shown.front().strText;
    EXPECT_TRUE(HasGivens(Doc(), g_szOtherPuzzle));
}

TEST(ImportDialog, BrowseButtonShowsAFileDialogForPuzzleFiles) {
    Dialogs().Expect("Choose a puzzle file", [](wxDialog& chooser) {
        // The pointer form of the cast gives null for another kind of dialog. The if is needed
        // because EXPECT does not stop, and ASSERT cannot be used in a function that returns a
        // value.
        auto* pFileDialog = dynamic_cast<wxFileDialog*>(&chooser);
        EXPECT_NE(nullptr, pFileDialog);
        if (pFileDialog) {
            EXPECT_TRUE(pFileDialog->HasFlag(wxFD_OPEN));
            EXPECT_TRUE(pFileDialog->HasFlag(wxFD_FILE_MUST_EXIST));
            // Other programs' puzzle files are offered besides text files.
            EXPECT_NE(std::string::npos, pFileDialog->GetWildcard().ToStdString().find("|*.sdk;*.sdm;*.ss|"));
        }
        return wxID_CANCEL;
    });
    // Calls the real chooser directly, the part that the test above replaces. Cancel comes back as
    // an empty path.
    EXPECT_EQ("", CDlgImport::ChooseFileWithDialog(&Frame()));
    EXPECT_TRUE(Dialogs().AllAnswered());
}

TEST(ImportDialog, CancelChangesNothing) {
    ResetGame();
    Dialogs().Expect("Import a Sudoku puzzle", [](wxDialog& dialog) {
        // The text is a valid puzzle with a given in the first cell, so an import in spite of
        // Cancel would show in both checks below.
        Control<wxTextCtrl>(dialog, IDC_IMPORT_TEXT_BOX)->SetValue(g_szPuzzle);
        return wxID_CANCEL;
    });
    SendCommand(ID_FILE_IMPORT);
    EXPECT_TRUE(Doc().m_bConfigure);
    EXPECT_FALSE(Doc().m_board.m_abGiven[0]);
}

TEST(AboutDialog, TextsAndTheUpdatesButton) {
    ResetGame();
    // Makes the fake shell report a failure, so that the click on the updates button takes the
    // error path.
    Shell().bSucceed = false;
    Dialogs().Expect("About the Numora", [](wxDialog& dialog) {
        EXPECT_EQ(dialog.ConvertDialogToPixels(wxSize(186, 62)), dialog.GetClientSize());
        bool bVersion = false;
        for (wxWindow* pChild : dialog.GetChildren())
            if (auto* pText = dynamic_cast<wxStaticText*>(pChild))
                bVersion = bVersion || pText->GetLabel() == "version IIIc";
        EXPECT_TRUE(bVersion);
        auto* pUpdates = Control<wxButton>(dialog, IDC_ABOUT_UPDATES);
        EXPECT_EQ("Updates at www.example.com", pUpdates->GetLabel());
        ClickButton(dialog, IDC_ABOUT_UPDATES);
        // The failure is reported and the dialog stays open.
        EXPECT_FALSE(dialog.IsBeingDeleted());
        return wxID_OK;
    });
    SendCommand(wxID_ABOUT);
    EXPECT_TRUE(Dialogs().AllAnswered());
    // The attempt is recorded although it failed, so the address can be checked along with the
    // message.
    EXPECT_EQ((std::vector<std::string>{"http://www.example.com/en/download/index.php?version=3c"}),
              Shell().opened);
    ASSERT_EQ(1u, Boxes().shown.size());
    EXPECT_EQ("Could not open the Internet document", Boxes().shown[0].strText);
}

// A screen reader meets each dialog as a dialog named by its title, with every field named.
TEST(Dialogs, AreDialogsToAScreenReaderWithTheirFieldsNamed) {
    ResetGame();
    struct {
        int nCommand;
        const char* szTitle;
        std::vector<std::pair<int, std::string>> aNames;  // control id, its name
    } aCases[] = {
        {wxID_NEW, "New Game", {}},
        {wxID_ABOUT, "About the Numora", {}},
        {ID_FILE_IMPORT,
         "Import a Sudoku puzzle",
         {{IDC_IMPORT_FILE_NAME, "File name"},
          {IDC_IMPORT_BROWSE, "Choose a file"},
          {IDC_IMPORT_TEXT_BOX, "Puzzle text"}}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.szTitle);
        // The answer holds c by reference, so it has to run within this pass of the loop; the
        // modal dialog opened by SendCommand sees to that.
        Dialogs().Expect(c.szTitle, [&c](wxDialog& dialog) {
            EXPECT_EQ("dialog", platform::AccessibleRoleName(&dialog));
            EXPECT_EQ(c.szTitle, platform::AccessibleName(&dialog));
            // For the first two dialogs the list is empty, and only the role and the title are
            // checked.
            for (const auto& [nId, strName] : c.aNames)
                EXPECT_EQ(strName, platform::AccessibleName(dialog.FindWindow(nId))) << nId;
            // Cancel leaves the game as it is, so each dialog opens on the same state.
            return wxID_CANCEL;
        });
        SendCommand(c.nCommand);
        EXPECT_TRUE(Dialogs().AllAnswered());
    }
}
