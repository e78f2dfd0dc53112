// Explain Puzzle beside the board: the path from the board as the player has it, in a window that
// does not block the board. A step chosen there is shown on the board in the position before
// it, with the marks of Hint's second press, while the board takes no input; going back puts the
// game back exactly as it was (the board is kept whole and copied back, not undone).
#include <wx/display.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstring>

#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "document/move.h"
#include "explain/step_text.h"
#include "view/explain_window.h"
#include "view/view_sudoku.h"

void CViewSuDoKu::OnExplainPuzzle() {
    if (!CanHelpPlayer() || m_stepSearch.IsRunning() || IsShowingExplainedStep()) return;
    int nFaultCell = -1;
    wxString strFault;
    if (FindFault(nFaultCell, strFault)) {
        // A path from a board that cannot be finished explains nothing.
        CExplainLines lines;
        lines.astrLines = {std::string(strFault.utf8_str()), "Hint shows it on the board."};
        lines.anStep = {-1, -1};
        ShowExplainWindow(lines, {});
        return;
    }
    const CBoard& board = GetGame()->m_board;
    const explain::CPosition position = ExplainPosition(board);
    CBoard start = board;
    m_stepSearch.Start([this, position, start]() -> std::function<void()> {
        explain::CPath path = explain::SolvePath(position);
        return [this, path, start] {
            // The player went on playing meanwhile: the path was for a board that is gone.
            if (!std::equal(start.m_aCells, start.m_aCells + 81, GetGame()->m_board.m_aCells)) return;
            m_explain.start = start;
            ShowExplainWindow(ExplainPathLines(path), path.steps);
        };
    });
    if (m_stepSearch.IsRunning()) ShowHelpStatus(wxString::FromUTF8("Explaining the puzzle…"));
}

void CViewSuDoKu::ShowExplainWindow(const CExplainLines& lines, const std::vector<explain::CStep>& steps) {
    m_explain.steps = steps;
    if (m_explain.pWindow) {
        m_explain.pWindow->SetLines(lines);
        m_explain.pWindow->Raise();
        return;
    }
    wxWindow* pFrame = GetFrame();
    m_explain.pWindow = new CWndExplain(
        pFrame, lines, [this](int nStep) { ShowExplainedStep(nStep); }, [this] { BackToGame(); },
        [this] { m_explain.pWindow = nullptr; });
    // Beside the board: right of the frame when the screen has room, else over the frame's side
    // column, never over the board.
    if (pFrame && m_pCanvas) {
        const wxRect rcFrame = pFrame->GetScreenRect();
        const int nDisplay = wxDisplay::GetFromWindow(pFrame);
        const wxRect rcScreen = wxDisplay(nDisplay == wxNOT_FOUND ? 0 : nDisplay).GetClientArea();
        const int nBoardRight = m_pCanvas->ClientToScreen(wxPoint(CellRect(8, 8).right + 8, 0)).x;
        const int nWidth = std::clamp(rcScreen.GetRight() - nBoardRight, 320, 480);
        const int x = std::max(nBoardRight, std::min(rcFrame.GetRight() + 1, rcScreen.GetRight() + 1 - nWidth));
        m_explain.pWindow->SetSize(x, rcFrame.y, nWidth, std::max(400, rcFrame.height));
    }
    m_explain.pWindow->Show();
}

void CViewSuDoKu::CloseExplainWindow() {
    BackToGame();
    if (!m_explain.pWindow) return;
    m_explain.pWindow->Detach();
    m_explain.pWindow->Destroy();
    m_explain.pWindow = nullptr;
}

void CViewSuDoKu::ShowExplainedStep(int nStep) {
    CDocSuDoKu* pGame = GetGame();
    if (!pGame || nStep < 0 || nStep >= static_cast<int>(m_explain.steps.size())) return;
    // The list is of another game (one loaded since): it shows nothing on this one.
    const CBoard& current = m_explain.saved ? *m_explain.saved : pGame->m_board;
    if (std::memcmp(current.m_abGiven, m_explain.start.m_abGiven, sizeof current.m_abGiven) != 0) {
        ShowHelpStatus("The list is of another game: choose Explain Puzzle again.");
        return;
    }
    if (!m_explain.saved) {
        StopAutoFill();
        ClearHover();
        m_explain.saved = pGame->m_board;
        m_explain.bShownCandidates = !g_bShowCandidates;
    }
    // The position before the step: the explained board and the steps before it carried out.
    CBoard board = *m_explain.saved;
    std::memcpy(board.m_aCells, m_explain.start.m_aCells, sizeof board.m_aCells);
    std::memcpy(board.m_abEnabled, m_explain.start.m_abEnabled, sizeof board.m_abEnabled);
    for (int i = 0; i < nStep; ++i) {
        for (const explain::CCandidate& gone : m_explain.steps[i].eliminate)
            board.m_abEnabled[gone.nCell][gone.nDigit] = false;
        for (const explain::CCandidate& placed : m_explain.steps[i].place)
            board.m_aCells[placed.nCell] = placed.nDigit;
    }
    m_explain.nShown = nStep;
    pGame->m_board = board;
    pGame->UpdateAllViews(HINT_CELLS_CHANGED);
    if (!g_bShowCandidates) OnCandidates();
    // The marks of Hint's second press.
    m_hint.step = m_explain.steps[nStep];
    m_hint.eStage = EHintStage::Conclusion;
    m_hint.nMarkCell = -1;
    std::memcpy(m_hint.aCells, board.m_aCells, sizeof m_hint.aCells);
    std::memcpy(m_hint.abEnabled, board.m_abEnabled, sizeof m_hint.abEnabled);
    PushHelpMarks();
    ShowHelpStatus(wxString::Format("Step %d: ", nStep + 1) + wxString::FromUTF8(explain::HintText(*m_hint.step)));
    if (m_explain.pWindow) m_explain.pWindow->OnStepShown(nStep);
}

void CViewSuDoKu::BackToGame() {
    if (!m_explain.saved) return;
    CDocSuDoKu* pGame = GetGame();
    ClearHelpMarks();
    m_explain.nShown = -1;
    if (pGame) {
        pGame->m_board = *m_explain.saved;
        pGame->UpdateAllViews(HINT_CELLS_CHANGED);
    }
    m_explain.saved.reset();
    if (m_explain.bShownCandidates && g_bShowCandidates) OnCandidates();
    m_explain.bShownCandidates = false;
    ShowHelpStatus("Back to the game.");
    if (m_explain.pWindow) m_explain.pWindow->OnStepShown(-1);
}

void CViewSuDoKu::HookExplainInput() {
    // Clicks, menus and moves too: hovering would light digits of a position that is not the game.
    auto fnHold = [this](wxEvent& event) {
        if (!IsShowingExplainedStep()) event.Skip();
    };
    std::vector<wxWindow*> aWindows(m_aShield, m_aShield + 81);
    aWindows.push_back(m_pCanvas);
    // Bound after the pause's handlers, so called before them.
    for (wxWindow* pWindow : aWindows)
        for (const auto& eType : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN,
                                  wxEVT_RIGHT_DCLICK, wxEVT_RIGHT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MOTION})
            pWindow->Bind(eType, fnHold);
    for (wxWindow* pWindow : aWindows) pWindow->Bind(wxEVT_CONTEXT_MENU, fnHold);
}
