// One document and one view for the whole process, files through the File menu, the recent-file
// list, dropped files, the save question and the settings.
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <wx/dnd.h>
#include <wx/fileconf.h>
#include <wx/menu.h>
#include <wx/sstream.h>
#include <wx/textctrl.h>

#include "app/app_settings.h"
#include "app/app_sudoku.h"
#include "view/commands/command_ids.h"
#include "app/dlg_import.h"
#include "app/dlg_new_game.h"
#include "app/doc_manager.h"
#include "app/file_history.h"
#include "app/frame_main.h"
#include "app/single_instance.h"
#include "app/wx_doc_sudoku.h"
#include "harness.h"
#include "cells/wnd_shield.h"
#include "view/view_sudoku.h"

using namespace harness;

// Takes the addresses of the document, view and canvas first, then runs New, Open and Import in
// turn and compares them at the end. An object destroyed and built again on the way would show up
// as a changed pointer, a second list entry or a lost m_bPreferSymmetric.
TEST(SingleDocument, NewOpenAndImportReuseTheDocumentAndTheView) {
    ResetGame();
    CDocManagerSuDoKu* pManager = App().GetDocManager();
    CWxDocSuDoKu* pDoc = &WxDoc();
    CViewSuDoKu* pView = &View();
    wxWindow* pCanvas = pView->GetCanvas();
    pDoc->Game().m_bPreferSymmetric = true;

    // The answer is registered before the command goes out, because the command itself brings up
    // the dialog that the answer must meet.
    Dialogs().Expect("New Game", [](wxDialog& dialog) {
        ClickRadio(dialog, IDC_NEW_MANUAL);
        return wxID_OK;
    });
    SendCommand(wxID_NEW);
    std::string strPath = WriteGame("reuse.sud", g_szPuzzle);
    // Opening hands back the existing document, not a fresh one, so the return value can be
    // compared with the pointer taken at the start.
    EXPECT_EQ(pDoc, pManager->CreateDocument(strPath, 0));
    Dialogs().Expect("Import a Sudoku puzzle", [](wxDialog& dialog) {
        Control<wxTextCtrl>(dialog, IDC_IMPORT_TEXT_BOX)->SetValue(g_szOtherPuzzle);
        return wxID_OK;
    });
    SendCommand(ID_FILE_IMPORT);
    EXPECT_TRUE(Dialogs().AllAnswered());

    // The pointer checks alone would miss a second document or view created beside the first,
    // hence the counts.
    EXPECT_EQ(1u, pManager->GetDocuments().GetCount());
    EXPECT_EQ(pDoc, &WxDoc());
    EXPECT_EQ(pView, &View());
    EXPECT_EQ(1u, pDoc->GetViews().GetCount());
    EXPECT_EQ(pCanvas, View().GetCanvas());
    // What no flow resets carries over, as on the one document of the process.
    EXPECT_TRUE(pDoc->Game().m_bPreferSymmetric);
    // The view followed every step: it shows the imported game, its givens' windows away.
    for (int nCell = 0; nCell < 81; ++nCell) {
        // The shields follow the same order as the puzzle string: character nCell belongs to cell
        // nCell, and '0' stands for an empty cell, so '7' expects 7 and '0' expects 0.
        CWndShield* pShield = View().m_aShield[nCell];
        EXPECT_EQ(g_szOtherPuzzle[nCell] - '0', pShield->m_nDigit) << nCell;
        // A given's window lies wholly outside the canvas's client area, while an empty cell's
        // window overlaps it. The test is therefore on the rectangles, not on IsShown.
        EXPECT_EQ(g_szOtherPuzzle[nCell] == '0',
                  pShield->GetRect().Intersects(View().GetCanvas()->GetClientRect()))
            << nCell;
    }
}

// The move must come back from the file and not from memory, so a new game is put in between the
// save and the second open.
TEST(SingleDocument, SaveAndOpenRoundTripThroughTheFileCommands) {
    ResetGame();
    std::string strPath = WriteGame("round.sud", g_szPuzzle);
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(strPath, wxDOC_SILENT));
    // Row, column, digit, counted from zero: (0, 2) is cell 0 * 9 + 2 = 2, the index read from
    // m_aCells below.
    Doc().SetDigit(0, 2, 4);
    EXPECT_TRUE(Doc().IsModified());
    SendCommand(wxID_SAVE);
    EXPECT_FALSE(Doc().IsModified());
    // The game already has a path from being opened, so Save writes there without asking anything.
    EXPECT_TRUE(Boxes().shown.empty());

    // Another game, then the saved one again: the move is back, in play mode.
    Dialogs().Expect("New Game", [](wxDialog& dialog) {
        ClickRadio(dialog, IDC_NEW_MANUAL);
        return wxID_OK;
    });
    SendCommand(wxID_NEW);
    // Proves the 4 is gone before the file is read again; otherwise the check after reopening
    // would pass on a leftover.
    EXPECT_EQ(0, Doc().m_board.m_aCells[2]);
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(strPath, wxDOC_SILENT));
    EXPECT_EQ(4, Doc().m_board.m_aCells[2]);
    // The move history is stored with the figures, so the reopened game can still take the move
    // back.
    EXPECT_TRUE(Doc().CanUndo());
}

// Follows the save question through three triggers: opening another file, closing the frame and
// the Exit command. Cancel must stop whichever action raised it, and No lets the open go on
// without saving.
TEST(SingleDocument, ModifiedGameAsksBeforeItIsReplaced) {
    ResetGame();
    Doc().SetConfigureMode(false);
    Doc().SetDigit(4, 4, 1);
    std::string strPath = WriteGame("replace.sud", g_szPuzzle);
    // Answers are set before the action that raises the box. Cancel makes CreateDocument return
    // null, and the 1 in cell 4 * 9 + 4 = 40 must survive.
    Boxes().answers = {platform::IDCANCEL};
    EXPECT_EQ(nullptr, App().GetDocManager()->CreateDocument(strPath, wxDOC_SILENT));
    ASSERT_EQ(1u, Boxes().shown.size());
    // The game has never been saved or opened by name, so the question calls it Untitled; after
    // the file is open the same question names replace.sud.
    EXPECT_EQ("Save changes to Untitled?", Boxes().shown[0].strText);
    EXPECT_EQ(1, Doc().m_board.m_aCells[40]);

    Boxes().answers = {platform::IDNO};
    EXPECT_NE(nullptr, App().GetDocManager()->CreateDocument(strPath, wxDOC_SILENT));
    // Cell 0 is a given in the puzzle file, so this shows that the file's game really replaced the
    // discarded one.
    EXPECT_TRUE(Doc().m_board.m_abGiven[0]);

    // Closing the window asks the same; Cancel keeps the window.
    Doc().SetDigit(0, 2, 4);
    Boxes().answers = {platform::IDCANCEL};
    // Close returns false when the close event was vetoed. The next check is separate because a wx
    // frame is only marked for deletion at first and destroyed later.
    EXPECT_FALSE(Frame().Close());
    EXPECT_FALSE(Frame().IsBeingDeleted());
    EXPECT_EQ("Save changes to replace.sud?", Boxes().shown.back().strText);
    // Earlier questions are still in the list, so Exit is judged by the count going up by exactly
    // one.
    size_t nBoxes = Boxes().shown.size();
    Boxes().answers = {platform::IDCANCEL};
    SendCommand(ID_APP_EXIT);
    EXPECT_EQ(nBoxes + 1, Boxes().shown.size());
    EXPECT_FALSE(Frame().IsBeingDeleted());
}

TEST(SingleDocument, FileThatIsNotAGameLeavesTheGameAlone) {
    ResetGame();
    std::string strGood = WriteGame("good.sud", g_szPuzzle);
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(strGood, wxDOC_SILENT));
    std::string strBad = TempDir() + "/bad.sud";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is opened below.
    std::ofstream(strBad) << "not a game";
    EXPECT_EQ(nullptr, App().GetDocManager()->CreateDocument(strBad, wxDOC_SILENT));
    // One box only: the good game is unmodified, so no save question comes before the format
    // error.
    ASSERT_EQ(1u, Boxes().shown.size());
    EXPECT_EQ("Unexpected file format.", Boxes().shown[0].strText);
    EXPECT_EQ("good.sud - The Sudoku Numora IIIc", Frame().GetTitle());
    EXPECT_TRUE(Doc().m_board.m_abGiven[0]);
}

// An empty file is no game, whichever way it arrives: "Unexpected file format.", and the game,
// its title and the recent list stay as they were.
TEST(SingleDocument, EmptyFileChangesNothingWhicheverWayItComes) {
    // The handed-over way sends the path to this very process, which works only once its listener
    // is up.
    ASSERT_TRUE(PumpUntil([] { return App().IsListening(); }));
    CDocManagerSuDoKu* pManager = App().GetDocManager();
    wxFileHistory* pHistory = pManager->GetFileHistory();
    const std::string strEmpty = TempDir() + "/empty.sud";
    std::ofstream(strEmpty).close();
    // The name goes to SCOPED_TRACE so that a failure tells which way it came from; the function
    // performs the opening.
    struct Way {
        const char* szName;
        std::function<void()> fnOpen;
    } ways[] = {
        {"File Open", [&] { pManager->CreateDocument(strEmpty, wxDOC_SILENT); }},
        {"recent file", [] { SendCommand(wxID_FILE1); }},
        {"handed over", [&] { EXPECT_TRUE(SendToRunningInstance(strEmpty)); }},
        {"dropped", [&] {
             wxArrayString files;
             files.Add(strEmpty);
             auto* pTarget = dynamic_cast<wxFileDropTarget*>(View().GetCanvas()->GetDropTarget());
             ASSERT_NE(nullptr, pTarget);
             // The drop target reports false because the dropped file did not become the document.
             EXPECT_FALSE(pTarget->OnDropFiles(10, 10, files));
         }},
    };
    // The whole starting state is built afresh for each way, so that one way's outcome can't hide
    // a fault in the next.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.szName);
        ResetGame();
        std::string strGood = WriteGame("kept.sud", g_szPuzzle);
        ASSERT_NE(nullptr, pManager->CreateDocument(strGood, wxDOC_SILENT));
        // Leaves the game modified, which is what makes the save question appear before the bad
        // file is tried.
        Doc().SetDigit(0, 2, 4);
        // The empty file was a game once: it stands in the list, below the open one.
        while (pHistory->GetCount() > 0) pHistory->RemoveFileFromHistory(0);
        pHistory->AddFileToHistory(strGood);
        // The history puts a newly added file first, so the empty file becomes entry 0, the one
        // wxID_FILE1 opens, and the good file entry 1.
        pHistory->AddFileToHistory(strEmpty);
        // Taken after the move, so the comparison at the end covers the unsaved change as well as
        // the puzzle.
        const std::vector<uint8_t> before = Doc().StoreBytes();
        Boxes().shown.clear();
        // No to the save question: the changes are given up only if another game came.
        Boxes().answers = {platform::IDNO};

        way.fnOpen();
        // The handed-over path may arrive only when events are processed, so the boxes are waited
        // for. The Pump after it gives an unwanted third box the chance to appear before the texts
        // are compared.
        ASSERT_TRUE(PumpUntil([] { return Boxes().shown.size() >= 2; }));
        Pump();
        // The order matters too: the user is asked about the changes first, and only then is the
        // file found unusable.
        EXPECT_EQ((std::vector<std::string>{"Save changes to kept.sud?", "Unexpected file format."}),
                  Boxes().Texts());
        EXPECT_EQ("kept.sud - The Sudoku Numora IIIc", Frame().GetTitle());
        EXPECT_EQ(strGood, Doc().GetPathName());
        // Answering No must not clear the flag by itself, since the changes are still in the game
        // and still unsaved.
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(before, Doc().StoreBytes());
        // The failed file is neither dropped from the list nor listed twice, and the order stays
        // the same.
        ASSERT_EQ(2u, pHistory->GetCount());
        EXPECT_EQ(strEmpty, pHistory->GetHistoryFile(0));
        EXPECT_EQ(strGood, pHistory->GetHistoryFile(1));
    }
    // The last round ends with a modified game; clearing the flag keeps a later step from meeting
    // the save question.
    WxDoc().Modify(false);
}

// The wx document and the game it holds stay in step: the flag is one flag, and saving and
// opening by name keep the game and wx's file name and title in step.
TEST(SingleDocument, SharedNamesKeepTheGameAndTheFrameworkInStep) {
    ResetGame();
    std::string strGame = WriteGame("shared.sud", g_szPuzzle);
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(strGame, wxDOC_SILENT));
    CWxDocSuDoKu& doc = WxDoc();
    CDocSuDoKu& game = Doc();
    game.SetDigit(0, 2, 4);
    // The qualified name bypasses any override and reads the framework's own flag, to be compared
    // with what the game reports.
    EXPECT_TRUE(doc.wxDocument::IsModified());
    EXPECT_TRUE(game.IsModified());

    std::string strCopy = TempDir() + "/shared-copy.sud";
    // Saving under a second name by a direct call makes that name the current one, so the wx file
    // name, the game's path and the caption must all change from shared.sud to the copy.
    ASSERT_TRUE(doc.OnSaveDocument(strCopy));
    EXPECT_FALSE(doc.wxDocument::IsModified());
    EXPECT_FALSE(game.IsModified());
    EXPECT_TRUE(doc.GetDocumentSaved());
    EXPECT_EQ(strCopy, doc.GetFilename().utf8_string());
    EXPECT_EQ(strCopy, game.GetPathName());
    EXPECT_EQ("shared-copy.sud - The Sudoku Numora IIIc", Frame().GetTitle());

    ResetGame();
    // The reset has emptied the board and the name, so the 4 and both paths seen below can only
    // come from this open.
    ASSERT_TRUE(doc.OnOpenDocument(strCopy));
    EXPECT_EQ(4, game.m_board.m_aCells[2]);
    EXPECT_FALSE(game.IsModified());
    EXPECT_EQ(strCopy, doc.GetFilename().utf8_string());
    EXPECT_EQ(strCopy, game.GetPathName());
    EXPECT_EQ("shared-copy.sud - The Sudoku Numora IIIc", Frame().GetTitle());
}

TEST(SingleDocument, DroppedFileOpensAsTheDocument) {
    ResetGame();
    std::string strPath = WriteGame("dropped.sud", g_szOtherPuzzle);
    // GetDropTarget returns the base type; the cast reaches OnDropFiles, so the drop can be made
    // without a real drag.
    auto* pTarget = dynamic_cast<wxFileDropTarget*>(View().GetCanvas()->GetDropTarget());
    ASSERT_NE(nullptr, pTarget);
    wxArrayString files;
    files.Add(strPath);
    EXPECT_TRUE(pTarget->OnDropFiles(10, 10, files));
    EXPECT_EQ("dropped.sud - The Sudoku Numora IIIc", Frame().GetTitle());
    // The frame takes files as well, so a drop that misses the board still finds a target.
    EXPECT_NE(nullptr, dynamic_cast<wxFileDropTarget*>(Frame().GetDropTarget()));
}

TEST(RecentFiles, KeepsTheNewestFourInTheMenuAndTheConfiguration) {
    ResetGame();
    CDocManagerSuDoKu* pManager = App().GetDocManager();
    wxFileHistory* pHistory = pManager->GetFileHistory();
    while (pHistory->GetCount() > 0) pHistory->RemoveFileFromHistory(0);
    // An empty list shows the greyed placeholder.
    EXPECT_EQ("Recent File", Frame().GetFileMenu()->FindItem(wxID_FILE1)->GetItemLabel());
    // The placeholder uses the id of the first recent entry, so it must be disabled while there is
    // no file behind it.
    EXPECT_FALSE(QueryUi(wxID_FILE1).bEnabled);
    std::vector<std::string> paths;
    // Five files for a list of four: recent0 is pushed out, leaving recent4 at entry 0 down to
    // recent1 at entry 3.
    for (int i = 0; i < 5; ++i) {
        paths.push_back(WriteGame("recent" + std::to_string(i) + ".sud", g_szPuzzle));
        ASSERT_NE(nullptr, pManager->CreateDocument(paths.back(), wxDOC_SILENT));
    }
    ASSERT_EQ(4u, pHistory->GetCount());
    EXPECT_EQ(paths[4], pHistory->GetHistoryFile(0));
    EXPECT_EQ(paths[1], pHistory->GetHistoryFile(3));

    // In the File menu where "Recent File" stood, before the separator and Exit.
    wxMenu* pFile = Frame().GetFileMenu();
    size_t nPos = 0;
    // Also stores the position of the first recent entry in nPos, from which the neighbouring
    // items are found.
    ASSERT_NE(nullptr, pFile->FindChildItem(wxID_FILE1, &nPos));
    // A fifth entry would have this id.
    EXPECT_EQ(nullptr, pFile->FindChildItem(wxID_FILE1 + 4));
    EXPECT_EQ("&1 " + paths[4], pFile->FindItem(wxID_FILE1)->GetItemLabel());
    // Four entries fill nPos to nPos + 3, so the separator is at nPos + 4 and Exit at nPos + 5.
    EXPECT_TRUE(pFile->FindItemByPosition(nPos + 4)->IsSeparator());
    EXPECT_EQ(ID_APP_EXIT, pFile->FindItemByPosition(nPos + 5)->GetId());
    EXPECT_TRUE(QueryUi(wxID_FILE1 + 3).bEnabled);

    // A recent entry opens its file.
    SendCommand(wxID_FILE1 + 2);
    // Offset 2 in the order recent4, recent3, recent2, recent1 is recent2. Opening it also moves
    // it to the front, which the reloaded list shows below.
    EXPECT_EQ("recent2.sud - The Sudoku Numora IIIc", Frame().GetTitle());

    // The configuration holds the list for the next start.
    wxFileConfig config("numora", wxString(), settings::ConfigFolder() + "/numora.conf",
                        wxString(), wxCONFIG_USE_LOCAL_FILE);
    // The history loads from the configuration's current group. A second configuration object on
    // the same file shows what was really written to disk, not what the running program remembers.
    config.SetPath("/RecentFiles");
    CFileHistorySuDoKu reloaded;
    reloaded.Load(config);
    EXPECT_EQ(4u, reloaded.GetCount());
    EXPECT_EQ(paths[2], reloaded.GetHistoryFile(0));
}

TEST(Settings, ConfigurationFolderIsPrivateAndTheDocumentHasTheSettings) {
    struct stat info {};
    ASSERT_EQ(0, stat(settings::ConfigFolder().utf8_str(), &info));
    // The mask removes the file type bits from st_mode; what is left must give the owner full
    // access and group and others none.
    EXPECT_EQ(0700u, info.st_mode & 0777);
    EXPECT_EQ("http://www.example.com", Doc().Settings().strSite);
    EXPECT_EQ("QELVANTOR", Doc().Settings().strUnlockCode);
}

TEST(Settings, ReadsTheSiteAndTheCodeWithDefaultsForBadValues) {
    // Two kinds of default are told apart: a missing key takes its default silently, while a key
    // that is present but unusable takes the default and is reported. The ftp scheme, an address
    // with a query and an empty code are the reported ones.
    struct {
        const char* szFile;
        const char* szSite;
        const char* szCode;
        bool bProblem;
    } aCases[] = {
        {"[Settings]\nWebSite=https://numora.test\nUnlockCode=OPEN\n", "https://numora.test",
         "OPEN", false},
        {"[Settings]\nWebSite=http://numora.test:8080\n", "http://numora.test:8080", "QELVANTOR",
         false},
        {"", "http://www.example.com", "QELVANTOR", false},
        {"[Settings]\nWebSite=ftp://numora.test\n", "http://www.example.com", "QELVANTOR", true},
        {"[Settings]\nWebSite=http://numora.test/x?y\n", "http://www.example.com", "QELVANTOR",
         true},
        {"[Settings]\nUnlockCode=\n", "http://www.example.com", "QELVANTOR", true},
    };
    for (const auto& c : aCases) {
        // The configuration is read from memory, so the cases neither touch nor depend on the
        // user's file.
        wxStringInputStream input(c.szFile);
        wxFileConfig config(input);
        // Declared inside the loop, so a problem from one case can't be counted for the next.
        std::string strProblems;
        CDocSettings settings = settings::Read(config, strProblems);
        EXPECT_EQ(c.szSite, settings.strSite) << c.szFile;
        EXPECT_EQ(c.szCode, settings.strUnlockCode) << c.szFile;
        EXPECT_EQ(c.bProblem, !strProblems.empty()) << c.szFile;
    }
}
