// The cell window's geometry as plain functions of its client size, so that the layout and the
// hit tests can be checked without a window. W and H are the client width and height.
//
//   +--------------------------+   candidates: cw = W / 5 wide, ch = W / 4 high;
//   | 1    2    3    4         |   enabled ones flow from the top-left corner,
//   | 5    6    7              |   disabled ones from the bottom-left corner upwards
//   |      +-------------+     |   (inner rectangle of a raised tile: 0.1 W, 0.25 W,
//   |      |   figure    |     |    W - 3, H - 3; figure: 0.3 W in from the sides,
//   | 8    9   [mark]    |     |    0.1 W from top and bottom; colour mark: the
//   +--------------------------+    bottom-right quarter)
#pragma once

#include "cells/rect.h"

constexpr int CANDIDATES = 9;

// Places the candidates that are possible (index 1..9; index 0 is ignored) and zeroes the others.
// A pressed cell moves each rectangle, not the flow, by (1, 1).
void LayoutCandidateRects(int nWidth, int nHeight, bool bPressed, const bool abPossible[10],
                          const bool abEnabled[10], CRect arcCand[10]);

// The rectangle the figure is drawn in.
CRect DigitRectOf(int nWidth, int nHeight, bool bPressed);

// The lighter inner rectangle of a raised tile.
CRect InnerRectOf(int nWidth, int nHeight);

// The colour mark in the bottom-right quarter.
CRect ColorMarkRectOf(int nWidth, int nHeight, bool bPressed);

// What lies under a point among the candidate rectangles: the last digit whose rectangle holds
// it (0 for none), and whether any digit found there is enabled (the cell then takes the mouse
// capture so that it notices when the pointer leaves it).
struct CCandidateHit {
    int nDigit = 0;
    bool bEnabledFound = false;
};
CCandidateHit HitCandidates(const CRect arcCand[10], const bool abEnabled[10], int x, int y);
