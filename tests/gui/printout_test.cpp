// The printed page: drawn into a bitmap directly, through the printout as Print and Print Preview
// run it, and as the PDF that --print-to-pdf writes; all show the same page.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include "app/app_sudoku.h"
#include "view/commands/command_ids.h"
#include "app/doc_manager.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_globals.h"
#include "harness.h"
#include "view/print_to_pdf.h"
#include "view/printout_sudoku.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;

namespace {

const int PAGE_WIDTH = 1000, PAGE_HEIGHT = 1414;

// The page's squares: s = trunc(0.7 w) / 9, c = s / 10, the board 4c from the corner.
wxRect Square(int nWidth, int nRow, int nCol) {
    const int s = static_cast<int>(0.7 * nWidth) / 9, c = s / 10;
    return wxRect(nCol * (s + c) + (nCol / 3) * 3 * c + 4 * c,
                  nRow * (s + c) + (nRow / 3) * 3 * c + 4 * c, s, s);
}

int Count(const wxImage& image, const wxRect& rc, bool (*fnTest)(int, int, int)) {
    int n = 0;
    for (int y = rc.y; y < rc.GetBottom(); ++y)
        for (int x = rc.x; x < rc.GetRight(); ++x)
            if (fnTest(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))) ++n;
    return n;
}

bool LightYellow(int r, int g, int b) {
    return r > 245 && g > 245 && b > 185 && b < 215;
}
bool Dark(int r, int g, int b) {
    return r < 150 && g < 150 && b < 170;
}

wxImage DrawnPage(int nWidth, int nHeight) {
    wxBitmap bitmap(nWidth, nHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        DrawPrintedPage(dc, Doc(), nWidth, nHeight);
    }
    return bitmap.ConvertToImage();
}

// Only the givens, every other square light yellow; the host name under the board and
// "the sudoku numora" at the foot. The page was drawn for a device nDeviceWidth pixels wide and
// the image shows it scaled.
void ExpectThePuzzlePage(const wxImage& image, const char* szPuzzle, const std::string& strWhere,
                         int nDeviceWidth = PAGE_WIDTH, int nDeviceHeight = PAGE_HEIGHT) {
    const double fx = double(image.GetWidth()) / nDeviceWidth;
    const double fy = double(image.GetHeight()) / nDeviceHeight;
    auto fnScale = [&](const wxRect& rc) {
        return wxRect(int(rc.x * fx + 0.5), int(rc.y * fy + 0.5), int(rc.width * fx),
                      int(rc.height * fy));
    };
    const int s = static_cast<int>(0.7 * nDeviceWidth) / 9, c = s / 10;
    for (int nCell = 0; nCell < 81; ++nCell) {
        wxRect rc = fnScale(Square(nDeviceWidth, nCell / 9, nCell % 9));
        wxRect rcInner = rc.Deflate(rc.width / 8);
        if (szPuzzle[nCell] != '0') {
            EXPECT_GT(Count(image, rcInner, Dark), rc.width / 2) << strWhere << " given " << nCell;
            EXPECT_EQ(0, Count(image, rcInner, LightYellow)) << strWhere << " given " << nCell;
        } else {
            EXPECT_GT(Count(image, rcInner, LightYellow), rcInner.width * rcInner.height * 9 / 10)
                << strWhere << " square " << nCell;
        }
    }
    const wxRect rcLast = Square(nDeviceWidth, 8, 8);
    const int nBoardBottom = rcLast.GetBottom() + 1;
    EXPECT_GT(Count(image, fnScale(wxRect(4 * c, nBoardBottom, nDeviceWidth / 2, s / 4)), Dark), 20)
        << strWhere << ": the host name";
    EXPECT_GT(
        Count(image, fnScale(wxRect(4 * c, nDeviceHeight - s, nDeviceWidth / 2, s / 4)), Dark), 20)
        << strWhere << ": the program's name";
    // Nothing else: the page between the two lines stays white.
    const wxRect rcBetween(0, nBoardBottom + s / 2, nDeviceWidth,
                           nDeviceHeight - 2 * s - nBoardBottom);
    EXPECT_EQ(0, Count(image, fnScale(rcBetween), Dark)) << strWhere;
}

}  // namespace

TEST(PrintedPage, OnlyGivensOnLightYellowSquaresAndTheTwoLines) {
    view_support::FreshBoard();
    view_support::OpenPuzzle(g_szPuzzle);
    // A player's figure is not printed.
    Doc().SetDigit(0, 2, 4);
    ExpectThePuzzlePage(DrawnPage(PAGE_WIDTH, PAGE_HEIGHT), g_szPuzzle, "drawn");

    // The separators: black, from 4c to the board's far edge, between the boxes.
    wxImage image = DrawnPage(PAGE_WIDTH, PAGE_HEIGHT);
    const int s = 700 / 9, c = s / 10;
    const int x = Square(PAGE_WIDTH, 0, 3).x - 2 * c;
    EXPECT_EQ(0, image.GetRed(x, 300));
    EXPECT_EQ(0, image.GetRed(Square(PAGE_WIDTH, 4, 4).x + 5, Square(PAGE_WIDTH, 6, 0).y - 2 * c));
}

TEST(PrintedPage, AnEmptyBoardPrints81EmptySquares) {
    view_support::FreshBoard();
    ExpectThePuzzlePage(DrawnPage(PAGE_WIDTH, PAGE_HEIGHT), std::string(81, '0').c_str(), "empty");
}

// What Print and Print Preview run: the printout on the printer's page in pixels.
TEST(PrintedPage, ThePrintoutDrawsTheSamePage) {
    view_support::FreshBoard();
    view_support::OpenPuzzle(g_szPuzzle);
    std::unique_ptr<wxPrintout> pPrintout(View().OnCreatePrintout());
    ASSERT_NE(nullptr, pPrintout);
    wxBitmap bitmap(PAGE_WIDTH, PAGE_HEIGHT, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        pPrintout->SetDC(&dc);
        pPrintout->SetPageSizePixels(PAGE_WIDTH, PAGE_HEIGHT);
        pPrintout->SetPaperRectPixels(wxRect(0, 0, PAGE_WIDTH, PAGE_HEIGHT));
        pPrintout->SetPageSizeMM(210, 297);
        pPrintout->SetPPIScreen(96, 96);
        pPrintout->SetPPIPrinter(96, 96);
        EXPECT_TRUE(pPrintout->HasPage(1));
        EXPECT_FALSE(pPrintout->HasPage(2));
        EXPECT_TRUE(pPrintout->OnPrintPage(1));
        pPrintout->SetDC(nullptr);
    }
    wxImage printed = bitmap.ConvertToImage();
    ExpectThePuzzlePage(printed, g_szPuzzle, "printout");
    wxImage drawn = DrawnPage(PAGE_WIDTH, PAGE_HEIGHT);
    int nDifferent = 0;
    for (int y = 0; y < PAGE_HEIGHT; y += 3)
        for (int x = 0; x < PAGE_WIDTH; x += 3)
            if (printed.GetRed(x, y) != drawn.GetRed(x, y)) ++nDifferent;
    EXPECT_LT(nDifferent, 50);
    // Print and Print Preview are served.
    EXPECT_TRUE(QueryUi(wxID_PRINT).bEnabled);
    EXPECT_TRUE(QueryUi(wxID_PREVIEW).bEnabled);
}

// Print Preview draws the printer's page scaled down to its window: the squares' outlines and the
// separators stay at least a pixel wide there, plainly dark over the top edge of every square.
TEST(PrintedPage, TheScaledDownPageKeepsItsLines) {
    view_support::FreshBoard();
    const int nScheme = g_nColorScheme;
    g_nColorScheme = 2;  // black outlines
    std::unique_ptr<wxPrintout> pPrintout(View().OnCreatePrintout());
    ASSERT_NE(nullptr, pPrintout);
    const int nPrinterWidth = 4960, nPrinterHeight = 7016;  // A4 at 600 dpi
    const int nWidth = 420, nHeight = 594;
    wxBitmap bitmap(nWidth, nHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        pPrintout->SetDC(&dc);
        pPrintout->SetPageSizePixels(nPrinterWidth, nPrinterHeight);
        pPrintout->SetPaperRectPixels(wxRect(0, 0, nPrinterWidth, nPrinterHeight));
        pPrintout->SetPageSizeMM(210, 297);
        pPrintout->SetPPIScreen(96, 96);
        pPrintout->SetPPIPrinter(600, 600);
        EXPECT_TRUE(pPrintout->OnPrintPage(1));
        pPrintout->SetDC(nullptr);
    }
    g_nColorScheme = nScheme;
    const wxImage image = bitmap.ConvertToImage();
    auto fnYellow = [&](int x, int y) { return LightYellow(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
    int nEdges = 0, nOutlined = 0;
    for (int y = 1; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x) {
            if (!fnYellow(x, y) || fnYellow(x, y - 1)) continue;
            ++nEdges;
            // A line between two pixels darkens both, one of them plainly.
            int nDarkest = 765;
            for (int yy = std::max(0, y - 2); yy < y; ++yy)
                nDarkest = std::min(nDarkest, image.GetRed(x, yy) + image.GetGreen(x, yy) +
                                                  image.GetBlue(x, yy));
            if (nDarkest < 500) ++nOutlined;
        }
    EXPECT_GT(nEdges, 81 * 10);
    EXPECT_GT(nOutlined, nEdges * 9 / 10);
    // A separator: dark across the board between boxes 1 and 2 (page pixels scaled).
    const double f = double(nWidth) / nPrinterWidth;
    const int s = static_cast<int>(0.7 * nPrinterWidth) / 9, c = s / 10;
    const int xSeparator = static_cast<int>((Square(nPrinterWidth, 0, 3).x - 2 * c) * f);
    int nDarkRows = 0;
    const int yTop = static_cast<int>(Square(nPrinterWidth, 0, 0).y * f);
    const int yBottom = static_cast<int>(Square(nPrinterWidth, 8, 0).GetBottom() * f);
    for (int y = yTop; y < yBottom; ++y) {
        bool bDark = false;
        for (int x = xSeparator - 1; x <= xSeparator + 1; ++x)
            bDark |= Dark(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        nDarkRows += bDark;
    }
    EXPECT_GT(nDarkRows, (yBottom - yTop) * 9 / 10) << "the separator faded";
}

// --print-to-pdf writes the same page: rendered back to pixels, it shows the same squares.
TEST(PrintedPage, ThePdfShowsTheSamePage) {
    std::string strPath = WriteGame("pdfpage.sud", g_szPuzzle);
    std::string strPdf = TempDir() + "/pdfpage.pdf";
    std::string strCommand = std::string(NUMORA_BINARY) + " --print-to-pdf '" + strPath + "' '" +
                             strPdf + "' 2>/dev/null";
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    // 1000 pixels across an A4 page.
    std::string strPng = TempDir() + "/pdfpage";
    strCommand = "pdftoppm -png -singlefile -scale-to-x 1000 -scale-to-y 1414 '" + strPdf + "' '" +
                 strPng + "'";
    ASSERT_EQ(0, std::system(strCommand.c_str())) << "pdftoppm (poppler-utils) is needed";
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(strPng + ".png"), wxBITMAP_TYPE_PNG));
    ASSERT_EQ(PAGE_WIDTH, image.GetWidth());
    ExpectThePuzzlePage(image, g_szPuzzle, "pdf", PDF_PAGE_WIDTH, PDF_PAGE_HEIGHT);
}
