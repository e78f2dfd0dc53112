// The cell window: one per square of the board, a child of the board's canvas. It paints the
// cell's figure or its pencil candidates, a colour mark and a raised or pressed tile, and turns
// clicks, drags, hovering and its own context menu into reports to its owner.
//
// DRAFT INTERFACE agreed between the cell-window and board-view work: the public names below
// are what the view uses; the implementation may add to them but not rename them.
#pragma once

#include <cstdint>

#include <wx/timer.h>
#include <wx/window.h>

#include "cells/rect.h"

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
    int m_nColor;                 // index into g_aNamedColors, 0 = no mark
    int m_nDigit;                 // the figure, 0 = empty
    bool m_abCandPossible[10];    // written by the view only; index 0 unused
    bool m_abCandEnabled[10];     // index 0 unused
    CRect m_rcCand[10];           // candidate rectangles, all zero when not possible
    int m_nHover;                 // hovered or broadcast digit, 0 = none
    bool m_bHoverBack;            // draw the hovered digit on the hover background
    bool m_bHighlight;            // inside the view's bands; written by the view only
    bool m_bPressed;              // sunken, part of the multi-cell selection
    bool m_bButtonDown;           // the left button went down here and has not come up here

    // Runs InitShield; Create makes the window.
    CWndShield();
    bool Create(wxWindow* pParent, CShieldOwner* pOwner, int nID, const wxRect& rect);

    void InitShield();
    // InitShield, then repaint.
    void ResetShield();
    void LayoutCandidates();
    void GetDigitRect(CRect& rc) const;
    // Slides the window to (x, y) of the parent's client area in nMilliseconds, one step
    // every 50 ms.
    void FlyTo(int x, int y, int nMilliseconds);
    // Ends a fly-away where the window is.
    void StopFlying();
    bool IsFlying() const;

    // Paints the cell into any device context of the window's size (tests render to bitmaps).
    void Paint(wxDC& dc);

    // The cell windows never take the keyboard focus: typed characters stay with the view.
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};
