// Where the board view puts things, worked out the way its design lays them out, so that a test
// can aim the pointer and read pixels without asking the program:
//
//   cell size s = trunc(0.75 * canvas height) / 9, gap g = s / 10 + 1
//   square (row, col): left = col * (s + g) + (col / 3 + 1) * 3g + g, top likewise by row
//   scheme "3x3w" frame: 2g outside the squares, from (2g, 2g) to (9s + 20g, 9s + 20g)
//   palette digit d: (10s + 23g, s + 5g) + (((d - 1) % 3) * s, ((d - 1) / 3) * s), s x s
//   property line i: (10s + 23g, 4s + 5g + 20 + 16 i)
//
// A cell window of width W sets its possible candidates in rows of cw = W / 5 by ch = W / 4
// from (2, 2), enabled ones from the top down and disabled ones from the bottom up.
#pragma once

#include <array>
#include <optional>

#include "tests/e2e/image.h"

namespace e2e {

// The digits of a board, row-major, 0 = empty.
using CGrid = std::array<int, 81>;

class CBoardGeometry {
public:
    // Everything in screen coordinates; (nCanvasX, nCanvasY) is the view's top-left corner.
    CBoardGeometry(int nCanvasX, int nCanvasY, int nCellSize);

    int CellSize() const { return m_s; }
    int Gap() const { return m_g; }
    CBox CellRect(int nRow, int nCol) const;
    CBox PaletteRect(int nDigit) const;
    // The scheme "3x3w" frame round the board, and the separators between the boxes.
    CBox Frame() const;
    int SeparatorX(int nIndex) const;  // nIndex 1 or 2
    int SeparatorY(int nIndex) const;
    // The band of property line i: from its top-left corner, 16 pixels high, 300 wide.
    CBox PropertyLine(int nLine) const;
    // A point of the view beside the board where no square, palette or text lies.
    std::pair<int, int> QuietPoint() const;

    // Where candidate d of cell (row, col) sits while all candidates are enabled and the cell
    // is not pressed, given the figures on the board; nullopt when d is not possible there.
    std::optional<CBox> CandidateRect(const CGrid& board, int nRow, int nCol, int nDigit) const;

    // Finds the board of scheme "3x3w" in a screenshot by its black frame (image coordinates
    // plus the image's own screen offset).
    static std::optional<CBoardGeometry> FindByFrame(const CImage& image, int nImageX = 0,
                                                     int nImageY = 0);

private:
    int m_nX, m_nY, m_s, m_g;
};

// Cell size from a canvas height, as the view computes it.
int CellSizeForHeight(int nCanvasHeight);

// Whether digit d may stand in (row, col): no figure d in its row, column or box.
bool Possible(const CGrid& board, int nRow, int nCol, int nDigit);

}  // namespace e2e
