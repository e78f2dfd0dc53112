// Hint and Check on the board: the three presses of Hint against GiveHint's own choice, the
// faults it reports first, the case without a known step, Check's count and marks, when both
// are greyed, and what clears their marks.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include <cstring>
#include <string>

#include "app/app_sudoku.h"
#include "view/commands/command_ids.h"
#include "view/commands/extra_command_ids.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_globals.h"
#include "cells/shield_owner.h"
#include "cells/wnd_shield.h"
#include "harness.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;

namespace {

// Unique, and none of the twelve steps applies to its givens.
constexpr const char* NO_STEP_PUZZLE =
    "..9758.617.51462..6.12397.5...6945385943816273685279148..96.1..953412876..687....";
// Two solutions: the 5s and 4s of rows 7 and 8, columns 4 and 9, can swap.
constexpr const char* TWO_SOLUTIONS =
    "534678912672195348198342567859761423426853791713924856961.3728.287.1963.345286179";

std::string Status() {
    return Frame().GetStatusBar()->GetStatusText(0).ToStdString();
}

bool InUnit(int nUnit, int nCell) {
    if (nUnit < 9) return nCell / 9 == nUnit;
    if (nUnit < 18) return nCell % 9 == nUnit - 9;
    const int b = nUnit - 18;
    return nCell / 27 == b / 3 && nCell % 9 / 3 == b % 3;
}

// The one change GiveHint(STEP_APPLY) makes to a copy of the board.
struct CChange {
    int nCell = -1, nDigit = 0;
    bool bPlace = false;
};
CChange GiveHintChange(const CBoard& board) {
    CBoard copy = board;
    CChange change;
    EXPECT_TRUE(copy.GiveHint(STEP_APPLY));
    for (int i = 0; i < 81; ++i) {
        if (copy.m_aCells[i] != board.m_aCells[i]) change = {i, copy.m_aCells[i], true};
        for (int d = 1; d <= 9; ++d)
            if (copy.m_abEnabled[i][d] != board.m_abEnabled[i][d]) change = {i, d, false};
    }
    return change;
}

std::string CellText(int nCell, int nDigit, bool bPlace) {
    return "Row " + std::to_string(nCell / 9 + 1) + ", column " + std::to_string(nCell % 9 + 1) +
           ": " + (bPlace ? "" : "not ") + std::to_string(nDigit);
}

void ExpectNoMarks(const char* szWhen) {
    EXPECT_EQ(-1, View().HintUnit()) << szWhen;
    EXPECT_EQ(-1, View().HintMarkCell()) << szWhen;
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_FALSE(Shield(nCell).m_bHintUnit) << szWhen << " " << nCell;
        EXPECT_FALSE(Shield(nCell).m_bHintMark) << szWhen << " " << nCell;
        EXPECT_FALSE(View().IsCheckMark(nCell)) << szWhen << " " << nCell;
    }
}

// Follows the three presses from whatever board the game holds; the step GiveHint would take.
void PressThreeTimes(bool bCandidatesShown) {
    g_bShowCandidates = bCandidatesShown;
    const CBoard before = Doc().m_board;
    CHintStep step{};
    ASSERT_TRUE(before.FindHint(step));
    const CChange want = GiveHintChange(before);
    ASSERT_EQ(want.nCell, step.nCell);
    const int nHistory = Doc().m_nHistoryPos;

    SendCommand(ID_GAME_HINT);
    EXPECT_EQ(step.strText, Status());
    EXPECT_EQ(step.nUnit, View().HintUnit());
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_EQ(step.nUnit >= 0 && InUnit(step.nUnit, nCell), Shield(nCell).m_bHintUnit) << nCell;
        EXPECT_FALSE(Shield(nCell).m_bHintMark) << nCell;
    }
    // The pointer moving over the board leaves the marks alone.
    View().OnMouseMove(1, 1);
    View().OnCellMouseMove(CellId(4, 4));
    EXPECT_EQ(step.nUnit, View().HintUnit());

    SendCommand(ID_GAME_HINT);
    EXPECT_EQ(CellText(want.nCell, want.nDigit, want.bPlace), Status());
    for (int nCell = 0; nCell < 81; ++nCell)
        EXPECT_EQ(nCell == want.nCell, Shield(nCell).m_bHintMark) << nCell;
    EXPECT_EQ(nHistory, Doc().m_nHistoryPos) << "showing changed the game";

    SendCommand(ID_GAME_HINT);
    const CBoard& after = Doc().m_board;
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(after.m_aCells[i],
                  i == want.nCell && want.bPlace ? want.nDigit : before.m_aCells[i])
            << i;
        for (int d = 1; d <= 9; ++d)
            EXPECT_EQ(after.m_abEnabled[i][d], i == want.nCell && d == want.nDigit && !want.bPlace
                                                   ? false
                                                   : before.m_abEnabled[i][d])
                << i << " " << d;
    }
    EXPECT_EQ(nHistory + 1, Doc().m_nHistoryPos) << "one history entry";
    if (want.bPlace) {
        EXPECT_EQ(want.nDigit, Shield(want.nCell).m_nDigit);
    }
    ExpectNoMarks("after the step");
}

}  // namespace

TEST(ViewAssist, ThreePressesFollowGiveHint) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    ASSERT_TRUE(QueryUi(ID_GAME_HINT).bEnabled);
    PressThreeTimes(true);
    // Undo takes the step back in one.
    SendCommand(wxID_UNDO);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(Doc().m_board.m_aCells[i], g_szPuzzle[i] - '0') << i;
    // A whole solving path, candidates hidden, until the board is full.
    for (int n = 0; n < 60; ++n) {
        CHintStep step{};
        if (!Doc().m_board.FindHint(step)) break;
        SCOPED_TRACE("step " + std::to_string(n));
        PressThreeTimes(false);
        if (HasFailure()) break;
    }
    for (int i = 0; i < 81; ++i) EXPECT_EQ(Doc().m_board.m_aCells[i], g_szSolution[i] - '0') << i;
}

TEST(ViewAssist, AChangeBetweenPressesStartsAgain) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    CHintStep step{};
    ASSERT_TRUE(Doc().m_board.FindHint(step));
    SendCommand(ID_GAME_HINT);
    SendCommand(ID_GAME_HINT);
    ASSERT_EQ(step.nCell, View().HintMarkCell());
    // A right figure elsewhere: the marks go, and the next press is a first press again.
    int nOther = 0;
    while (Doc().m_board.m_aCells[nOther] != 0 || nOther == step.nCell) ++nOther;
    View().OnCellDigit(CellId(nOther / 9, nOther % 9), g_szSolution[nOther] - '0');
    ExpectNoMarks("after a move");
    CHintStep next{};
    ASSERT_TRUE(Doc().m_board.FindHint(next));
    SendCommand(ID_GAME_HINT);
    EXPECT_EQ(next.strText, Status());
    EXPECT_EQ(-1, View().HintMarkCell());
    // Undo, a mode change and another game clear the marks too.
    SendCommand(ID_GAME_HINT);
    ASSERT_NE(-1, View().HintMarkCell());
    SendCommand(wxID_UNDO);
    ExpectNoMarks("after undo");
    SendCommand(ID_GAME_HINT);
    SendCommand(ID_EDIT_REDO);
    ExpectNoMarks("after redo");
    SendCommand(ID_GAME_HINT);
    SendCommand(ID_GAME_HINT);
    ASSERT_NE(-1, View().HintMarkCell());
    // Another file: the same name would only bring the open game to the front.
    Doc().SetPathName("");
    OpenPuzzle(g_szOtherPuzzle);
    ExpectNoMarks("after another game");
}

struct CFaultCase {
    const char* szName;
    void (*make)();
    int nCell;
    const char* szText;
};

TEST(ViewAssist, FaultsAreReportedFirst) {
    const CFaultCase aCases[] = {
        {"a wrong figure at row 1, column 3 (the solution has 4)",
         [] { View().OnCellDigit(CellId(0, 2), 1); }, 2,
         "The figure in row 1, column 3 is not the solution's."},
        {"the solution's candidate 4 switched off at row 1, column 3",
         [] { View().OnCellCandidate(CellId(0, 2), 4, false); }, 2,
         "Candidate 4 in row 1, column 3 is switched off, but the solution needs it."},
        {"a wrong figure is found before a switched-off candidate",
         [] {
             View().OnCellCandidate(CellId(0, 2), 4, false);
             View().OnCellDigit(CellId(8, 0), 9);
         },
         72, "The figure in row 9, column 1 is not the solution's."},
    };
    for (const CFaultCase& test : aCases) {
        FreshBoard();
        OpenPuzzle(g_szPuzzle);
        test.make();
        const CBoard before = Doc().m_board;
        for (int nPress = 1; nPress <= 3; ++nPress) {
            SendCommand(ID_GAME_HINT);
            EXPECT_EQ(test.szText, Status()) << test.szName << ", press " << nPress;
            EXPECT_EQ(test.nCell, View().HintMarkCell()) << test.szName;
            EXPECT_TRUE(Shield(test.nCell).m_bHintMark) << test.szName;
            EXPECT_EQ(-1, View().HintUnit()) << test.szName;
        }
        EXPECT_EQ(0, std::memcmp(before.m_aCells, Doc().m_board.m_aCells, sizeof before.m_aCells))
            << test.szName << ": a fault report changed the board";
    }
}

TEST(ViewAssist, NoKnownStepThenOneFigure) {
    FreshBoard();
    OpenPuzzle(NO_STEP_PUZZLE);
    ASSERT_TRUE(QueryUi(ID_GAME_HINT).bEnabled);
    SendCommand(ID_GAME_HINT);
    EXPECT_EQ("No known step applies here: press again to see one figure.", Status());
    ExpectNoMarks("without a step");
    int nFirst = 0;
    while (NO_STEP_PUZZLE[nFirst] != '.' && NO_STEP_PUZZLE[nFirst] != '0') ++nFirst;
    const int nHistory = Doc().m_nHistoryPos;
    SendCommand(ID_GAME_HINT);
    EXPECT_EQ(Doc().m_board.m_aSolution[nFirst], Doc().m_board.m_aCells[nFirst]);
    EXPECT_NE(0, Doc().m_board.m_aCells[nFirst]);
    EXPECT_EQ(Doc().m_board.m_aCells[nFirst], Shield(nFirst).m_nDigit);
    EXPECT_EQ(nHistory + 1, Doc().m_nHistoryPos);
}

TEST(ViewAssist, CheckCountsAndMarksWrongFigures) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    if (View().IsShowingConflicts()) View().OnShowConflicts();
    SendCommand(ID_GAME_CHECK);
    EXPECT_EQ("All figures agree with the solution", Status());
    View().OnCellDigit(CellId(0, 2), 4);  // right
    SendCommand(ID_GAME_CHECK);
    EXPECT_EQ("All figures agree with the solution", Status());
    View().OnCellDigit(CellId(0, 3), 2);  // wrong: 6
    SendCommand(ID_GAME_CHECK);
    EXPECT_EQ("1 figure is wrong", Status());
    View().OnCellDigit(CellId(8, 0), 9);  // wrong: 3
    SendCommand(ID_GAME_CHECK);
    EXPECT_EQ("2 figures are wrong", Status());
    for (int nCell = 0; nCell < 81; ++nCell) {
        const bool bWrong = nCell == 3 || nCell == 72;
        EXPECT_EQ(bWrong, View().IsCheckMark(nCell)) << nCell;
        EXPECT_EQ(bWrong, Shield(nCell).m_bConflict) << nCell;
    }
    // The next move ends the marks.
    View().OnCellDigit(CellId(0, 5), 8);
    ExpectNoMarks("after the next move");
    for (int nCell = 0; nCell < 81; ++nCell) EXPECT_FALSE(Shield(nCell).m_bConflict) << nCell;
}

TEST(ViewAssist, GreyedUnlessThePlayerCanBeHelped) {
    FreshBoard();
    EXPECT_FALSE(QueryUi(ID_GAME_HINT).bEnabled) << "configure mode";
    EXPECT_FALSE(QueryUi(ID_GAME_CHECK).bEnabled) << "configure mode";
    OpenPuzzle(TWO_SOLUTIONS);
    EXPECT_FALSE(QueryUi(ID_GAME_HINT).bEnabled) << "two solutions";
    EXPECT_FALSE(QueryUi(ID_GAME_CHECK).bEnabled) << "two solutions";
    SendCommand(ID_GAME_HINT);
    ExpectNoMarks("a greyed Hint");
    Doc().SetPathName("");
    OpenPuzzle(g_szPuzzle);
    EXPECT_TRUE(QueryUi(ID_GAME_HINT).bEnabled);
    EXPECT_TRUE(QueryUi(ID_GAME_CHECK).bEnabled);
    SendCommand(ID_GAME_HINT);
    // Back to configure mode: greyed, and the marks are gone.
    SendCommand(ID_EDIT_ERASE_ALL);
    ExpectNoMarks("after Erase All");
    EXPECT_FALSE(QueryUi(ID_GAME_HINT).bEnabled);
}
