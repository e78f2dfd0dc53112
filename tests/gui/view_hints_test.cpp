// How the view follows the document: every update hint, and the cell reports that change the game.
#include <gtest/gtest.h>

#include "app/app_sudoku.h"
#include "view/commands/command_ids.h"
#include "app/dlg_new_game.h"
#include "app/doc_manager.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "document/move.h"
#include "harness.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;

namespace {

// Cell (0, 2) is empty in g_szPuzzle; its solution digit is 4.
constexpr int EMPTY_CELL = 2;
constexpr int EMPTY_ID = CellId(0, 2);

void StartAutoFill() {
    g_bShowCandidates = true;
    View().m_bAutoFill = false;
    View().OnAuto();
    ASSERT_TRUE(View().m_bAutoFill);
    ASSERT_TRUE(View().IsAutoFillTimerRunning());
}

void ExpectAutoFillStopped(const char* szWhen) {
    EXPECT_FALSE(View().m_bAutoFill) << szWhen;
    EXPECT_FALSE(View().IsAutoFillTimerRunning()) << szWhen;
    EXPECT_FALSE(QueryUi(ID_GAME_AUTO).bChecked) << szWhen;
}

}  // namespace

// Erase All shows the empty board: no old figures, marks or selection, every window on its
// square at once.
TEST(ViewHints, EraseAllClearsEveryWindowAndPutsItBack) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    Doc().SetDigit(0, EMPTY_CELL, 4);
    View().OnDocumentUpdate(HINT_CELLS_CHANGED);
    Shield(EMPTY_CELL).m_nColor = 3;
    Shield(EMPTY_CELL).m_bPressed = true;
    ASSERT_EQ(4, Shield(EMPTY_CELL).m_nDigit);
    ASSERT_FALSE(Shield(0).GetRect().Intersects(View().GetCanvas()->GetClientRect()));
    StartAutoFill();
    // A fly-away in progress ("Remove...").
    Shield(EMPTY_CELL + 1).FlyTo(600, 700, 2000);
    ASSERT_TRUE(Shield(EMPTY_CELL + 1).IsFlying());

    Boxes().answers = {platform::IDYES};
    SendCommand(ID_EDIT_ERASE_ALL);
    EXPECT_EQ(1u, Boxes().shown.size());
    EXPECT_FALSE(Shield(EMPTY_CELL + 1).IsFlying());
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_EQ(0, Shield(nCell).m_nDigit) << nCell;
        EXPECT_EQ(0, Shield(nCell).m_nColor) << nCell;
        EXPECT_FALSE(Shield(nCell).m_bPressed) << nCell;
        EXPECT_TRUE(OnSquare(nCell)) << nCell;
        EXPECT_TRUE(Shield(nCell).m_abCandPossible[5]) << nCell;
    }
    ExpectAutoFillStopped("after Erase All");
    EXPECT_FALSE(View().IsFlying());
}

// A loaded game shows its own figures and candidate flags, with no marks or selection left from
// the game before; the windows of givens fly away, the others to their squares.
TEST(ViewHints, ALoadedGameShowsItsOwnFiguresAndFlags) {
    FreshBoard();
    // A game with a player's figure and a disabled candidate, saved and opened again.
    OpenPuzzle(g_szPuzzle);
    Doc().SetDigit(0, EMPTY_CELL, 4);
    Doc().SetCandidate(0, 3, 6, false);
    std::string strPath = TempDir() + "/own.sud";
    std::string strError;
    ASSERT_TRUE(Doc().SaveFile(strPath, strError)) << strError;

    // Stale state of another game in the windows.
    FreshBoard();
    Doc().SetConfigureMode(false);
    for (int nCell = 0; nCell < 81; ++nCell) {
        Shield(nCell).m_nDigit = 9;
        Shield(nCell).m_nColor = 2;
        Shield(nCell).m_bPressed = true;
    }
    StartAutoFill();
    // The pointer was on a palette digit and on a cell of the old game.
    View().m_bRedLines = true;
    View().OnMouseMove(View().PaletteRect(5).left + 5, View().PaletteRect(5).top + 5);
    ASSERT_EQ(5, View().m_nHighlightDigit);
    View().OnCellMouseMove(CellId(0, 0));
    ASSERT_TRUE(Shield(1).m_bHighlight);
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(strPath, wxDOC_SILENT));
    // The old game's hover is gone with it.
    EXPECT_EQ(0, View().m_nHighlightDigit);
    EXPECT_EQ(-1, View().m_nHoverRow);
    EXPECT_EQ(CRect{}, View().m_rcRowBand);
    EXPECT_FALSE(Shield(1).m_bHighlight);
    EXPECT_EQ(0, Shield(1).m_nHover);
    View().m_bRedLines = false;

    const CBoard& board = Doc().m_board;
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_EQ(board.m_aCells[nCell], Shield(nCell).m_nDigit) << nCell;
        EXPECT_EQ(0, Shield(nCell).m_nColor) << nCell;
        EXPECT_FALSE(Shield(nCell).m_bPressed) << nCell;
        for (int d = 1; d <= 9; ++d)
            EXPECT_EQ(board.m_abEnabled[nCell][d], Shield(nCell).m_abCandEnabled[d]) << nCell;
        if (board.m_abGiven[nCell])
            EXPECT_FALSE(Shield(nCell).GetRect().Intersects(View().GetCanvas()->GetClientRect()))
                << "given " << nCell;
        else
            EXPECT_TRUE(OnSquare(nCell)) << nCell;
    }
    EXPECT_EQ(4, Shield(EMPTY_CELL).m_nDigit);
    EXPECT_FALSE(Shield(3).m_abCandEnabled[6]);
    ExpectAutoFillStopped("after a load");
}

TEST(ViewHints, NewGameResetsTheWindowsAndFliesThemIn) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    StartAutoFill();
    Shield(EMPTY_CELL).m_nColor = 4;
    Dialogs().Expect("New Game", [](wxDialog& dialog) {
        ClickRadio(dialog, IDC_NEW_MANUAL);
        return wxID_OK;
    });
    SendCommand(wxID_NEW);
    ASSERT_TRUE(Dialogs().AllAnswered());
    EXPECT_TRUE(Doc().m_bConfigure);
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_TRUE(OnSquare(nCell)) << nCell;
        EXPECT_EQ(0, Shield(nCell).m_nDigit) << nCell;
        EXPECT_EQ(0, Shield(nCell).m_nColor) << nCell;
    }
    ExpectAutoFillStopped("after New");
}

// Undo and Redo in configure mode: the given's window comes back and goes away again, and the
// view shows what the board holds.
TEST(ViewHints, UndoAndRedoOfAGivenMoveItsWindow) {
    FreshBoard();
    ASSERT_TRUE(Doc().m_bConfigure);
    View().OnCellDigit(CellId(4, 4), 7);
    EXPECT_TRUE(Doc().m_board.m_abGiven[40]);
    EXPECT_TRUE(Parked(40));

    SendCommand(wxID_UNDO);
    EXPECT_FALSE(Doc().m_board.m_abGiven[40]);
    EXPECT_TRUE(OnSquare(40));
    EXPECT_EQ(0, Shield(40).m_nDigit);
    EXPECT_EQ(wxSize(View().m_nCellSize, View().m_nCellSize), Shield(40).GetSize());

    SendCommand(ID_EDIT_REDO);
    EXPECT_TRUE(Doc().m_board.m_abGiven[40]);
    EXPECT_FALSE(Shield(40).GetRect().Intersects(View().GetCanvas()->GetClientRect()));
}

TEST(ViewHints, UndoInPlayModeBringsBackFiguresAndFlags) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    View().OnCellDigit(EMPTY_ID, 4);
    Doc().SetCandidate(0, 3, 2, false);
    EXPECT_FALSE(Shield(3).m_abCandEnabled[2]);
    SendCommand(wxID_UNDO);
    EXPECT_TRUE(Shield(3).m_abCandEnabled[2]);
    SendCommand(wxID_UNDO);
    EXPECT_EQ(0, Shield(EMPTY_CELL).m_nDigit);
    // Cell (0, 6) can take a 4 only while (0, 2) is empty.
    EXPECT_TRUE(Shield(6).m_abCandPossible[4]);
    SendCommand(ID_EDIT_REDO);
    EXPECT_EQ(4, Shield(EMPTY_CELL).m_nDigit);
    EXPECT_FALSE(Shield(6).m_abCandPossible[4]);
}

TEST(ViewHints, CandidateHintsCopyTheBoardsFlags) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    Doc().SetCandidate(0, EMPTY_CELL, 1, false);
    EXPECT_FALSE(Shield(EMPTY_CELL).m_abCandEnabled[1]);
    Doc().SetCandidate(0, EMPTY_CELL, 1, true);
    EXPECT_TRUE(Shield(EMPTY_CELL).m_abCandEnabled[1]);
}

// In configure mode a figure becomes a given whose window leaves; erasing one keeps the window.
TEST(ViewReports, ConfigureModeFiguresAndErasures) {
    FreshBoard();
    View().OnCellDigit(CellId(2, 2), 0);
    EXPECT_TRUE(OnSquare(20));
    View().OnCellDigit(CellId(2, 2), 3);
    EXPECT_TRUE(Parked(20));
    EXPECT_EQ(wxSize(20, 20), Shield(20).GetSize());
    EXPECT_EQ(3, Doc().m_board.m_aSolution[20]);
    EXPECT_FALSE(Shield(21).m_abCandPossible[3]);
}

// A candidate switched in one cell is switched in every pressed cell, each a move of its own;
// cells that already had it that way record nothing.
TEST(ViewReports, ACandidateSwitchReachesEveryPressedCell) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    g_bShowCandidates = true;
    const int anPressed[] = {3, 5, 6, 8};
    Doc().SetCandidate(0, 8, 7, false);  // one of them has it off already
    const int nBefore = Doc().m_nHistoryCount;
    for (int nCell : anPressed) Shield(nCell).m_bPressed = true;
    Shield(EMPTY_CELL).m_abCandEnabled[7] = false;  // the reporting cell switched its own
    View().OnCellCandidate(EMPTY_ID, 7, false);
    EXPECT_EQ(nBefore + 4, Doc().m_nHistoryCount);
    for (int nCell : {EMPTY_CELL, 3, 5, 6, 8}) {
        EXPECT_FALSE(Doc().m_board.m_abEnabled[nCell][7]) << nCell;
        EXPECT_FALSE(Shield(nCell).m_abCandEnabled[7]) << nCell;
    }
    for (int i = 0; i < 4; ++i) {
        const CMove& move = Doc().m_aHistory[nBefore + i];
        EXPECT_EQ(MOVE_ENABLE, move.m_nKind);
        EXPECT_EQ(7, move.m_nValue);
    }
    EXPECT_EQ(2, Doc().m_aHistory[nBefore].m_nCol);
    // Each entry undoes one cell.
    SendCommand(wxID_UNDO);
    EXPECT_TRUE(Doc().m_board.m_abEnabled[6][7]);
    EXPECT_TRUE(Shield(6).m_abCandEnabled[7]);
    EXPECT_FALSE(Doc().m_board.m_abEnabled[5][7]);
}

// In configure mode the board keeps its candidates, and so do the windows.
TEST(ViewReports, ACandidateSwitchInConfigureModeChangesNothing) {
    FreshBoard();
    for (int nCell : {10, 11}) Shield(nCell).m_bPressed = true;
    Shield(9).m_abCandEnabled[4] = false;
    View().OnCellCandidate(CellId(1, 0), 4, false);
    EXPECT_EQ(0, Doc().m_nHistoryCount);
    for (int nCell : {9, 10, 11}) {
        EXPECT_TRUE(Doc().m_board.m_abEnabled[nCell][4]) << nCell;
        EXPECT_TRUE(Shield(nCell).m_abCandEnabled[4]) << nCell;
    }
}

// A plain release lets go of every pressed cell, and their candidates lose the pressed offset.
TEST(ViewReports, AReleaseLetsGoOfEveryCell) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    g_bShowCandidates = true;
    View().RefreshCandidates();
    Shield(3).m_bPressed = true;
    Shield(3).LayoutCandidates();
    // Candidate 2 is possible in (0, 3).
    const CRect rcPressed = Shield(3).m_rcCand[2];
    ASSERT_FALSE(rcPressed.IsEmpty());
    Shield(5).m_bPressed = true;
    View().OnCellPress(CellId(0, 5), true, false);
    EXPECT_TRUE(Shield(3).m_bPressed);
    View().OnCellPress(CellId(0, 5), false, true);
    EXPECT_TRUE(Shield(3).m_bPressed);
    View().OnCellPress(CellId(0, 5), false, false);
    EXPECT_FALSE(Shield(3).m_bPressed);
    EXPECT_FALSE(Shield(5).m_bPressed);
    EXPECT_EQ(rcPressed.Offset(-1, -1), Shield(3).m_rcCand[2]);
}

// "Remove...": the cell becomes a given holding its solution digit, the game is modified, and
// the window flies away.
TEST(ViewReports, RemoveMakesACorrectGiven) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    // A wrong figure of the player's.
    View().OnCellDigit(EMPTY_ID, 9);
    WxDoc().Modify(false);
    Shield(3).m_bPressed = true;
    Boxes().answers.push_back(platform::IDYES);
    View().OnCellRemove(EMPTY_ID);
    ASSERT_EQ(1u, Boxes().shown.size());
    EXPECT_EQ("Do you like to simplify the puzzle\nby removing this item?",
              Boxes().shown[0].strText);
    EXPECT_EQ(platform::MB_YESNO, Boxes().shown[0].nType & 0xF);
    EXPECT_TRUE(Doc().m_board.m_abGiven[EMPTY_CELL]);
    EXPECT_EQ(4, Doc().m_board.m_aCells[EMPTY_CELL]);
    EXPECT_EQ(Doc().m_board.m_aSolution[EMPTY_CELL], Doc().m_board.m_aCells[EMPTY_CELL]);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_FALSE(Shield(3).m_bPressed);
    EXPECT_FALSE(Shield(EMPTY_CELL).m_bPressed);
    EXPECT_TRUE(Shield(EMPTY_CELL).IsFlying());
    EXPECT_EQ(" 31 visible cells", Doc().GetProperty(1));
    // The rest solved by the player: the board counts as solved.
    for (int nCell = 0; nCell < 81; ++nCell)
        if (!Doc().m_board.m_abGiven[nCell])
            Doc().SetDigit(nCell / 9, nCell % 9, g_szSolution[nCell] - '0');
    EXPECT_EQ(platform::WAVE_SOLVED, Sound().played.back().nResource);
    // A size change lands the window at once, out of sight.
    SetClientHeight(560);
    EXPECT_FALSE(Shield(EMPTY_CELL).IsFlying());
    EXPECT_TRUE(Parked(EMPTY_CELL));
    SetClientHeight(600);
}

TEST(ViewReports, RemoveAnsweredNoChangesNothingButTheSelection) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    Shield(3).m_bPressed = true;
    g_bShowCandidates = true;
    View().RefreshCandidates();
    Shield(EMPTY_CELL).LayoutCandidates();
    const CRect rcCandidate = Shield(EMPTY_CELL).m_rcCand[4];
    ASSERT_FALSE(rcCandidate.IsEmpty());
    Boxes().answers.push_back(platform::IDNO);
    View().OnCellRemove(EMPTY_ID);
    // Pressed for the question and released after it, with no pressed offset left.
    EXPECT_EQ(rcCandidate, Shield(EMPTY_CELL).m_rcCand[4]);
    EXPECT_EQ(1u, Boxes().shown.size());
    EXPECT_FALSE(Doc().m_board.m_abGiven[EMPTY_CELL]);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Shield(3).m_bPressed);
    EXPECT_TRUE(OnSquare(EMPTY_CELL));
}

// Without a solution digit (configure mode) the cell cannot become a given: no question.
TEST(ViewReports, RemoveWithoutASolutionDigitIsRefused) {
    FreshBoard();
    View().OnCellRemove(CellId(3, 3));
    EXPECT_TRUE(Boxes().shown.empty());
    EXPECT_FALSE(Doc().m_board.m_abGiven[30]);
    EXPECT_TRUE(OnSquare(30));
}
