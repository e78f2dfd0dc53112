#include "view/printout_sudoku.h"

#include <algorithm>

#include "document/doc_sudoku.h"
#include "platform/wx/fonts.h"

void DrawPrintedPage(wxDC& dc, const CDocSuDoKu& game, const wxRect& rcPage) {
    // A square board in the upper part of the page, the property lines below it.
    const int nMargin = rcPage.width / 10;
    const int nBoard = std::min(rcPage.width - 2 * nMargin, rcPage.height * 3 / 5) / 9 * 9;
    const int nCell = nBoard / 9;
    const int nLeft = rcPage.x + (rcPage.width - nBoard) / 2;
    const int nTop = rcPage.y + nMargin;

    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (int i = 0; i <= 9; ++i) {
        dc.SetPen(wxPen(*wxBLACK, i % 3 == 0 ? std::max(2, nCell / 12) : 1));
        dc.DrawLine(nLeft + i * nCell, nTop, nLeft + i * nCell, nTop + nBoard);
        dc.DrawLine(nLeft, nTop + i * nCell, nLeft + nBoard, nTop + i * nCell);
    }

    dc.SetTextForeground(*wxBLACK);
    const wxString strFace = wxString::FromUTF8(platform::DigitFaceName());
    auto fnFont = [&](int nHeight) {
        return wxFont(wxFontInfo(wxSize(0, nHeight)).Family(wxFONTFAMILY_SWISS).FaceName(strFace));
    };
    dc.SetFont(fnFont(nCell * 3 / 5));
    for (int nCellIndex = 0; nCellIndex < 81; ++nCellIndex) {
        if (!game.m_board.m_abGiven[nCellIndex]) continue;
        int nDigit = game.m_board.m_aCells[nCellIndex];
        if (nDigit < 1 || nDigit > 9) continue;
        wxString strDigit = wxString::Format("%d", nDigit);
        wxSize sizeText = dc.GetTextExtent(strDigit);
        int nX = nLeft + (nCellIndex % 9) * nCell + (nCell - sizeText.x) / 2;
        int nY = nTop + (nCellIndex / 9) * nCell + (nCell - sizeText.y) / 2;
        dc.DrawText(strDigit, nX, nY);
    }

    dc.SetFont(fnFont(std::max(8, nCell / 4)));
    int nY = nTop + nBoard + nCell / 2;
    for (int i = 0; i < game.GetPropertyCount(); ++i) {
        dc.DrawText(wxString::FromUTF8(game.GetProperty(i)), nLeft, nY);
        nY += dc.GetCharHeight() * 5 / 4;
    }
}

CPrintoutSuDoKu::CPrintoutSuDoKu(const CDocSuDoKu& game)
    : wxPrintout("The Sudoku Numora"), m_game(game) {}

bool CPrintoutSuDoKu::OnPrintPage(int) {
    wxDC* pDC = GetDC();
    if (!pDC) return false;
    // A logical page of A4 proportions, scaled to whatever the printer or preview offers.
    const wxSize sizePage(1000, 1414);
    FitThisSizeToPage(sizePage);
    DrawPrintedPage(*pDC, m_game, wxRect(wxPoint(0, 0), sizePage));
    return true;
}

void CPrintoutSuDoKu::GetPageInfo(int* pnMin, int* pnMax, int* pnFrom, int* pnTo) {
    *pnMin = *pnMax = *pnFrom = *pnTo = 1;
}
