#include "view/printout_sudoku.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "cells/shield_globals.h"
#include "document/doc_sudoku.h"
#include "view/view_colors.h"
#include "view/view_fonts.h"

using namespace view_colors;

namespace {

// Square (row, col) of the page for a square edge s and gap c: no + 1 on the gap, as on screen,
// and the board starts 4c from the corner.
wxRect PageSquare(int s, int c, int nRow, int nCol) {
    const int nLeft = nCol * (s + c) + (nCol / 3) * 3 * c + 4 * c;
    const int nTop = nRow * (s + c) + (nRow / 3) * 3 * c + 4 * c;
    return wxRect(nLeft, nTop, s, s);
}

// Lines are one device pixel on paper. A DC that scales the page down (the preview) would thin
// a one-unit line to a fraction of a pixel, and the outlines of the empty squares and the
// separators vanish: the line is kept at least one of its pixels wide.
int LineWidth(const wxDC& dc) {
    constexpr int SAMPLE = 10000;
    const int nDevice = std::min(std::abs(dc.LogicalToDeviceXRel(SAMPLE)),
                                 std::abs(dc.LogicalToDeviceYRel(SAMPLE)));
    if (nDevice >= SAMPLE || nDevice <= 0) return 1;
    return (SAMPLE + nDevice - 1) / nDevice;
}

}  // namespace

void DrawPrintedPage(wxDC& dc, const CDocSuDoKu& game, int nWidth, int nHeight) {
    const int nScheme = Scheme(g_nColorScheme);
    const int s = static_cast<int>(0.7 * nWidth) / 9;
    const int c = s / 10;

    wxFont previousFont = SelectBoardFont(dc, s);
    wxBrush previousBrush = dc.GetBrush();
    wxPen previousPen = dc.GetPen();
    dc.SetBrush(wxBrush(ToColour(MARKED_BACK)));
    const int nLine = LineWidth(dc);
    dc.SetPen(wxPen(ToColour(SEPARATOR[nScheme]), nLine));

    // Only the puzzle: the givens, and an empty square for every other cell.
    for (int nCell = 0; nCell < 81; ++nCell) {
        const wxRect rc = PageSquare(s, c, nCell / 9, nCell % 9);
        if (game.m_board.m_abGiven[nCell]) {
            char szText[16];
            const int nDigit = game.m_board.m_aCells[nCell];
            if (nDigit == 0)
                std::snprintf(szText, sizeof szText, "?");
            else
                std::snprintf(szText, sizeof szText, "%d", nDigit);
            dc.SetTextForeground(ToColour(FIGURE[nScheme]));
            dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            dc.DrawLabel(szText, rc, wxALIGN_CENTER);
        } else {
            dc.DrawRectangle(rc);
        }
    }

    // The four separators, no outer frame.
    dc.SetBrush(previousBrush);
    dc.SetPen(wxPen(*wxBLACK, nLine));
    const int nRight = PageSquare(s, c, 0, 8).GetRight() + 1;
    const int nBottom = PageSquare(s, c, 8, 0).GetBottom() + 1;
    for (int nRow : {3, 6}) {
        const int y = PageSquare(s, c, nRow, 0).GetTop() - 2 * c;
        dc.DrawLine(4 * c, y, nRight, y);
    }
    for (int nCol : {3, 6}) {
        const int x = PageSquare(s, c, 0, nCol).GetLeft() - 2 * c;
        dc.DrawLine(x, 4 * c, x, nBottom);
    }
    dc.SetPen(previousPen);

    SelectBoardFont(dc, s / 4);
    dc.DrawText(wxString::FromUTF8(game.Settings().HostName()), 4 * c, nBottom);
    dc.DrawText("the sudoku numora", 4 * c, nHeight - s);
    dc.SetFont(previousFont);
}

CPrintoutSuDoKu::CPrintoutSuDoKu(const CDocSuDoKu& game)
    : wxPrintout("The Sudoku Numora"), m_game(game) {}

bool CPrintoutSuDoKu::OnPrintPage(int) {
    wxDC* pDC = GetDC();
    if (!pDC) return false;
    // Drawn in the printer's pixels; the preview scales the same page down to its window.
    int nWidth = 0, nHeight = 0;
    GetPageSizePixels(&nWidth, &nHeight);
    if (nWidth <= 0 || nHeight <= 0) return false;
    FitThisSizeToPage(wxSize(nWidth, nHeight));
    DrawPrintedPage(*pDC, m_game, nWidth, nHeight);
    return true;
}

void CPrintoutSuDoKu::GetPageInfo(int* pnMin, int* pnMax, int* pnFrom, int* pnTo) {
    *pnMin = *pnMax = *pnFrom = *pnTo = 1;
}
