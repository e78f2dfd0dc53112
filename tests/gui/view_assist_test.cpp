// Hint and Check on the board: the three presses of Hint against the explained solver's own
// step (pattern, conclusion, the step taken one history entry a conclusion), the faults it
// reports first, hidden candidates shown, a puzzle the twelve steps cannot finish hinted to the
// end, Explain Puzzle's list, Check's count and marks, when both are greyed, and what clears
// their marks.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <cstring>
#include <string>

#include "app/app_sudoku.h"
#include "view/commands/command_ids.h"
#include "view/commands/extra_command_ids.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_colors.h"
#include "cells/shield_globals.h"
#include "cells/shield_owner.h"
#include "cells/wnd_shield.h"
#include "engine/candidate_masks.h"
#include "explain/explainer.h"
#include "explain/step_text.h"
#include "harness.h"
#include "hint_boards.h"
#include "tests/support/hint_fixture.h"
#include "view/explain_window.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;
using hint_boards::ALS_XY_WING_BOARD;
using hint_boards::BoardOf;
using hint_boards::OpenHintBoard;
using hint_boards::PressHint;
using hint_boards::W_WING_BOARD;

namespace {

// Unique, and none of the twelve steps of the developer's hint applies to its givens.
constexpr const char* NO_STEP_PUZZLE =
    "..9758.617.51462..6.12397.5...6945385943816273685279148..96.1..953412876..687....";
// Two solutions: the 5s and 4s of rows 7 and 8, columns 4 and 9, can swap.
constexpr const char* TWO_SOLUTIONS =
    "534678912672195348198342567859761423426853791713924856961.3728.287.1963.345286179";
// Its 27th explained step is an X-Wing on 1 that removes four candidates.
constexpr const char* X_WING_PUZZLE =
    ".5..3..7...7...8..6.42.75.9..........7.5.6.4.5.28.97.3..6...2....5.9.4..72.....96";

std::string Status() {
    return Frame().GetStatusBar()->GetStatusText(0).ToStdString();
}

void ExpectNoMarks(const char* szWhen) {
    EXPECT_EQ(nullptr, View().HintStep()) << szWhen;
    EXPECT_EQ(-1, View().HintMarkCell()) << szWhen;
    for (int nCell = 0; nCell < 81; ++nCell) {
        const CWndShield& shield = Shield(nCell);
        EXPECT_FALSE(shield.m_bHintUnit) << szWhen << " " << nCell;
        EXPECT_FALSE(shield.m_bHintMark) << szWhen << " " << nCell;
        EXPECT_EQ(HINT_CAND_NONE, shield.m_nHintCell) << szWhen << " " << nCell;
        for (int d = 1; d <= 9; ++d) {
            EXPECT_EQ(HINT_CAND_NONE, shield.m_anHintCand[d]) << szWhen << " " << nCell << " " << d;
        }
        EXPECT_FALSE(View().IsCheckMark(nCell)) << szWhen << " " << nCell;
        EXPECT_EQ(nullptr, shield.m_pHintOverlay) << szWhen << " " << nCell;
    }
    EXPECT_TRUE(View().HintOverlay().IsEmpty()) << szWhen;
}

}  // namespace

// X-Wing: the first press colours its candidates and marks its units, the second strikes what it
// removes and gives the whole sentence, the third removes them, each one entry Undo takes back.
TEST(ViewAssist, ThreePressesShowThePatternThenWhatItConcludesThenTakeIt) {
    const std::optional<test_support::CHintBoard> fixture =
        test_support::BoardBefore(X_WING_PUZZLE, explain::ETechnique::X_WING);
    ASSERT_TRUE(fixture);
    const explain::CStep& want = fixture->step;
    ASSERT_FALSE(want.eliminate.empty());
    FreshBoard();
    g_bShowCandidates = true;
    OpenHintBoard(*fixture);
    const int nHistory = Doc().m_nHistoryPos;

    PressHint();
    ASSERT_NE(nullptr, View().HintStep());
    EXPECT_TRUE(*View().HintStep() == want);
    EXPECT_FALSE(View().IsHintConcluding());
    EXPECT_EQ(explain::PlacePhrase(want), Status());
    for (const explain::CMark& mark : want.marks)
        EXPECT_EQ(mark.eRole == explain::ERole::FIN ? HINT_CAND_SECOND : HINT_CAND_FIRST,
                  Shield(mark.nCell).m_anHintCand[mark.nDigit])
            << mark.nCell << " " << mark.nDigit;
    for (int nCell = 0; nCell < 81; ++nCell) {
        bool bInBase = false, bInCover = false;
        for (const explain::CUnitMark& unit : want.units)
            (unit.eRole == explain::EUnitRole::COVER ? bInCover : bInBase) |= engine::UnitHas(unit.nUnit, nCell);
        EXPECT_EQ(bInBase || bInCover, Shield(nCell).m_bHintUnit) << nCell;
        // Cover columns apart from base rows; where they cross, the base's colour.
        EXPECT_EQ(bInCover && !bInBase, Shield(nCell).m_bHintCover) << nCell;
        for (int d = 1; d <= 9; ++d)
            EXPECT_NE(HINT_CAND_STRUCK, Shield(nCell).m_anHintCand[d]) << nCell << " " << d;
    }
    // The pointer moving over the board leaves the marks alone.
    View().OnMouseMove(1, 1);
    View().OnCellMouseMove(CellId(4, 4));
    EXPECT_NE(nullptr, View().HintStep());

    PressHint();
    EXPECT_TRUE(View().IsHintConcluding());
    EXPECT_EQ(explain::HintText(want), View().HelpStatus().ToStdString());
    for (const explain::CCandidate& gone : want.eliminate)
        EXPECT_EQ(HINT_CAND_STRUCK, Shield(gone.nCell).m_anHintCand[gone.nDigit]) << gone.nCell;
    EXPECT_EQ(nHistory, Doc().m_nHistoryPos) << "showing changed the game";

    PressHint();
    ExpectNoMarks("after the step");
    for (const explain::CCandidate& gone : want.eliminate)
        EXPECT_FALSE(Doc().m_board.m_abEnabled[gone.nCell][gone.nDigit]) << gone.nCell;
    const int nConclusions = static_cast<int>(want.eliminate.size() + want.place.size());
    EXPECT_EQ(nHistory + nConclusions, Doc().m_nHistoryPos) << "one history entry a conclusion";
    // Undo takes them back one at a time.
    SendCommand(wxID_UNDO);
    int nBack = 0;
    for (const explain::CCandidate& gone : want.eliminate)
        nBack += Doc().m_board.m_abEnabled[gone.nCell][gone.nDigit] ? 1 : 0;
    EXPECT_EQ(1, nBack);
    for (int i = 1; i < nConclusions; ++i) SendCommand(wxID_UNDO);
    for (const explain::CCandidate& gone : want.eliminate)
        EXPECT_TRUE(Doc().m_board.m_abEnabled[gone.nCell][gone.nDigit]) << gone.nCell;
}

std::string ToolTip() {
    wxToolTip* pTip = Frame().GetStatusBar()->GetToolTip();
    return pTip ? pTip->GetTip().utf8_string() : std::string();
}

// At the first-start size the second press of a W-Wing shows its conclusion first, whatever the
// pane cuts; the tooltip holds the whole text with its plain words.
TEST(ViewAssist, TheConclusionComesFirstInTheStatusBar) {
    const test_support::CHintBoard board = BoardOf(W_WING_BOARD);
    FreshBoard();
    g_bShowCandidates = true;
    const wxSize sizeBefore = Frame().GetSize();
    Frame().SetSize(wxSize(800, 630));
    Pump();
    OpenHintBoard(board);

    PressHint();
    ASSERT_NE(nullptr, View().HintStep());
    ASSERT_EQ(explain::ETechnique::W_WING, View().HintStep()->eTechnique);
    PressHint();
    ASSERT_TRUE(View().IsHintConcluding());
    const std::string strWhole = View().HelpStatus().utf8_string();
    EXPECT_EQ(explain::HintText(*View().HintStep()), strWhole);
    EXPECT_EQ(0u, strWhole.rfind("r4c9<>4: W-Wing: ", 0)) << strWhole;
    EXPECT_NE(std::string::npos, strWhole.find("In words: ")) << strWhole;
    // Cut with "…", which the locale's narrow strings cannot hold.
    const std::string strShown = Frame().GetStatusBar()->GetStatusText(0).utf8_string();
    EXPECT_EQ(0u, strShown.rfind("r4c9<>4: W-Wing", 0)) << strShown;
    if (strShown != strWhole) {
        EXPECT_EQ(0u, ToolTip().rfind(strWhole + "\n", 0)) << ToolTip();
    }
    // The legend names what is shown: its pincers, the chain's nodes, the strong link's unit and
    // what it removes.
    EXPECT_NE(std::string::npos,
              ToolTip().find("Colours: azure true chain nodes; violet pincers, false chain nodes; mint its units; "
                             "rose, struck through in black, what it removes"))
        << ToolTip();
    Frame().SetSize(sizeBefore);
    Pump();
}

// The three sets of an ALS-XY-Wing in three colours, each named in the status bar's tooltip.
TEST(ViewAssist, TheSetsOfAnAlsXyWingDifferAndTheLegendNamesThem) {
    FreshBoard();
    g_bShowCandidates = true;
    OpenHintBoard(BoardOf(ALS_XY_WING_BOARD));
    PressHint();
    const explain::CStep* pStep = View().HintStep();
    ASSERT_NE(nullptr, pStep);
    ASSERT_EQ(explain::ETechnique::ALS_XY_WING, pStep->eTechnique);
    for (const explain::CMark& mark : pStep->marks) {
        const uint8_t nWant = mark.eRole == explain::ERole::DEFINING ? HINT_CAND_FIRST
                              : mark.eRole == explain::ERole::PIVOT  ? HINT_CAND_PIVOT
                                                                     : HINT_CAND_SECOND;
        EXPECT_EQ(nWant, Shield(mark.nCell).m_nHintCell) << mark.nCell;
    }
    const std::string strTip = ToolTip();
    for (const char* sz : {"azure the first set", "violet the second set", "teal the pivot set"})
        EXPECT_NE(std::string::npos, strTip.find(sz)) << sz << "\n" << strTip;
    EXPECT_EQ(std::string::npos, strTip.find("rose")) << "nothing is struck before the second press";
}

TEST(ViewAssist, AChangeBetweenPressesStartsAgain) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    PressHint();
    PressHint();
    ASSERT_TRUE(View().IsHintConcluding());
    const explain::CStep first = *View().HintStep();
    // A right figure elsewhere: the marks go, and the next press is a first press again.
    int nOther = 0;
    while (Doc().m_board.m_aCells[nOther] != 0 ||
           (!first.place.empty() && nOther == first.place[0].nCell))
        ++nOther;
    View().OnCellDigit(CellId(nOther / 9, nOther % 9), g_szSolution[nOther] - '0');
    ExpectNoMarks("after a move");
    PressHint();
    ASSERT_NE(nullptr, View().HintStep());
    EXPECT_FALSE(View().IsHintConcluding());
    // Undo, a mode change and another game clear the marks too.
    SendCommand(wxID_UNDO);
    ExpectNoMarks("after undo");
    PressHint();
    SendCommand(ID_EDIT_REDO);
    ExpectNoMarks("after redo");
    PressHint();
    PressHint();
    ASSERT_NE(nullptr, View().HintStep());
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
            PressHint();
            EXPECT_EQ(test.szText, Status()) << test.szName << ", press " << nPress;
            EXPECT_EQ(test.nCell, View().HintMarkCell()) << test.szName;
            EXPECT_TRUE(Shield(test.nCell).m_bHintMark) << test.szName;
            EXPECT_EQ(nullptr, View().HintStep()) << test.szName;
        }
        EXPECT_EQ(0, std::memcmp(before.m_aCells, Doc().m_board.m_aCells, sizeof before.m_aCells))
            << test.szName << ": a fault report changed the board";
    }
}

// The pattern lies in the candidates: a first press with them hidden shows them, and says so.
TEST(ViewAssist, HiddenCandidatesAreShownByTheFirstPress) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    g_bShowCandidates = false;
    PressHint();
    EXPECT_TRUE(g_bShowCandidates);
    ASSERT_NE(nullptr, View().HintStep());
    EXPECT_EQ(explain::PlacePhrase(*View().HintStep()) + " (candidates shown)", Status());
    EXPECT_TRUE(QueryUi(ID_VIEW_CANDIDATES).bChecked);
}

// Where the twelve steps stop at once, the explained steps go on: presses of Hint alone finish
// the puzzle, and not one figure is given away.
TEST(ViewAssist, HintsAloneFinishAPuzzleTheTwelveStepsCannotStart) {
    FreshBoard();
    OpenPuzzle(NO_STEP_PUZZLE);
    for (int nPress = 0; nPress < 600 && !Doc().IsSolved(); ++nPress) {
        PressHint();
        ASSERT_NE("No known step applies here: press again to see one figure.", Status())
            << "press " << nPress;
    }
    EXPECT_TRUE(Doc().IsSolved());
    EXPECT_FALSE(QueryUi(ID_GAME_HINT).bEnabled);
}

// Explain Puzzle lists, from the board as it stands, the step the next hint shows first.
TEST(ViewAssist, ExplainPuzzleListsTheStepsFromTheBoardOn) {
    FreshBoard();
    OpenPuzzle(X_WING_PUZZLE);
    ASSERT_TRUE(QueryUi(ID_GAME_EXPLAIN).bEnabled);
    const int nHistory = Doc().m_nHistoryPos;
    SendCommand(ID_GAME_EXPLAIN);
    PumpUntil([] { return View().ExplainWindow() != nullptr; }, 20000);
    ASSERT_NE(nullptr, View().ExplainWindow());
    const std::string strListed = View().ExplainWindow()->Text().utf8_string();
    View().ExplainWindow()->Close();
    Pump();
    EXPECT_EQ(nullptr, View().ExplainWindow());
    EXPECT_EQ(nHistory, Doc().m_nHistoryPos) << "explaining changed the game";
    EXPECT_EQ(0u, strListed.find("Rating ")) << strListed;

    PressHint();
    PressHint();
    ASSERT_TRUE(View().IsHintConcluding());
    const explain::CStep& step = *View().HintStep();
    const std::string strFirst = "\n1. " + std::string(explain::TechniqueName(step.eTechnique)) +
                                 ": " + explain::Sentence(step) + "\n";
    EXPECT_NE(std::string::npos, strListed.find(strFirst)) << strListed;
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
    PressHint();
    ExpectNoMarks("a greyed Hint");
    Doc().SetPathName("");
    OpenPuzzle(g_szPuzzle);
    EXPECT_TRUE(QueryUi(ID_GAME_HINT).bEnabled);
    EXPECT_TRUE(QueryUi(ID_GAME_CHECK).bEnabled);
    PressHint();
    // Back to configure mode: greyed, and the marks are gone.
    SendCommand(ID_EDIT_ERASE_ALL);
    ExpectNoMarks("after Erase All");
    EXPECT_FALSE(QueryUi(ID_GAME_HINT).bEnabled);
}
