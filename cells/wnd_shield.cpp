// The cell window's state, layout and painting; its input is in wnd_shield_input.cpp.
#include "cells/wnd_shield.h"

#include <wx/dcclient.h>

#include <algorithm>

#include "cells/cell_commands.h"
#include "cells/shield_colors.h"
#include "cells/shield_fonts.h"
#include "cells/shield_geometry.h"
#include "cells/shield_globals.h"
#include "platform/wx/accessible.h"

namespace {

constexpr int FLY_TIMER_ID = 1;

wxColour ToColour(uint32_t clr) {
    return wxColour(RedOf(clr), GreenOf(clr), BlueOf(clr));
}

void FillRect(wxDC& dc, const CRect& rc, uint32_t clr) {
    if (rc.IsEmpty()) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToColour(clr)));
    dc.DrawRectangle(rc.left, rc.top, rc.Width(), rc.Height());
}

}  // namespace

CWndShield::CWndShield() : m_timerFly(this, FLY_TIMER_ID) {
    m_nFlySteps = 0;
    m_fFlyX = m_fFlyY = m_fFlyStepX = m_fFlyStepY = 0;
    m_abCandPossible[0] = m_abCandEnabled[0] = false;
    InitShield();
    Bind(wxEVT_PAINT, &CWndShield::OnPaint, this);
    Bind(wxEVT_SIZE, &CWndShield::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CWndShield::OnLButtonDown, this);
    Bind(wxEVT_LEFT_UP, &CWndShield::OnLButtonUp, this);
    Bind(wxEVT_MOTION, &CWndShield::OnMouseMove, this);
    Bind(wxEVT_CONTEXT_MENU, &CWndShield::OnContextMenu, this);
    Bind(wxEVT_TIMER, &CWndShield::OnTimer, this, FLY_TIMER_ID);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CWndShield::OnCaptureLost, this);
    Bind(wxEVT_IDLE, &CWndShield::OnIdle, this);
    // A double click's second press arrives as wxEVT_LEFT_DCLICK, which is left alone: it
    // neither places a figure nor presses the cell.
}

CWndShield::~CWndShield() {
    m_timerFly.Stop();
    if (GetHandle() && HasCapture()) ReleaseMouse();
}

bool CWndShield::Create(wxWindow* pParent, CShieldOwner* pOwner, int nID, const wxRect& rect) {
    m_pOwner = pOwner;
    // Every paint covers the whole cell: nothing is erased first, so nothing flickers.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(pParent, nID, rect.GetPosition(), rect.GetSize(),
                          wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE))
        return false;
    // The menu's commands arrive as their wx ids.
    Bind(wxEVT_MENU, &CWndShield::OnMenuCommand, this, CellWxId(CMD_CELL_FIRST),
         CellWxId(CMD_CELL_LAST));
    LayoutCandidates();
    // The owner names the cell after its square.
    platform::SetAccessibleRole(this, platform::EAccessibleRole::TableCell);
    return true;
}

std::string CWndShield::ColorMarkDescription() const {
    // A mark hidden by a pause is not told either.
    if (m_bHidden || m_nColor <= 0 || m_nColor >= NAMED_COLORS) return std::string();
    return "Color: " + g_aNamedColors[m_nColor].m_strName;
}

void CWndShield::OnIdle(wxIdleEvent& event) {
    // The mark is the cell's own (its owner is never told), so the cell tells the screen reader.
    platform::SetAccessibleDescription(this, ColorMarkDescription());
    event.Skip();
}

void CWndShield::InitShield() {
    for (int d = 1; d <= CANDIDATES; ++d) {
        m_abCandPossible[d] = false;
        m_abCandEnabled[d] = true;
    }
    for (CRect& rc : m_rcCand) rc = CRect{};
    m_bPressed = m_bButtonDown = m_bHoverBack = m_bHighlight = false;
    m_bHintUnit = m_bHintCover = m_bHintMark = false;
    for (int d = 0; d <= CANDIDATES; ++d) m_anHintCand[d] = 0;
    m_nHintCell = HINT_CAND_NONE;
    m_nHover = m_nDigit = m_nColor = 0;
}

void CWndShield::ResetShield() {
    InitShield();
    LayoutCandidates();
    if (GetHandle()) Refresh(false);
}

void CWndShield::LayoutCandidates() {
    int nWidth = 0, nHeight = 0;
    if (GetHandle()) GetClientSize(&nWidth, &nHeight);
    LayoutCandidateRects(nWidth, nHeight, m_bPressed, m_abCandPossible, m_abCandEnabled, m_rcCand);
}

void CWndShield::GetDigitRect(CRect& rc) const {
    int nWidth = 0, nHeight = 0;
    if (GetHandle()) GetClientSize(&nWidth, &nHeight);
    rc = DigitRectOf(nWidth, nHeight, m_bPressed);
}

void CWndShield::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    Paint(dc);
}

void CWndShield::OnSize(wxSizeEvent& event) {
    event.Skip();
    LayoutCandidates();
}

uint32_t CWndShield::BackColor() const {
    const CShieldSchemeColors& colors = ShieldColors(g_nColorScheme);
    if (m_bHintUnit) return m_bHintCover ? CLR_HINT_COVER_BACK : CLR_HINT_UNIT_BACK;
    return m_bHighlight ? colors.clrBackHighlight : colors.clrBack;
}

uint32_t CWndShield::InnerColor() const {
    const CShieldSchemeColors& colors = ShieldColors(g_nColorScheme);
    if (m_bHintMark) return CLR_HINT_TILE;
    if (m_nHintCell != HINT_CAND_NONE) return HintChipColor(m_nHintCell);
    if (m_bHintUnit) return m_bHintCover ? CLR_HINT_COVER_INNER : CLR_HINT_UNIT_INNER;
    return m_bHighlight ? colors.clrInnerHighlight : colors.clrInner;
}

void CWndShield::Paint(wxDC& dc) {
    int nWidth = 0, nHeight = 0;
    GetClientSize(&nWidth, &nHeight);
    const CShieldSchemeColors& colors = ShieldColors(g_nColorScheme);
    if (m_bHidden) {
        DrawRaised(dc, nWidth, nHeight);
        return;
    }

    // The sunken look is the plain background.
    if (m_bPressed)
        FillRect(dc, CRect{0, 0, nWidth, nHeight},
                 m_bHintMark || m_nHintCell != HINT_CAND_NONE ? InnerColor() : BackColor());
    else
        DrawRaised(dc, nWidth, nHeight);

    // Painted first, so that the figure and the candidates lie over it.
    if (m_nColor > 0 && m_nColor < NAMED_COLORS)
        FillRect(dc, ColorMarkRectOf(nWidth, nHeight, m_bPressed), g_aNamedColors[m_nColor].m_clr);

    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (m_nDigit != 0) {
        CRect rcDigit;
        GetDigitRect(rcDigit);
        CShieldFont& font = DigitFont();
        font.Select(dc, rcDigit.Height(), rcDigit.Width());
        const bool bHovered = m_nDigit == m_nHover;
        const uint32_t clrFigure = m_bConflict     ? CLR_CONFLICT
                                   : m_bSolvedMark ? colors.clrHover
                                                   : colors.clrFigure;
        dc.SetTextForeground(ToColour(bHovered ? colors.clrHover : clrFigure));
        const wxColour clrHoverBack = ToColour(CLR_HOVER_BACK);
        font.DrawDigit(dc, m_nDigit, rcDigit.Inflate(2),
                       bHovered && m_bHoverBack ? &clrHoverBack : nullptr);
    } else if (g_bShowCandidates) {
        DrawCandidates(dc, nWidth);
    }
    // An empty cell with candidates hidden shows only its tile and colour mark.
    if (m_bFocusFrame) DrawFocusFrame(dc, nWidth, nHeight);
    if (m_pHintOverlay) {
        const wxPoint ptOrigin = GetPosition();
        DrawHintOverlay(dc, *m_pHintOverlay, ptOrigin.x, ptOrigin.y);
    }
}

void CWndShield::DrawFocusFrame(wxDC& dc, int nWidth, int nHeight) {
    // Two pixels wide, inside the tile's edges.
    const uint32_t clr = FocusFrameColor(g_nColorScheme);
    FillRect(dc, CRect{2, 2, nWidth - 2, 4}, clr);
    FillRect(dc, CRect{2, nHeight - 4, nWidth - 2, nHeight - 2}, clr);
    FillRect(dc, CRect{2, 2, 4, nHeight - 2}, clr);
    FillRect(dc, CRect{nWidth - 4, 2, nWidth - 2, nHeight - 2}, clr);
}

void CWndShield::DrawRaised(wxDC& dc, int nWidth, int nHeight) {
    const CShieldSchemeColors& colors = ShieldColors(g_nColorScheme);
    FillRect(dc, CRect{0, 0, nWidth, nHeight}, BackColor());
    FillRect(dc, InnerRectOf(nWidth, nHeight), InnerColor());
    // The edges as 1-pixel lines that leave out their end points: shadow down the right edge
    // and along the bottom, then white down the left edge and along the top, over the shadow's
    // two outer corners.
    FillRect(dc, CRect{nWidth - 1, 0, nWidth, nHeight - 1}, colors.clrShadow);
    FillRect(dc, CRect{0, nHeight - 1, nWidth, nHeight}, colors.clrShadow);
    FillRect(dc, CRect{0, 0, 1, nHeight}, CLR_EDGE_LIGHT);
    FillRect(dc, CRect{0, 0, nWidth, 1}, CLR_EDGE_LIGHT);
}

void CWndShield::DrawCandidates(wxDC& dc, int nWidth) {
    const CShieldSchemeColors& colors = ShieldColors(g_nColorScheme);
    CandidateFont().Select(dc, nWidth / 4, nWidth / 5);
    const wxColour clrPrevious = dc.GetTextForeground();
    dc.SetTextForeground(ToColour(colors.clrFigure));
    for (int d = 1; d <= CANDIDATES; ++d) {
        if (!m_abCandPossible[d] || !m_abCandEnabled[d]) continue;
        if (m_anHintCand[d] != HINT_CAND_NONE) {
            DrawHintCandidate(dc, d);
            dc.SetTextForeground(ToColour(colors.clrFigure));
        } else {
            DrawCandidate(dc, d);
        }
    }
    // Switched-off candidates in grey, at the bottom of the tile.
    dc.SetTextForeground(ToColour(CLR_CAND_DISABLED));
    for (int d = 1; d <= CANDIDATES; ++d)
        if (m_abCandPossible[d] && !m_abCandEnabled[d]) DrawCandidate(dc, d);
    // The hovered candidate once more, over its first drawing; one that is not possible here
    // has an empty rectangle and shows nothing.
    if (m_nHover >= 1 && m_nHover <= CANDIDATES && m_abCandEnabled[m_nHover]) {
        dc.SetTextForeground(ToColour(colors.clrHover));
        DrawCandidate(dc, m_nHover);
    }
    dc.SetTextForeground(clrPrevious);
}

void CWndShield::DrawHintCandidate(wxDC& dc, int d) {
    const CRect& rc = m_rcCand[d];
    const uint8_t nRole = m_anHintCand[d];
    FillRect(dc, rc, HintChipColor(nRole));
    dc.SetTextForeground(ToColour(HintDigitColor(nRole)));
    DrawCandidate(dc, d);
    if (nRole == HINT_CAND_STRUCK) {
        // Two pixels wide, from corner to corner of the candidate.
        dc.SetPen(wxPen(ToColour(CLR_HINT_STRIKE), 2));
        dc.DrawLine(rc.left + 1, rc.bottom - 2, rc.right - 1, rc.top + 1);
    }
}

void CWndShield::DrawCandidate(wxDC& dc, int d) {
    const bool bBack = m_bHoverBack && d == m_nHover && m_abCandEnabled[m_nHover];
    const wxColour clrHoverBack = ToColour(CLR_HOVER_BACK);
    CandidateFont().DrawDigit(dc, d, m_rcCand[d], bBack ? &clrHoverBack : nullptr);
}
