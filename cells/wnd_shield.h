// The cell window: one per square of the board, a child of the board's canvas. It paints the
// cell's figure or its pencil candidates, a colour mark and a raised or pressed tile, and turns
// clicks, drags, hovering and its own context menu into reports to its owner (the board view,
// reached through the CShieldOwner given to Create, not through the parent window).
#pragma once

#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <cstdint>
#include <memory>
#include <string>

#include "cells/hint_overlay.h"
#include "cells/rect.h"
#include "cells/shield_colors.h"
#include "cells/shield_menu.h"

class CShieldOwner;

class CWndShield : public wxWindow {
public:
    // Fly-away animation (FlyTo): steps left, position and step per tick, in the parent's
    // client coordinates.
    int m_nFlySteps;
    float m_fFlyX;
    float m_fFlyY;
    float m_fFlyStepX;
    float m_fFlyStepY;
    int m_nColor;               // index into g_aNamedColors, 0 = no mark
    int m_nDigit;               // the figure, 0 = empty
    bool m_abCandPossible[10];  // written by the view only; index 0 unused
    bool m_abCandEnabled[10];   // index 0 unused
    CRect m_rcCand[10];         // candidate rectangles, all zero when not possible
    int m_nHover;               // hovered or broadcast digit, 0 = none
    bool m_bHoverBack;          // draw the hovered digit on the hover background
    bool m_bHighlight;          // inside the view's bands; written by the view only
    bool m_bPressed;            // sunken, part of the multi-cell selection
    bool m_bButtonDown;         // the left button went down here and has not come up here
    // Written by the view only: the figure repeats in its row, column or box and conflicts are
    // shown; the keyboard cursor stands on this cell.
    bool m_bConflict = false;
    bool m_bFocusFrame = false;
    // Written by the view only: the cell lies in the unit a hint points at (drawn as inside the
    // bands), in a cover unit only (m_bHintCover, in the cover colour), and the cell a hint names
    // (its tile filled with CLR_HINT_TILE). The view keeps them apart from the hover flags, which
    // the next pointer move rewrites.
    bool m_bHintUnit = false;
    bool m_bHintCover = false;
    bool m_bHintMark = false;
    // Written by the view only: the game is paused, the cell shows its empty tile and nothing else.
    bool m_bHidden = false;
    // Written by the view only: the board has just been solved; the figure is drawn in the
    // scheme's highlight colour.
    bool m_bSolvedMark = false;
    // Written by the view only: a hint's marks (cells/shield_colors.h): per candidate 1..9 its
    // HINT_CAND_*, and the role colour of the tile when the hint marks the whole cell.
    uint8_t m_anHintCand[10] = {};
    uint8_t m_nHintCell = HINT_CAND_NONE;
    // Written by the view only: the links and node numbers of a hint's chains, in the parent's
    // client coordinates (the view owns them); the cell paints the part that crosses it.
    const CHintOverlay* m_pHintOverlay = nullptr;

    // Runs InitShield; Create makes the window.
    CWndShield();
    ~CWndShield() override;
    bool Create(wxWindow* pParent, CShieldOwner* pOwner, int nID, const wxRect& rect);

    void InitShield();
    // InitShield, then repaint.
    void ResetShield();
    void LayoutCandidates();
    void GetDigitRect(CRect& rc) const;
    // Slides the window to (x, y) of the parent's client area in nMilliseconds, one step
    // every 50 ms (at least one step).
    void FlyTo(int x, int y, int nMilliseconds);
    // Ends a fly-away where the window is.
    void StopFlying();
    bool IsFlying() const;
    // One tick of the fly-away: what the 50 ms timer runs.
    void FlyStep();

    // Paints the cell into any device context of the window's size (tests render to bitmaps).
    void Paint(wxDC& dc);

    // The context menu for a right click at a client point, as data and as a wx menu. Building
    // it remembers the candidate it was built for, which "enable" and "disable" act on.
    CCellMenuState ContextMenuState(const wxPoint& ptClient) const;
    std::unique_ptr<wxMenu> BuildContextMenu(const wxPoint& ptClient);
    // Carries out one command of the range 32800..32899 (by its resource number).
    void OnCellMenu(int nCommand);

    // The accessible description: the colour mark's name ("Color: red"), empty without one.
    std::string ColorMarkDescription() const;

    // The cell windows never take the keyboard focus: typed characters stay with the view.
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    // The tile's outer and inner colours: a hint's unit, the view's bands, or plain.
    uint32_t BackColor() const;
    uint32_t InnerColor() const;
    void DrawRaised(wxDC& dc, int nWidth, int nHeight);
    void DrawCandidates(wxDC& dc, int nWidth);
    void DrawCandidate(wxDC& dc, int d);
    // A hint's chip behind a candidate, or its strike.
    void DrawHintCandidate(wxDC& dc, int d);
    void DrawFocusFrame(wxDC& dc, int nWidth, int nHeight);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnIdle(wxIdleEvent& event);

    // While a button is held X sends every move and the release to the window that got the
    // press; passes such an event on to the window under the pointer. True when passed on.
    bool ForwardGrabbedEvent(wxMouseEvent& event);
    void TakeCapture();

    CShieldOwner* m_pOwner = nullptr;
    wxTimer m_timerFly;
    int m_nMenuCandidate = 0;  // the candidate the last context menu was built for
};
