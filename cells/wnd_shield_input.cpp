// The cell window's input: button press and release, mouse moves with the capture, the context
// menu and its commands, and the fly-away animation. Every change that matters to the game goes
// to the owner, in a fixed order and only when it really changed.
#include <wx/app.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>

#include "cells/cell_commands.h"
#include "cells/shield_geometry.h"
#include "cells/shield_globals.h"
#include "cells/shield_owner.h"
#include "cells/wnd_shield.h"
#include "platform/sound.h"

namespace {

constexpr int FLY_PERIOD_MS = 50;

bool IsDigit(int d) {
    return d >= 1 && d <= CANDIDATES;
}

}  // namespace

bool CWndShield::ForwardGrabbedEvent(wxMouseEvent& event) {
    // A window holding the capture on purpose handles what comes to it (that is how it notices
    // the pointer leaving); so does a window the pointer is over.
    if (HasCapture()) return false;
    const wxPoint pt = event.GetPosition();
    if (GetClientRect().Contains(pt)) return false;
    wxWindow* pParent = GetParent();
    if (!pParent) return false;
    // The window has no border: its client area starts at its position in the parent.
    const wxPoint ptParent = GetPosition() + pt;
    wxWindow* pTarget = nullptr;
    wxPoint ptTarget;
    // The later sibling lies on top.
    const wxWindowList& children = pParent->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        wxWindow* pSibling = *it;
        if (pSibling == this || !pSibling->IsShown() || pSibling->IsTopLevel()) continue;
        if (pSibling->GetRect().Contains(ptParent)) {
            pTarget = pSibling;
            ptTarget = ptParent - pSibling->GetPosition();
            break;
        }
    }
    if (!pTarget && pParent->GetClientRect().Contains(ptParent)) {
        pTarget = pParent;
        ptTarget = ptParent;
    }
    // Outside the parent the event belongs to none of the board's windows.
    if (!pTarget) return true;
    wxMouseEvent forwarded(event);
    forwarded.SetPosition(ptTarget);
    forwarded.SetEventObject(pTarget);
    forwarded.SetId(pTarget->GetId());
    pTarget->GetEventHandler()->ProcessEvent(forwarded);
    return true;
}

void CWndShield::TakeCapture() {
    // wx keeps captures on a stack and would hand the capture back to a previous holder when
    // this window lets go; a window that holds it on purpose keeps it.
    if (wxWindow::GetCapture()) return;
    CaptureMouse();
}

void CWndShield::OnLButtonDown(wxMouseEvent& event) {
    // Handled, not skipped: a skipped press would give this window the keyboard focus.
    if (ForwardGrabbedEvent(event)) return;
    const bool bOldPressed = m_bPressed;
    const int nOldDigit = m_nDigit;
    if (IsDigit(m_nHover) && m_abCandEnabled[m_nHover] && m_nDigit == 0 && !m_bPressed) {
        m_nDigit = m_nHover;
        platform::PlayWave(platform::WAVE_CLICK);
    } else {
        m_bPressed = g_bShowCandidates;
    }
    m_bButtonDown = true;
    LayoutCandidates();
    Refresh(false);
    if (!m_pOwner) return;
    if (m_bPressed != bOldPressed) m_pOwner->OnCellPress(GetId(), m_bPressed, false);
    if (m_nDigit != nOldDigit) m_pOwner->OnCellDigit(GetId(), m_nDigit);
}

void CWndShield::OnLButtonUp(wxMouseEvent& event) {
    if (ForwardGrabbedEvent(event)) return;
    const bool bOldPressed = m_bPressed;
    const bool bShift = event.ShiftDown();
    if (m_bButtonDown && !bShift) m_bPressed = false;
    m_bButtonDown = false;
    LayoutCandidates();
    Refresh(false);
    if (m_pOwner && m_bPressed != bOldPressed) m_pOwner->OnCellPress(GetId(), m_bPressed, bShift);
}

void CWndShield::OnMouseMove(wxMouseEvent& event) {
    if (ForwardGrabbedEvent(event)) return;
    const int nOldHover = m_nHover;
    const bool bOldPressed = m_bPressed;
    // A drag presses every cell it crosses.
    if (event.LeftIsDown() && g_bShowCandidates) m_bPressed = true;
    m_nHover = 0;
    const wxPoint pt = event.GetPosition();
    if (m_nDigit == 0 && g_bShowCandidates) {
        const CCandidateHit hit = HitCandidates(m_rcCand, m_abCandEnabled, pt.x, pt.y);
        if (hit.nDigit != 0) {
            m_nHover = hit.nDigit;
            m_bHoverBack = true;
            if (hit.bEnabledFound) TakeCapture();
        }
    } else if (m_nDigit != 0) {
        CRect rcDigit;
        GetDigitRect(rcDigit);
        if (rcDigit.Contains(pt.x, pt.y)) {
            m_nHover = m_nDigit;
            m_bHoverBack = true;
            TakeCapture();
        }
    }
    // The capture brings the next move outside here too, which finds no hover and lets go.
    if (HasCapture() && m_nHover == 0) ReleaseMouse();
    if (m_bPressed != bOldPressed) LayoutCandidates();
    if (m_bPressed != bOldPressed || m_nHover != nOldHover) Refresh(false);
    if (!m_pOwner) return;
    m_pOwner->OnCellMouseMove(GetId());
    if (m_bPressed != bOldPressed) m_pOwner->OnCellPress(GetId(), m_bPressed, event.ShiftDown());
    if (m_nHover != nOldHover) m_pOwner->OnCellHover(GetId(), m_nHover);
}

void CWndShield::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // Without the capture the cell cannot see the pointer leave: treat it as gone.
    if (m_nHover == 0) return;
    m_nHover = 0;
    Refresh(false);
    if (m_pOwner) m_pOwner->OnCellHover(GetId(), 0);
}

CCellMenuState CWndShield::ContextMenuState(const wxPoint& ptClient) const {
    CCellMenuState state;
    if (g_bShowCandidates && m_nDigit == 0)
        state.nCandidate = HitCandidates(m_rcCand, m_abCandEnabled, ptClient.x, ptClient.y).nDigit;
    state.nDigit = m_nDigit;
    state.nColor = m_nColor;
    state.bShowCandidates = g_bShowCandidates;
    std::copy(std::begin(m_abCandPossible), std::end(m_abCandPossible), state.abPossible);
    std::copy(std::begin(m_abCandEnabled), std::end(m_abCandEnabled), state.abEnabled);
    return state;
}

std::unique_ptr<wxMenu> CWndShield::BuildContextMenu(const wxPoint& ptClient) {
    const CCellMenuState state = ContextMenuState(ptClient);
    m_nMenuCandidate = state.nCandidate;
    return CreateCellMenu(BuildCellMenuItems(state));
}

void CWndShield::OnContextMenu(wxContextMenuEvent& event) {
    wxPoint ptScreen = event.GetPosition();
    if (ptScreen == wxDefaultPosition) ptScreen = wxGetMousePosition();
    const wxPoint pt = ScreenToClient(ptScreen);
    std::unique_ptr<wxMenu> pMenu = BuildContextMenu(pt);
    // The menu grabs the pointer itself.
    if (HasCapture()) ReleaseMouse();
    // The chosen command comes back to OnMenuCommand before PopupMenu returns.
    PopupMenu(pMenu.get(), pt);
}

void CWndShield::OnMenuCommand(wxCommandEvent& event) {
    OnCellMenu(CellCommandOf(event.GetId()));
}

void CWndShield::OnCellMenu(int nCommand) {
    const int nOldDigit = m_nDigit;
    const int nCandidate = m_nMenuCandidate;
    if (nCommand == CMD_CELL_ENABLE || nCommand == CMD_CELL_DISABLE) {
        // The candidate the menu was built for, not the hover of the moment: a previous
        // command cleared that, and a right click without a move does not set it again.
        if (IsDigit(nCandidate)) {
            const bool bEnable = nCommand == CMD_CELL_ENABLE;
            m_abCandEnabled[nCandidate] = bEnable;
            if (m_pOwner) m_pOwner->OnCellCandidate(GetId(), nCandidate, bEnable);
        }
    } else if (nCommand == CMD_CELL_ERASE) {
        m_nDigit = 0;
    } else if (nCommand >= CMD_CELL_DIGIT_1 && nCommand <= CMD_CELL_DIGIT_9) {
        m_nDigit = nCommand - CMD_CELL_ERASE;
    } else if (nCommand >= CMD_CELL_COLOR_0 && nCommand < CMD_CELL_COLOR_0 + NAMED_COLORS) {
        // The mark lives only here: nobody is told.
        m_nColor = nCommand - CMD_CELL_COLOR_0;
    } else if (nCommand == CMD_CELL_REMOVE) {
        if (m_pOwner) m_pOwner->OnCellRemove(GetId());
    }
    // Every other command of the range, "(do nothing)" included, only runs the tail.
    m_nHover = 0;
    m_bHoverBack = false;
    LayoutCandidates();
    Refresh(false);
    if (m_pOwner && m_nDigit != nOldDigit) m_pOwner->OnCellDigit(GetId(), m_nDigit);
}

void CWndShield::FlyTo(int x, int y, int nMilliseconds) {
    // The window moves away from under the pointer.
    if (HasCapture()) ReleaseMouse();
    const wxPoint pt = GetPosition();
    m_fFlyX = static_cast<float>(pt.x);
    m_fFlyY = static_cast<float>(pt.y);
    // Less than one period still makes one step, straight to the target.
    m_nFlySteps = std::max(1, nMilliseconds / FLY_PERIOD_MS);
    m_fFlyStepX = static_cast<float>(x - pt.x) / m_nFlySteps;
    m_fFlyStepY = static_cast<float>(y - pt.y) / m_nFlySteps;
    m_timerFly.Start(FLY_PERIOD_MS);
}

void CWndShield::StopFlying() {
    m_timerFly.Stop();
}

bool CWndShield::IsFlying() const {
    return m_timerFly.IsRunning();
}

void CWndShield::FlyStep() {
    m_fFlyX += m_fFlyStepX;
    m_fFlyY += m_fFlyStepY;
    // Rounded to the nearest pixel, also left of or above the parent's origin.
    const int x = static_cast<int>(std::floor(static_cast<double>(m_fFlyX) + 0.5));
    const int y = static_cast<int>(std::floor(static_cast<double>(m_fFlyY) + 0.5));
    const wxSize size = GetSize();
    SetSize(x, y, size.x, size.y, wxSIZE_ALLOW_MINUS_ONE);
    Show();
    Raise();
    if (--m_nFlySteps <= 0) m_timerFly.Stop();
}

void CWndShield::OnTimer(wxTimerEvent& event) {
    if (event.GetId() == m_timerFly.GetId()) FlyStep();
}
