// The command table as the user meets it: menus, toolbar, keys and the update handlers' states.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "app/app_sudoku.h"
#include "app/doc_manager.h"
#include "view/commands/command_ids.h"
#include "app/command_table.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "harness.h"
#include "view/view_sudoku.h"

using namespace harness;

namespace {

// Every line of a menu: its label, "-" for a separator, "name>" then the lines of a sub-menu
// then "<".
void ListMenu(wxMenu* pMenu, std::vector<std::string>& lines) {
    // Lines are appended, never cleared, so the caller passes an empty vector. A sub-menu is
    // walked by recursion into the same vector, so "color scheme" comes out as "color scheme>",
    // "blue", "pink", "3x3w", "<". GetItemLabel keeps the "&" of the mnemonic and the tab before
    // the key, which is why the expected texts carry both.
    for (wxMenuItem* pItem : pMenu->GetMenuItems()) {
        if (pItem->IsSeparator()) {
            lines.push_back("-");
        } else if (pItem->IsSubMenu()) {
            lines.push_back(std::string(pItem->GetItemLabel().utf8_str()) + ">");
            ListMenu(pItem->GetSubMenu(), lines);
            lines.push_back("<");
        } else {
            lines.push_back(std::string(pItem->GetItemLabel().utf8_str()));
        }
    }
}

// Brings the game into play mode with one move that can be undone.
void MakeOneMove() {
    // The tests that call this count on the exact result: a 5 in the first cell, one entry in the
    // history and play mode switched on.
    ResetGame();
    Doc().SetConfigureMode(false);
    Doc().SetDigit(0, 0, 5);
    // A failed ASSERT leaves only this helper. The calling test is marked as failed but runs on.
    ASSERT_TRUE(Doc().CanUndo());
}

}  // namespace

// Each menu is flattened by ListMenu and then cut down from its end: first the later items, then,
// for File only, the part with the recent files. What is left must equal the fixed table.
TEST(Menus, EveryItemTextAndKeyInOrder) {
    wxMenuBar* pBar = Frame().GetMenuBar();
    // Asserted because the loop below uses the same index for the menu, expected and added, and
    // both tables have five entries.
    ASSERT_EQ(5u, pBar->GetMenuCount());
    std::vector<std::string> titles;
    for (size_t i = 0; i < pBar->GetMenuCount(); ++i)
        titles.push_back(std::string(pBar->GetMenuLabel(i).utf8_str()));
    EXPECT_EQ((std::vector<std::string>{"&File", "&Edit", "&View", "&Game", "&Help"}), titles);

    ResetGame();
    std::vector<std::vector<std::string>> expected = {
        {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "&Export Html",
         "Import...", "-", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-"},
        {"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "&Clear Solution", "&Erase All"},
        {"&Toolbar", "&Status Bar", "&Candidates", "&Red lines", "color scheme>", "blue", "pink",
         "3x3w", "<", "Eye Catcher"},
        {"&Play", "&Auto", "Prefer &Symetric"},
        {"&About Sudoku...", "Help (web, swe)...", "Help (web, eng)...",
         "Check for updates (web)..."},
    };
    // Items the program gained later, after each menu's own.
    const std::vector<std::vector<std::string>> added = {
        {"-", "Print Puzzles..."},
        {"-", "Copy Position", "Copy Puzzle", "Paste Puzzle"},
        {"-", "Show conflicts", "Show clock"},
        {"-", "&Hint\tCtrl+H", "&Check figures", "Practise a Technique...", "Pause\tPause",
         "Explain Puzzle..."},
        {}};
    // The later items must come off first. In the File menu they follow Exit, so "E&xit" is the
    // last line only after they are gone.
    for (size_t i = 0; i < expected.size(); ++i) {
        std::vector<std::string> lines;
        ListMenu(pBar->GetMenu(i), lines);
        // Without this check a menu shorter than its list of later items would put the iterator
        // below before the start of the vector.
        ASSERT_GE(lines.size(), added[i].size());
        EXPECT_EQ(added[i], std::vector<std::string>(lines.end() - added[i].size(), lines.end()))
            << "menu " << i;
        lines.resize(lines.size() - added[i].size());
        if (i == 0) {
            // Then the recent files (or the greyed "Recent File"), a separator and Exit.
            ASSERT_GE(lines.size(), expected[0].size() + 3);
            // The three extra lines asserted above are the least the File menu can end with: one
            // recent entry, a separator and Exit. They also keep this start position inside the
            // vector.
            std::vector<std::string> tail(lines.begin() + expected[0].size(), lines.end());
            lines.resize(expected[0].size());
            ASSERT_EQ("E&xit", tail.back());
            EXPECT_EQ("-", tail[tail.size() - 2]);
            // With the separator and Exit dropped, tail holds nothing but recent entries, or the
            // single placeholder, hence the bounds of one and four.
            tail.resize(tail.size() - 2);
            ASSERT_GE(tail.size(), 1u);
            ASSERT_LE(tail.size(), 4u);
            if (tail[0] != "Recent File") {
                // Recent entries are numbered from 1 with the number as mnemonic, so the first
                // begins with "&1 " and the third with "&3 ". Three characters are enough to
                // compare because the list stops at four entries.
                for (size_t n = 0; n < tail.size(); ++n)
                    EXPECT_EQ("&" + std::to_string(n + 1) + " ", tail[n].substr(0, 3));
            }
        }
        // For the File menu, lines was shortened to the fixed items above, so the recent files,
        // which vary with earlier tests, play no part here.
        EXPECT_EQ(expected[i], lines) << "menu " << i;
    }
}

// The help string is what the status bar shows for a menu item. An empty string in the table means
// that the item must exist and have no prompt.
TEST(Menus, PromptsAreTheHelpStrings) {
    struct {
        int nId;
        const char* szHelp;
    } aCases[] = {
        {wxID_NEW, "Create a new document"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents"},
        {wxID_UNDO, "Undo the last action"},
        {ID_EDIT_REDO, "Redo"},
        {ID_VIEW_CANDIDATES, "Show possible candidate figures (pencil marks)"},
        {ID_GAME_AUTO, "Automatically fill in the figure whenever there is only one candidatee"},
        {ID_HELP_WEB_SWE, "Get the instructions on the web"},
        {ID_FILE_EXPORT_HTML, ""},
        {ID_GAME_PREFER_SYMMETRIC, ""},
    };
    for (const auto& c : aCases) {
        wxMenuItem* pItem = Frame().GetMenuBar()->FindItem(c.nId);
        ASSERT_NE(nullptr, pItem) << c.nId;
        EXPECT_EQ(c.szHelp, pItem->GetHelp()) << c.nId;
    }
}

TEST(Toolbar, ButtonsInOrderWithSeparatorsAndTips) {
    wxToolBar* pBar = Frame().GetToolBar();
    // Marks a separator in both lists, so that a single comparison checks the order of the buttons
    // and the place of every gap.
    const int SEP = -1;
    std::vector<int> expected = {wxID_NEW, wxID_OPEN, wxID_SAVE, SEP, wxID_PRINT, SEP, wxID_UNDO,
                                 ID_EDIT_REDO, SEP, ID_CONFIGURE, ID_GAME_PLAY, SEP, ID_GAME_AUTO,
                                 ID_VIEW_CANDIDATES, SEP, ID_VIEW_RED_LINES, SEP, ID_SCHEME_BLUE,
                                 ID_SCHEME_PINK, ID_SCHEME_3X3W, SEP, ID_VIEW_EYE_CATCHER};
    std::vector<int> ids;
    for (size_t i = 0; i < pBar->GetToolsCount(); ++i) {
        const wxToolBarToolBase* pTool = pBar->GetToolByPos(static_cast<int>(i));
        ids.push_back(pTool->IsSeparator() ? SEP : pTool->GetId());
    }
    EXPECT_EQ(expected, ids);
    EXPECT_EQ(wxSize(18, 17), pBar->GetToolBitmapSize());

    // The short help is the tip at the mouse pointer, the long help the prompt in the status bar.
    // The red lines button has neither, and the empty strings pin that down.
    struct {
        int nId;
        const char* szTip;
        const char* szPrompt;
    } aCases[] = {
        {wxID_NEW, "New", "Create a new document"},
        {wxID_PRINT, "Print", "Print the active document"},
        {ID_CONFIGURE, "configurate", "Configurate with black figures"},
        {ID_GAME_PLAY, "play mode", "Play with red figures"},
        {ID_VIEW_CANDIDATES, "Pencil candidates", "Show possible candidate figures (pencil marks)"},
        {ID_VIEW_RED_LINES, "", ""},
    };
    for (const auto& c : aCases) {
        EXPECT_EQ(c.szTip, pBar->GetToolShortHelp(c.nId)) << c.nId;
        EXPECT_EQ(c.szPrompt, pBar->GetToolLongHelp(c.nId)) << c.nId;
        const wxToolBarToolBase* pTool = pBar->FindById(c.nId);
        ASSERT_NE(nullptr, pTool);
        EXPECT_EQ(wxSize(18, 17), pTool->GetNormalBitmap().GetSize()) << c.nId;
    }
}

// A new game has no moves, so undo and redo are both off. The configure button is greyed and
// pressed at once, because configure mode is the mode in force. Automatic filling is off as well,
// while switching to play mode is on offer.
TEST(UpdateUi, FreshGameInConfigureMode) {
    ResetGame();
    struct {
        int nId;
        bool bEnabled;
        bool bChecked;
    } aCases[] = {
        {wxID_NEW, true, false},         {wxID_OPEN, true, false},
        {wxID_SAVE, true, false},        {wxID_SAVEAS, true, false},
        {ID_FILE_IMPORT, true, false},   {wxID_PRINT_SETUP, false, false},
        {wxID_UNDO, false, false},       {ID_EDIT_REDO, false, false},
        {ID_EDIT_ERASE_ALL, true, false}, {ID_GAME_PREFER_SYMMETRIC, true, false},
        {ID_CONFIGURE, false, true},
        {wxID_ABOUT, true, false},       {ID_APP_EXIT, true, false},
        // The board view's commands.
        {ID_VIEW_CANDIDATES, true, false}, {ID_HELP_UPDATES, true, false},
        {ID_GAME_PLAY, true, false},     {ID_VIEW_EYE_CATCHER, true, true},
        {ID_SCHEME_3X3W, true, true},    {ID_SCHEME_BLUE, true, false},
        {ID_GAME_AUTO, false, false},
        // Keys without a handler.
        {wxID_CUT, false, false},        {ID_NEXT_PANE, false, false},
    };
    // Enabled and checked are compared separately, so a failure names the command and shows which
    // of its two states is wrong.
    for (const auto& c : aCases) {
        CUiState state = QueryUi(c.nId);
        EXPECT_EQ(c.bEnabled, state.bEnabled) << "command " << c.nId;
        EXPECT_EQ(c.bChecked, state.bChecked) << "command " << c.nId;
    }
}

// Follows a single move through undo and redo. As it is the only move, undoing it empties the
// history on one side and fills it on the other, so the two commands swap their enabled states.
TEST(UpdateUi, UndoRedoAndModeFollowTheGame) {
    MakeOneMove();
    EXPECT_TRUE(QueryUi(wxID_UNDO).bEnabled);
    EXPECT_FALSE(QueryUi(ID_EDIT_REDO).bEnabled);
    // Play mode: the configure button stays greyed and is no longer pressed.
    EXPECT_FALSE(QueryUi(ID_CONFIGURE).bChecked);
    // The button is greyed in both modes; only its pressed state tells them apart.
    EXPECT_FALSE(QueryUi(ID_CONFIGURE).bEnabled);

    SendCommand(wxID_UNDO);
    // Zero stands for an empty cell.
    EXPECT_EQ(0, Doc().m_board.m_aCells[0]);
    EXPECT_FALSE(QueryUi(wxID_UNDO).bEnabled);
    EXPECT_TRUE(QueryUi(ID_EDIT_REDO).bEnabled);
    SendCommand(ID_EDIT_REDO);
    EXPECT_EQ(5, Doc().m_board.m_aCells[0]);

    // Sent twice so that the option ends switched off again, the state that the test of a fresh
    // game expects.
    SendCommand(ID_GAME_PREFER_SYMMETRIC);
    EXPECT_TRUE(QueryUi(ID_GAME_PREFER_SYMMETRIC).bChecked);
    SendCommand(ID_GAME_PREFER_SYMMETRIC);
    EXPECT_FALSE(QueryUi(ID_GAME_PREFER_SYMMETRIC).bChecked);
}

// Reads the states from the real menu items and toolbar buttons, where the two tests above ask
// through QueryUi.
TEST(UpdateUi, MenuItemsAndToolsShowTheStates) {
    MakeOneMove();
    wxMenuBar* pBar = Frame().GetMenuBar();
    // The refresh is forced here for the menus and the toolbar, so the checks do not depend on
    // when wxWidgets would next do it by itself.
    for (size_t i = 0; i < pBar->GetMenuCount(); ++i) pBar->GetMenu(i)->UpdateUI();
    Frame().GetToolBar()->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    EXPECT_TRUE(pBar->FindItem(wxID_UNDO)->IsEnabled());
    EXPECT_FALSE(pBar->FindItem(ID_EDIT_REDO)->IsEnabled());
    EXPECT_FALSE(pBar->FindItem(wxID_PRINT_SETUP)->IsEnabled());
    EXPECT_TRUE(Frame().GetToolBar()->GetToolEnabled(wxID_UNDO));
    EXPECT_FALSE(Frame().GetToolBar()->GetToolEnabled(ID_CONFIGURE));
    EXPECT_FALSE(Frame().GetToolBar()->GetToolState(ID_CONFIGURE));

    ResetGame();
    // Items and buttons keep the state they were last given, so a second refresh is needed before
    // they can reflect the reset game.
    for (size_t i = 0; i < pBar->GetMenuCount(); ++i) pBar->GetMenu(i)->UpdateUI();
    Frame().GetToolBar()->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    EXPECT_FALSE(pBar->FindItem(wxID_UNDO)->IsEnabled());
    EXPECT_TRUE(Frame().GetToolBar()->GetToolState(ID_CONFIGURE));
    EXPECT_FALSE(Frame().GetToolBar()->GetToolEnabled(ID_CONFIGURE));
}

// Neither command has a button in the toolbar list above, so both are sent by their id.
TEST(HiddenCommands, CheckSolvableAndOnlineSolverReachTheDocument) {
    ResetGame();
    SendCommand(ID_CHECK_SOLVABLE);
    ASSERT_EQ(1u, Boxes().shown.size());
    // More than 100 solutions fit the board of a fresh game, so the command answers with this text
    // instead of a count.
    EXPECT_EQ("This puzzle has more than 100 solutions...", Boxes().shown[0].strText);
    EXPECT_EQ("Check if the puzzle is solvable...",
              commands::Prompt(ID_CHECK_SOLVABLE));
    EXPECT_EQ("solvable", commands::ToolTip(ID_CHECK_SOLVABLE));

    std::string strPath = WriteGame("solver.sud", g_szPuzzle);
    // The solver command gets a real puzzle to send, loaded from a file.
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(strPath, wxDOC_SILENT));
    SendCommand(ID_ONLINE_SOLVER);
    ASSERT_EQ(1u, Shell().opened.size());
    // Only the path and the start of the query are looked for; the digits that follow are not
    // compared.
    EXPECT_NE(std::string::npos, Shell().opened[0].find("/en/solve/index.php?pz1="));
}

// Real key presses: Alt+Backspace undoes; the five keys without a handler change nothing.
TEST(Keys, AltBackspaceUndoesAndTheOtherExtraKeysDoNothing) {
    // The move gives the keys something to damage: a stray cut, delete or undo would show in the
    // cell or in the history count.
    MakeOneMove();
    Frame().Raise();
    wxWindow* pCanvas = View().GetCanvas();
    wxUIActionSimulator sim;
    sim.MouseMove(pCanvas->GetScreenRect().GetPosition() + wxPoint(300, 300));
    // Simulated keys go to whatever window has the keyboard focus, so the frame is raised and the
    // canvas focused, and the pending events are handled, before the first key.
    pCanvas->SetFocus();
    Pump();
    struct {
        int nKey;
        int nModifiers;
    } aNothing[] = {{'X', wxMOD_CONTROL}, {WXK_DELETE, wxMOD_SHIFT}, {'C', wxMOD_CONTROL},
                    {WXK_INSERT, wxMOD_CONTROL}, {'V', wxMOD_CONTROL}, {WXK_INSERT, wxMOD_SHIFT},
                    {WXK_F6, wxMOD_NONE},        {WXK_F6, wxMOD_SHIFT}};
    // Eight key presses for five commands: by convention the first six are the two forms each of
    // cut, copy and paste, and F6 with and without Shift moves between panes. Events are handled
    // after each press, so that its effect, if there is one, has happened before the checks.
    for (const auto& key : aNothing) {
        sim.Char(key.nKey, key.nModifiers);
        Pump();
    }
    EXPECT_EQ(5, Doc().m_board.m_aCells[0]);
    EXPECT_EQ(1, Doc().m_nHistoryCount);
    EXPECT_TRUE(Boxes().shown.empty());

    sim.Char(WXK_BACK, wxMOD_ALT);
    // The key press reaches the program through the window system with some delay, so the test
    // waits up to three seconds for the undo instead of checking at once.
    EXPECT_TRUE(PumpUntil([] { return !Doc().CanUndo(); }, 3000));
    EXPECT_EQ(0, Doc().m_board.m_aCells[0]);
}
