/*
 * Lays out puzzles on pages, several to a page, followed by their solutions in the same
 * arrangement. DrawSheetPage works out from the page number alone which puzzles to draw and
 * whether as solutions, so pages can be drawn in any order. CPrintoutSheets uses it for wx
 * printing and WriteSheetsPdf for a PDF file, each passing its own page size in pixels.
 */
#include "view/printout_sheets.h"

#include <algorithm>

#include <wx/dc.h>

#include "view/print_to_pdf.h"
#include "view/view_fonts.h"

namespace {

struct CGrid {
    int nColumns;
    int nRows;
};

// Columns come first: 6 boards stand 2 across and 3 down. Other counts get a single board.
CGrid GridOf(int nPerPage) {
    switch (nPerPage) {
        case 2:
            return {1, 2};
        case 4:
            return {2, 2};
        case 6:
            return {2, 3};
        default:
            return {1, 1};
    }
}

wxFont LabelFont(int nPixels) {
    return wxFont(wxFontInfo(wxSize(0, std::max(1, nPixels))).Family(wxFONTFAMILY_SWISS));
}

// One board of edge nEdge at (x, y): thin cell lines, thick box lines and frame, the figures of
// aFigures; with aGivens, the figures that are not givens are drawn lighter (a solution).
void DrawBoard(wxDC& dc, int x, int y, int nEdge, const int* aFigures, const int* aGivens) {
    // The edge is cut to a multiple of 9 so that lines and cells meet exactly: 1000 gives cells of
    // 111 and an edge of 999.
    const int nCell = nEdge / 9;
    nEdge = 9 * nCell;
    const int nThin = std::max(1, nEdge / 400), nThick = std::max(2, nEdge / 120);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(x, y, nEdge, nEdge);

    wxFont previous = SelectBoardFont(dc, nCell);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (int i = 0; i < 81; ++i) {
        if (aFigures[i] < 1 || aFigures[i] > 9) continue;
        const bool bGiven = !aGivens || aGivens[i] != 0;
        dc.SetTextForeground(bGiven ? *wxBLACK : wxColour(110, 110, 110));
        const wxRect rc(x + (i % 9) * nCell, y + (i / 9) * nCell, nCell, nCell);
        dc.DrawLabel(wxString::Format("%d", aFigures[i]), rc, wxALIGN_CENTER);
    }
    dc.SetFont(previous);

    dc.SetBrush(*wxBLACK_BRUSH);
    // Lines are filled rectangles, the pen still being transparent, and are centred on the cell
    // borders. The extra nThick in length closes the corners of the frame. For edge 999 the thick
    // lines are 8 wide, so the one at k = 3 starts at 333 - 4 = 329.
    for (int k = 0; k <= 9; ++k) {
        const int nWidth = k % 3 == 0 ? nThick : nThin;
        const int nAt = k * nCell - nWidth / 2;
        dc.DrawRectangle(x + nAt, y - nThick / 2, nWidth, nEdge + nThick);
        dc.DrawRectangle(x - nThick / 2, y + nAt, nEdge + nThick, nWidth);
    }
}

}  // namespace

void DrawSheetPage(wxDC& dc, const std::vector<CSheetPuzzle>& aPuzzles, int nPerPage, int nPage,
                   int nWidth, int nHeight) {
    // Must precede the page count and GridOf, so that all three agree on the layout.
    if (!IsSheetLayout(nPerPage)) nPerPage = 1;
    const int nPuzzlePages = SheetPageCount(static_cast<int>(aPuzzles.size()), nPerPage) / 2;
    const bool bSolutions = nPage > nPuzzlePages;
    // Solution pages restart at the first puzzle. With 3 puzzle pages of 4 boards, page 5 is the
    // second solution page and starts at index (5 - 3 - 1) * 4 = 4.
    const int nFirst = ((bSolutions ? nPage - nPuzzlePages : nPage) - 1) * nPerPage;
    const CGrid grid = GridOf(nPerPage);

    const int nMargin = nWidth / 12;
    const int nFooter = nHeight / 20;
    const int nSlotWidth = (nWidth - 2 * nMargin) / grid.nColumns;
    const int nSlotHeight = (nHeight - 2 * nMargin - nFooter) / grid.nRows;
    const int nLabel = std::min(nSlotWidth, nSlotHeight) / 14;
    // Two label heights are kept free for the text under the board. On a page of 4961 x 7016 with
    // 4 boards, a slot is 2067 x 2920, the label 147 and the edge 1860.
    const int nEdge = std::min(nSlotWidth, nSlotHeight - 2 * nLabel) * 9 / 10;

    wxFont previous = dc.GetFont();
    for (int k = 0; k < nPerPage; ++k) {
        const int nIndex = nFirst + k;
        // The last page of either half may be partly filled.
        if (nIndex < 0 || nIndex >= static_cast<int>(aPuzzles.size())) break;
        const CSheetPuzzle& puzzle = aPuzzles[nIndex];
        const int nSlotX = nMargin + (k % grid.nColumns) * nSlotWidth;
        const int nSlotY = nMargin + (k / grid.nColumns) * nSlotHeight;
        const int x = nSlotX + (nSlotWidth - nEdge) / 2;
        const int y = nSlotY + (nSlotHeight - nEdge - 2 * nLabel) / 2;
        if (bSolutions)
            DrawBoard(dc, x, y, nEdge, puzzle.aSolution, puzzle.aGivens);
        else
            DrawBoard(dc, x, y, nEdge, puzzle.aGivens, nullptr);
        dc.SetFont(LabelFont(nLabel));
        dc.SetTextForeground(*wxBLACK);
        const std::string strLabel = (bSolutions ? "Solution " : "Puzzle ") +
                                     std::to_string(nIndex + 1) + ": " +
                                     SheetRatingText(puzzle.nRating);
        dc.DrawText(wxString::FromUTF8(strLabel), x, y + nEdge + nLabel / 2);
    }
    dc.SetFont(LabelFont(nFooter / 3));
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText("the sudoku numora", nMargin, nHeight - nFooter);
    dc.SetFont(previous);
}

CPrintoutSheets::CPrintoutSheets(std::vector<CSheetPuzzle> aPuzzles, int nPerPage)
    : wxPrintout("Sudoku puzzles"), m_aPuzzles(std::move(aPuzzles)), m_nPerPage(nPerPage) {}

bool CPrintoutSheets::OnPrintPage(int nPage) {
    wxDC* pDC = GetDC();
    if (!pDC) return false;
    int nWidth = 0, nHeight = 0;
    GetPageSizePixels(&nWidth, &nHeight);
    if (nWidth <= 0 || nHeight <= 0) return false;
    // A preview's DC is smaller than the printer's page; this scales it so that the same pixel
    // layout suits both.
    FitThisSizeToPage(wxSize(nWidth, nHeight));
    DrawSheetPage(*pDC, m_aPuzzles, m_nPerPage, nPage, nWidth, nHeight);
    return true;
}

bool CPrintoutSheets::HasPage(int nPage) {
    return nPage >= 1 && nPage <= SheetPageCount(static_cast<int>(m_aPuzzles.size()), m_nPerPage);
}

void CPrintoutSheets::GetPageInfo(int* pnMin, int* pnMax, int* pnFrom, int* pnTo) {
    *pnMin = *pnFrom = 1;
    *pnMax = *pnTo = SheetPageCount(static_cast<int>(m_aPuzzles.size()), m_nPerPage);
}

bool WriteSheetsPdf(const std::vector<CSheetPuzzle>& aPuzzles, int nPerPage,
                    const std::string& strPath, std::string& strError) {
    const int nPages = SheetPageCount(static_cast<int>(aPuzzles.size()), nPerPage);
    // An unknown layout is refused here, whereas DrawSheetPage falls back to one board a page.
    if (nPages == 0 || !IsSheetLayout(nPerPage)) {
        strError = "nothing to print";
        return false;
    }
    // Capturing by reference holds because WritePdfPages draws every page before it returns.
    return WritePdfPages(
        strPath, nPages,
        [&](wxDC& dc, int nPage) {
            DrawSheetPage(dc, aPuzzles, nPerPage, nPage, PDF_PAGE_WIDTH, PDF_PAGE_HEIGHT);
        },
        strError);
}
