// Pause: the board hidden behind empty tiles while the player is away, and the notices of the
// frame's message pane. While paused the view's handlers run before everyone else's, so that the
// click or key that resumes reaches nothing else: the cell windows get their clicks directly and
// are held back here too.
#include <wx/frame.h>
#include <wx/statusbr.h>

#include <vector>

#include "view/commands/extra_command_ids.h"
#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "platform/wx/accessible.h"
#include "view/view_sudoku.h"

bool CViewSuDoKu::CanPause() const {
    const CDocSuDoKu* pGame = GetGame();
    if (!pGame || pGame->m_bConfigure || pGame->IsBusy() || IsFlying() || !m_aShield[0])
        return false;
    // A copy: counting works on the board.
    return CBoard(pGame->m_board).CountGivenSolutions(2) == 1;
}

void CViewSuDoKu::OnPause() {
    if (m_bPaused) {
        Resume(true);
        return;
    }
    if (!CanPause()) return;
    StopAutoFill();
    // The hovered digit would show in the palette and the bands where the figures are.
    ClearHover();
    m_bPaused = true;
    for (int nCell = 0; nCell < 81; ++nCell) {
        m_aShield[nCell]->m_bHidden = true;
        InvalidateCell(nCell);
    }
    // The givens' windows come onto their squares to hide them as well.
    PlaceCells();
    InvalidateView();
    // Empty tiles alone look like a wiped board.
    ShowNotice("Paused: click the board or press a key to go on.");
}

void CViewSuDoKu::Resume(bool bSay) {
    if (!m_bPaused) return;
    m_bPaused = false;
    EndNotice();
    if (!m_aShield[0]) return;
    for (int nCell = 0; nCell < 81; ++nCell) {
        m_aShield[nCell]->m_bHidden = false;
        InvalidateCell(nCell);
    }
    PlaceCells();
    InvalidateView();
    // The pane says "Ready" again, which is never spoken: the listener hears the board is back,
    // and where the cursor stands.
    if (!bSay) return;
    if (m_bKeyCursor)
        SpeakCell(KeyCursorCell(), "Going on: ");
    else
        platform::Announce(m_pCanvas, "Going on.");
}

bool CViewSuDoKu::ResumeOnClick(wxMouseEvent& event) {
    if (!m_bPaused) return false;
    Resume(true);
    m_bResumeButtonDown = event.GetEventType() == wxEVT_LEFT_DOWN ||
                          event.GetEventType() == wxEVT_LEFT_DCLICK;
    return true;
}

bool CViewSuDoKu::SwallowWhilePaused(wxMouseEvent& event) {
    if (m_bResumeButtonDown) {
        // The resuming press's drag presses no cells, its release changes nothing.
        if (event.GetEventType() == wxEVT_LEFT_UP || !event.LeftIsDown()) m_bResumeButtonDown = false;
        return true;
    }
    // Hovering hidden squares would show their figures in the palette.
    return m_bPaused;
}

void CViewSuDoKu::HookPauseInput() {
    auto fnClick = [this](wxMouseEvent& event) {
        if (!ResumeOnClick(event)) event.Skip();
    };
    auto fnMove = [this](wxMouseEvent& event) {
        if (!SwallowWhilePaused(event)) event.Skip();
    };
    // Bound last, so called first.
    std::vector<wxWindow*> aWindows(m_aShield, m_aShield + 81);
    aWindows.push_back(m_pCanvas);
    for (wxWindow* pWindow : aWindows) {
        for (const auto& eType : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN,
                                  wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN})
            pWindow->Bind(eType, fnClick);
        for (const auto& eType : {wxEVT_MOTION, wxEVT_LEFT_UP, wxEVT_RIGHT_UP})
            pWindow->Bind(eType, fnMove);
    }
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPause(); }, ID_GAME_PAUSE);
    Bind(wxEVT_UPDATE_UI,
         [this](wxUpdateUIEvent& event) {
             event.Check(m_bPaused);
             event.Enable(m_bPaused || CanPause());
         },
         ID_GAME_PAUSE);
}

void CViewSuDoKu::ShowNotice(const std::string& strText) {
    auto* pFrame = dynamic_cast<wxFrame*>(GetFrame());
    if (!pFrame || !pFrame->GetStatusBar()) return;
    m_strNotice = strText;
    // The same notice again leaves the pane as it is; a screen reader still says it again, as
    // the refusal beeps again.
    if (pFrame->GetStatusBar()->GetStatusText(0) == wxString::FromUTF8(strText))
        platform::Announce(pFrame->GetStatusBar(), strText);
    pFrame->SetStatusText(wxString::FromUTF8(strText), 0);
}

void CViewSuDoKu::EndNotice() {
    if (m_strNotice.empty()) return;
    auto* pFrame = dynamic_cast<wxFrame*>(GetFrame());
    wxStatusBar* pBar = pFrame ? pFrame->GetStatusBar() : nullptr;
    // Another text has taken its place meanwhile: that one stays.
    if (pBar && pBar->GetStatusText(0) == wxString::FromUTF8(m_strNotice)) pBar->SetStatusText("Ready", 0);
    m_strNotice.clear();
}
