// Explain Puzzle beside the board: the window blocks nothing (the board still answers keys), its
// lines wrap, a chosen line shows its step on the board in the position before it with Hint's
// second marks while the board and the game's commands wait, and the game comes back exactly as
// it was, by the button, by Escape and by closing the window.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include <cstring>
#include <string>

#include "app/frame_main.h"
#include "cells/shield_colors.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "explain/step_text.h"
#include "harness.h"
#include "hint_boards.h"
#include "view/commands/command_ids.h"
#include "view/commands/extra_command_ids.h"
#include "view/explain_window.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace hint_boards;
using view_support::Shield;

namespace {

// Sends the key straight to the canvas's handlers and returns whether they skipped it. False means
// that the board consumed the key, even if it changed nothing.
bool Key(int nKeyCode) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = nKeyCode;
    event.SetEventObject(View().GetCanvas());
    View().GetCanvas()->GetEventHandler()->ProcessEvent(event);
    return event.GetSkipped();
}

// Clicks the middle of the cell by calling the view directly, without a mouse event. Cell 22, for
// example, is row 22 / 9 = 2 and column 22 % 9 = 4.
void ClickCell(int nCell) {
    const CRect rc = View().CellRect(nCell / 9, nCell % 9);
    View().OnBoardClick(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2);
}

// The window doesn't have to exist when the command returns, so it is waited for, up to 20
// seconds. Null comes back if it never appears, which is why callers assert on the result.
CWndExplain* OpenExplain() {
    SendCommand(ID_GAME_EXPLAIN);
    PumpUntil([] { return View().ExplainWindow() != nullptr; }, 20000);
    Pump();
    return View().ExplainWindow();
}

// The game as the player has it: figures, candidate switches, history and the modified flag.
struct CGameState {
    int aCells[81];
    // The second index is the digit itself, 1 to 9, hence ten columns.
    bool abEnabled[81][10];
    int nHistory;
    bool bModified;
    // Copies the arrays out of the document, so the snapshot stays as it was while a shown step
    // changes the live board.
    static CGameState Now() {
        CGameState state;
        std::memcpy(state.aCells, Doc().m_board.m_aCells, sizeof state.aCells);
        std::memcpy(state.abEnabled, Doc().m_board.m_abEnabled, sizeof state.abEnabled);
        state.nHistory = Doc().m_nHistoryPos;
        state.bModified = Doc().IsModified();
        return state;
    }
    // Covers only what belongs to the game. View state such as g_bShowCandidates is not part of it
    // and is checked separately.
    bool operator==(const CGameState& o) const {
        return std::memcmp(aCells, o.aCells, sizeof aCells) == 0 &&
               std::memcmp(abEnabled, o.abEnabled, sizeof abEnabled) == 0 && nHistory == o.nHistory &&
               bModified == o.bModified;
    }
};

// Checks the return on three levels: the document equals the snapshot, the shields show its
// figures without hint marks, and the window is still open with its button disabled. It therefore
// can't be used once the window has been closed.
void ExpectTheGameBack(const CGameState& before, const char* szHow) {
    EXPECT_FALSE(View().IsShowingExplainedStep()) << szHow;
    EXPECT_TRUE(CGameState::Now() == before) << szHow;
    EXPECT_EQ(nullptr, View().HintStep()) << szHow;
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_EQ(Doc().m_board.m_aCells[nCell], Shield(nCell).m_nDigit) << szHow << " " << nCell;
        for (int d = 1; d <= 9; ++d)
            EXPECT_EQ(HINT_CAND_NONE, Shield(nCell).m_anHintCand[d]) << szHow << " " << nCell << " " << d;
    }
    ASSERT_NE(nullptr, View().ExplainWindow());
    EXPECT_FALSE(View().ExplainWindow()->BackButton()->IsEnabled()) << szHow;
}

}  // namespace

TEST(ExplainPane, TheWindowStandsBesideTheBoardWhichStillAnswersKeys) {
    view_support::FreshBoard();
    // The frame is shared by the tests, so its size is kept here and restored at the end.
    const wxSize sizeBefore = Frame().GetSize();
    Frame().SetSize(wxSize(800, 630));
    view_support::OpenPuzzle(g_szPuzzle);
    CWndExplain* pWindow = OpenExplain();
    ASSERT_NE(nullptr, pWindow);
    EXPECT_TRUE(pWindow->IsShown());
    EXPECT_FALSE(pWindow->IsModal());
    EXPECT_TRUE(pWindow->TextCtrl()->HasFlag(wxTE_WORDWRAP)) << "its lines wrap";
    // Beside the board, not over it.
    wxWindow* pCanvas = View().GetCanvas();
    const CRect rcFirst = View().CellRect(0, 0), rcLast = View().CellRect(8, 8);
    // The board spans from the first cell's top left corner to the last cell's bottom right. Both
    // corners are converted to screen coordinates, the only ones in which two separate windows can
    // be compared.
    const wxRect rcBoard(pCanvas->ClientToScreen(wxPoint(rcFirst.left, rcFirst.top)),
                         pCanvas->ClientToScreen(wxPoint(rcLast.right, rcLast.bottom)));
    EXPECT_FALSE(pWindow->GetScreenRect().Intersects(rcBoard))
        << pWindow->GetScreenRect().x << " " << rcBoard.GetRight();

    // Cell (0, 2) is empty; its solution digit is 4.
    ClickCell(2);
    // The key goes to the cell chosen by the click before it.
    Key('4');
    EXPECT_EQ(4, Doc().m_board.m_aCells[2]) << "the board took the key with the window open";
    pWindow->Close();
    // Closing a wx window may leave its destruction to later event handling, so events are run
    // before the view is asked for it.
    Pump();
    EXPECT_EQ(nullptr, View().ExplainWindow());
    Frame().SetSize(sizeBefore);
    Pump();
}

TEST(ExplainPane, AChosenStepIsShownAndTheGameComesBackAsItWas) {
    view_support::FreshBoard();
    // Hidden at the start, so the test can see that showing a step turns the candidates on and
    // that leaving it turns them off again.
    g_bShowCandidates = false;
    OpenHintBoard(BoardOf(W_WING_BOARD));
    const CGameState before = CGameState::Now();
    CWndExplain* pWindow = OpenExplain();
    ASSERT_NE(nullptr, pWindow);
    // A copy, not a reference, so the comparisons below don't depend on what the view does with
    // its own list.
    const std::vector<explain::CStep> steps = View().ExplainedSteps();
    // Steps 0, 1 and 2 are chosen below.
    ASSERT_GE(steps.size(), 3u);

    // Counted from zero, so this is the line numbered 3 in the list.
    pWindow->ChooseStep(2);
    ASSERT_TRUE(View().IsShowingExplainedStep());
    EXPECT_EQ(2, View().ExplainedStep());
    EXPECT_TRUE(g_bShowCandidates) << "the step lies in the candidates";
    EXPECT_TRUE(pWindow->BackButton()->IsEnabled());
    // The position before it: the two steps before it carried out, and its own marks.
    for (int i = 0; i < 2; ++i) {
        // What the earlier steps ruled out must be switched off and what they placed must stand on
        // the board.
        for (const explain::CCandidate& gone : steps[i].eliminate)
            EXPECT_FALSE(Doc().m_board.m_abEnabled[gone.nCell][gone.nDigit]) << i;
        for (const explain::CCandidate& placed : steps[i].place)
            EXPECT_EQ(placed.nDigit, Doc().m_board.m_aCells[placed.nCell]) << i;
    }
    ASSERT_NE(nullptr, View().HintStep());
    EXPECT_TRUE(*View().HintStep() == steps[2]);
    EXPECT_TRUE(View().IsHintConcluding());
    for (const explain::CCandidate& gone : steps[2].eliminate) {
        // Still enabled but drawn as struck: the step's own conclusion is marked, not carried out.
        EXPECT_TRUE(Doc().m_board.m_abEnabled[gone.nCell][gone.nDigit]);
        EXPECT_EQ(HINT_CAND_STRUCK, Shield(gone.nCell).m_anHintCand[gone.nDigit]);
    }
    const std::string strLine = "3. " + std::string(explain::TechniqueName(steps[2].eTechnique)) + ": " +
                                explain::Sentence(steps[2]);
    long nFrom = 0, nTo = 0;
    pWindow->TextCtrl()->GetSelection(&nFrom, &nTo);
    // Only the start of the selection is compared, so whatever it holds after the step's own text
    // doesn't matter.
    EXPECT_EQ(strLine, pWindow->TextCtrl()->GetRange(nFrom, nTo).utf8_string().substr(0, strLine.size()))
        << "the step's line is marked in the list";

    // The board takes no input meanwhile, and the game's commands wait.
    const CGameState shown = CGameState::Now();
    int nEmpty = 0;
    while (Doc().m_board.m_aCells[nEmpty] != 0) ++nEmpty;
    ClickCell(nEmpty);
    // The key is consumed although it has no effect on the board.
    EXPECT_FALSE(Key('5'));
    // The cells have windows of their own, so a press sent to one is tried besides the click
    // through the view.
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(&Shield(nEmpty));
    Shield(nEmpty).GetEventHandler()->ProcessEvent(press);
    EXPECT_TRUE(CGameState::Now() == shown) << "the board took input while a step was shown";
    for (int nId : {int(wxID_UNDO), int(ID_GAME_HINT), int(wxID_SAVE), int(ID_EDIT_ERASE_ALL), int(wxID_NEW)})
        EXPECT_FALSE(QueryUi(nId).bEnabled) << nId;
    EXPECT_TRUE(QueryUi(ID_VIEW_CANDIDATES).bEnabled);
    // Sent although the command is disabled: it must not replace the shown step with a new hint.
    SendCommand(ID_GAME_HINT);
    EXPECT_TRUE(*View().HintStep() == steps[2]);

    // Escape on the board.
    EXPECT_FALSE(Key(WXK_ESCAPE));
    ExpectTheGameBack(before, "Escape on the board");
    EXPECT_FALSE(g_bShowCandidates) << "the candidates hidden again";
    // The button.
    pWindow->ChooseStep(0);
    ASSERT_EQ(0, View().ExplainedStep());
    // The click is delivered as the button's own event, with its id and object, so the window's
    // normal handler runs.
    wxCommandEvent click(wxEVT_BUTTON, pWindow->BackButton()->GetId());
    click.SetEventObject(pWindow->BackButton());
    pWindow->BackButton()->GetEventHandler()->ProcessEvent(click);
    ExpectTheGameBack(before, "the button");
    // Escape in the window gives the game back; a second one closes it.
    pWindow->ChooseStep(1);
    ASSERT_EQ(1, View().ExplainedStep());
    // wx offers this event to the window ahead of ordinary key handling, so Escape works whichever
    // control has the focus.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(pWindow);
    pWindow->GetEventHandler()->ProcessEvent(escape);
    ExpectTheGameBack(before, "Escape in the window");
    // Closing the window with a step shown.
    pWindow->ChooseStep(2);
    ASSERT_TRUE(View().IsShowingExplainedStep());
    // Closed without going back first, so the closing itself has to restore the game.
    pWindow->Close();
    Pump();
    EXPECT_EQ(nullptr, View().ExplainWindow());
    EXPECT_FALSE(View().IsShowingExplainedStep());
    // Compared directly because the shared check needs an open window.
    EXPECT_TRUE(CGameState::Now() == before) << "closing the window";
    // Undo no longer waits for the step; it depends again on whether there is a move to take back.
    EXPECT_TRUE(QueryUi(wxID_UNDO).bEnabled == (Doc().m_nHistoryPos > 0));
}

// A forcing step's proof is among the lines a screen reader reads, below its step.
TEST(ExplainPane, AForcingStepsProofIsListed) {
    view_support::FreshBoard();
    OpenHintBoard(BoardOf(CELL_FORCING_CHAIN_BOARD));
    CWndExplain* pWindow = OpenExplain();
    ASSERT_NE(nullptr, pWindow);
    const std::vector<explain::CStep>& steps = View().ExplainedSteps();
    ASSERT_FALSE(steps.empty());
    ASSERT_EQ(explain::ETechnique::CELL_FORCING_CHAIN, steps[0].eTechnique);
    const std::string strText = pWindow->TextCtrl()->GetValue().utf8_string();
    std::string strWant = "1. Cell Forcing Chain: " + explain::Sentence(steps[0]) + "\n";
    // The proof follows its step directly, one line for each entry, indented by four spaces.
    for (const std::string& strProof : explain::ProofLines(steps[0])) strWant += "    " + strProof + "\n";
    // A search and not an equality, since further steps may follow in the text.
    EXPECT_NE(std::string::npos, strText.find(strWant)) << strText;
    pWindow->Close();
    Pump();
}
