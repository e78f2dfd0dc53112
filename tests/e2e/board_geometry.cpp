#include "tests/e2e/board_geometry.h"

namespace e2e {

int CellSizeForHeight(int nCanvasHeight) {
    return static_cast<int>(0.75 * nCanvasHeight) / 9;
}

bool Possible(const CGrid& board, int nRow, int nCol, int nDigit) {
    for (int i = 0; i < 9; ++i) {
        if (board[nRow * 9 + i] == nDigit || board[i * 9 + nCol] == nDigit) return false;
        int nBoxRow = nRow / 3 * 3 + i / 3, nBoxCol = nCol / 3 * 3 + i % 3;
        if (board[nBoxRow * 9 + nBoxCol] == nDigit) return false;
    }
    return true;
}

CBoardGeometry::CBoardGeometry(int nCanvasX, int nCanvasY, int nCellSize)
    : m_nX(nCanvasX), m_nY(nCanvasY), m_s(nCellSize), m_g(nCellSize / 10 + 1) {}

CBox CBoardGeometry::CellRect(int nRow, int nCol) const {
    int nLeft = nCol * (m_s + m_g) + (nCol / 3 + 1) * 3 * m_g + m_g;
    int nTop = nRow * (m_s + m_g) + (nRow / 3 + 1) * 3 * m_g + m_g;
    return CBox{nLeft, nTop, nLeft + m_s, nTop + m_s}.Offset(m_nX, m_nY);
}

CBox CBoardGeometry::PaletteRect(int nDigit) const {
    int nLeft = 10 * m_s + 23 * m_g + (nDigit - 1) % 3 * m_s;
    int nTop = m_s + 5 * m_g + (nDigit - 1) / 3 * m_s;
    return CBox{nLeft, nTop, nLeft + m_s, nTop + m_s}.Offset(m_nX, m_nY);
}

CBox CBoardGeometry::Frame() const {
    CBox first = CellRect(0, 0), last = CellRect(8, 8);
    return {first.left - 2 * m_g, first.top - 2 * m_g, last.right + 2 * m_g, last.bottom + 2 * m_g};
}

int CBoardGeometry::SeparatorX(int nIndex) const {
    int nCol = 3 * nIndex;
    return (CellRect(0, nCol - 1).right + CellRect(0, nCol).left) / 2;
}

int CBoardGeometry::SeparatorY(int nIndex) const {
    int nRow = 3 * nIndex;
    return (CellRect(nRow - 1, 0).bottom + CellRect(nRow, 0).top) / 2;
}

CBox CBoardGeometry::PropertyLine(int nLine) const {
    int nLeft = 10 * m_s + 23 * m_g, nTop = 4 * m_s + 5 * m_g + 20 + 16 * nLine;
    return CBox{nLeft, nTop, nLeft + 300, nTop + 16}.Offset(m_nX, m_nY);
}

std::pair<int, int> CBoardGeometry::QuietPoint() const {
    return {m_nX + 9 * m_s + 21 * m_g, m_nY + 2};
}

std::optional<CBox> CBoardGeometry::CandidateRect(const CGrid& board, int nRow, int nCol,
                                                  int nDigit) const {
    const int nWidth = m_s, nCw = nWidth / 5, nCh = nWidth / 4;
    int nX = 2, nTop = 2;
    for (int d = 1; d <= 9; ++d) {
        if (!Possible(board, nRow, nCol, d)) continue;
        if (d == nDigit) {
            CBox cell = CellRect(nRow, nCol);
            return CBox{nX, nTop, nX + nCw, nTop + nCh}.Offset(cell.left, cell.top);
        }
        nX += nCw;
        if (nX + nCw >= nWidth) nX = 2, nTop += nCh;
    }
    return std::nullopt;
}

std::optional<CBoardGeometry> CBoardGeometry::FindByFrame(const CImage& image, int nImageX,
                                                          int nImageY) {
    auto dark = [&](int x, int y) {
        CColor c = image.At(x, y);
        return c.r >= 0 && c.r < 80 && c.g < 80 && c.b < 80;
    };
    // The top edge is the highest long dark run; its left end must start an equally long
    // vertical run, which text and icons never have.
    for (int y = 0; y < image.Height(); ++y) {
        int x = 0;
        while (x < image.Width()) {
            if (!dark(x, y)) {
                ++x;
                continue;
            }
            int nStart = x;
            while (x < image.Width() && dark(x, y)) ++x;
            int nRun = x - nStart;
            if (nRun < 150) continue;
            int nDown = 0;
            while (y + nDown < image.Height() && dark(nStart, y + nDown)) ++nDown;
            if (nDown < nRun - 3 || nDown > nRun + 3) continue;
            // The frame spans 9s + 18g (one more when both end points are drawn).
            for (int s = 10; s < 200; ++s) {
                int g = s / 10 + 1, nSpan = 9 * s + 18 * g;
                if (nRun == nSpan || nRun == nSpan + 1)
                    return CBoardGeometry(nImageX + nStart - 2 * g, nImageY + y - 2 * g, s);
            }
        }
    }
    return std::nullopt;
}

}  // namespace e2e
