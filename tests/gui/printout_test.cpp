// The printed page drawn into a bitmap: the grid and the givens land where the page puts them.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "app/app_sudoku.h"
#include "app/doc_manager.h"
#include "app/wx_doc_sudoku.h"
#include "harness.h"
#include "view/printout_sudoku.h"

using namespace harness;

namespace {

// Dark pixels inside a rectangle of the image.
int DarkPixels(const wxImage& image, const wxRect& rc) {
    int nDark = 0;
    for (int y = rc.y; y < rc.GetBottom(); ++y)
        for (int x = rc.x; x < rc.GetRight(); ++x)
            if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128) ++nDark;
    return nDark;
}

}  // namespace

TEST(PrintedPage, GivensAppearInTheirCellsAndEmptyCellsStayBlank) {
    ResetGame();
    std::string strPath = WriteGame("printed.sud", g_szPuzzle);
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(strPath, wxDOC_SILENT));

    const wxSize sizePage(1000, 1414);
    wxBitmap bitmap(sizePage);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        DrawPrintedPage(dc, Doc(), wxRect(wxPoint(0, 0), sizePage));
    }
    wxImage image = bitmap.ConvertToImage();
    // The page's geometry: a margin of a tenth, a board of 9 cells centred below it.
    const int nBoard = std::min(1000 - 200, 1414 * 3 / 5) / 9 * 9;
    const int nCell = nBoard / 9, nLeft = (1000 - nBoard) / 2, nTop = 100;
    auto fnInner = [&](int nCellIndex) {
        int nX = nLeft + (nCellIndex % 9) * nCell, nY = nTop + (nCellIndex / 9) * nCell;
        return wxRect(nX + nCell / 8, nY + nCell / 8, nCell * 3 / 4, nCell * 3 / 4);
    };
    for (int i = 0; i < 81; ++i) {
        if (g_szPuzzle[i] != '0')
            EXPECT_GT(DarkPixels(image, fnInner(i)), 20) << "cell " << i;
        else
            EXPECT_EQ(0, DarkPixels(image, fnInner(i))) << "cell " << i;
    }
    // The property lines below the board.
    EXPECT_GT(DarkPixels(image, wxRect(nLeft, nTop + nBoard + nCell / 2, nBoard, nCell * 2)), 50);
}
