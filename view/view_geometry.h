// The board's one geometry, for a cell edge s and the gap g = s / 10 + 1 (client coordinates):
//
//   4g |s| g |s| g |s| 4g |s| g |s| g |s| 4g |s| g |s| g |s|      palette at (10s + 23g, s + 5g)
//   ^ board starts here                                           3 x 3 squares of s, no gaps
//
// Squares inside a box are g apart, boxes 4g apart; the last square ends at 9s + 18g. Drawing,
// hit tests, the bands and the flights all measure with these functions.
#pragma once

#include "cells/rect.h"

struct CPointI {
    int x = 0;
    int y = 0;
    bool operator==(const CPointI&) const = default;
};

namespace geometry {

constexpr int Gap(int nCellSize) {
    return nCellSize / 10 + 1;
}

constexpr CRect CellRect(int nCellSize, int nRow, int nCol) {
    const int s = nCellSize, g = Gap(nCellSize);
    const int nLeft = nCol * (s + g) + (nCol / 3 + 1) * 3 * g + g;
    const int nTop = nRow * (s + g) + (nRow / 3 + 1) * 3 * g + g;
    return {nLeft, nTop, nLeft + s, nTop + s};
}

// Digit d = 1..9 of the palette: 1 2 3 / 4 5 6 / 7 8 9, the squares touching.
constexpr CRect PaletteRect(int nCellSize, int nDigit) {
    const int s = nCellSize;
    const CRect rcOrigin = CellRect(nCellSize, 1, 10);
    const int nLeft = rcOrigin.left + ((nDigit - 1) % 3) * s;
    const int nTop = rcOrigin.top + ((nDigit - 1) / 3) * s;
    return {nLeft, nTop, nLeft + s, nTop + s};
}

// Left edge of the column beside the board: palette, caption, property lines and link.
constexpr int SideColumn(int nCellSize) {
    return 10 * nCellSize + 23 * Gap(nCellSize);
}

// The caption "Eye Catcher", one label-font height (16) above the palette.
constexpr CPointI CaptionPoint(int nCellSize) {
    return {SideColumn(nCellSize), nCellSize + 5 * Gap(nCellSize) - 16};
}

constexpr CPointI PropertyLinePoint(int nCellSize, int nLine) {
    return {SideColumn(nCellSize), 4 * nCellSize + 5 * Gap(nCellSize) + 20 + 16 * nLine};
}

constexpr CRect LinkRect(int nCellSize, int nClientHeight) {
    const int nLeft = SideColumn(nCellSize);
    return {nLeft, nClientHeight - 16, nLeft + 300, nClientHeight};
}

// Just below the visible area at the board's right edge: where the givens' windows fly to.
constexpr CPointI DiscardPoint(int nCellSize, int nClientHeight) {
    return {CellRect(nCellSize, 8, 8).right, nClientHeight + 10};
}

// The box separators: X1, X2 and Y1, Y2 halfway between the boxes, X0/Y0 and X3/Y3 the frame,
// half a box gap outside the outer squares.
struct CBoxLines {
    int nX[4];
    int nY[4];
};

constexpr CBoxLines BoxLines(int nCellSize) {
    const int h = (CellRect(nCellSize, 0, 3).left - CellRect(nCellSize, 0, 2).right) / 2;
    CBoxLines lines{};
    lines.nX[0] = CellRect(nCellSize, 0, 0).left - h;
    lines.nY[0] = CellRect(nCellSize, 0, 0).top - h;
    lines.nX[3] = CellRect(nCellSize, 8, 8).right + h;
    lines.nY[3] = CellRect(nCellSize, 8, 8).bottom + h;
    lines.nX[1] = (CellRect(nCellSize, 0, 2).right + CellRect(nCellSize, 0, 3).left) / 2;
    lines.nX[2] = (CellRect(nCellSize, 0, 5).right + CellRect(nCellSize, 0, 6).left) / 2;
    lines.nY[1] = (CellRect(nCellSize, 2, 0).bottom + CellRect(nCellSize, 3, 0).top) / 2;
    lines.nY[2] = (CellRect(nCellSize, 5, 0).bottom + CellRect(nCellSize, 6, 0).top) / 2;
    return lines;
}

// The cell edge for a client height: the board takes three quarters of the height.
inline int CellSizeForHeight(int nClientHeight) {
    return static_cast<int>(0.75f * static_cast<float>(nClientHeight)) / 9;
}

}  // namespace geometry
