// The board's geometry, where the windows stand after a size change, and the painted board in
// each colour scheme.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "view/commands/command_ids.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "cells/wnd_weblink.h"
#include "harness.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;

namespace {

struct CPixel {
    int r, g, b;
    bool operator==(const CPixel&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CPixel& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

CPixel At(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// The board as the view paints it, without the cell windows.
wxImage PaintBoard(int nWidth = 800, int nHeight = 600) {
    wxBitmap bitmap(nWidth, nHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        View().DrawBoard(dc, CRect{0, 0, nWidth, nHeight});
    }
    return bitmap.ConvertToImage();
}

// Pixels of exactly this colour inside a rectangle.
int CountColour(const wxImage& image, const CRect& rc, const CPixel& colour) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (At(image, x, y) == colour) ++n;
    return n;
}

}  // namespace

TEST(ViewGeometry, NumbersForACellSizeOf50) {
    using namespace geometry;
    EXPECT_EQ(50, CellSizeForHeight(600));
    EXPECT_EQ(6, Gap(50));
    EXPECT_EQ((CRect{24, 24, 74, 74}), CellRect(50, 0, 0));
    EXPECT_EQ((CRect{210, 24, 260, 74}), CellRect(50, 0, 3));
    EXPECT_EQ((CRect{508, 508, 558, 558}), CellRect(50, 8, 8));
    const CBoxLines lines = BoxLines(50);
    EXPECT_EQ(12, lines.nX[0]);
    EXPECT_EQ(198, lines.nX[1]);
    EXPECT_EQ(384, lines.nX[2]);
    EXPECT_EQ(570, lines.nX[3]);
    EXPECT_EQ(198, lines.nY[1]);
    EXPECT_EQ(384, lines.nY[2]);
    EXPECT_EQ((CRect{638, 80, 688, 130}), PaletteRect(50, 1));
    EXPECT_EQ((CRect{738, 80, 788, 130}), PaletteRect(50, 3));
    EXPECT_EQ((CRect{688, 180, 738, 230}), PaletteRect(50, 8));
    EXPECT_EQ((CPointI{638, 64}), CaptionPoint(50));
    EXPECT_EQ((CPointI{638, 250}), PropertyLinePoint(50, 0));
    EXPECT_EQ((CPointI{638, 266}), PropertyLinePoint(50, 1));
    EXPECT_EQ((CRect{638, 584, 938, 600}), LinkRect(50, 600));
    EXPECT_EQ((CPointI{558, 610}), DiscardPoint(50, 600));
}

TEST(ViewLayout, AClientHeightOf600PlacesEveryWindow) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SetClientHeight(600);
    CViewSuDoKu& view = View();
    EXPECT_EQ(50, view.m_nCellSize);
    for (int nCell = 0; nCell < 81; ++nCell) {
        if (g_szPuzzle[nCell] != '0')
            EXPECT_TRUE(Parked(nCell)) << "given " << nCell;
        else
            EXPECT_TRUE(OnSquare(nCell)) << "cell " << nCell;
        EXPECT_EQ(wxSize(50, 50), Shield(nCell).GetSize()) << nCell;
        EXPECT_EQ(CellId(nCell / 9, nCell % 9), Shield(nCell).GetId());
        EXPECT_EQ(view.GetCanvas(), Shield(nCell).GetParent());
    }
    EXPECT_EQ(wxRect(638, 584, 300, 16), view.m_wndLink->GetRect());
    EXPECT_EQ(1, view.m_wndLink->GetId());
    EXPECT_EQ("visit ", view.m_wndLink->m_strPrefix);
    EXPECT_EQ(" for updates!", view.m_wndLink->m_strSuffix);
    EXPECT_EQ(wxString::FromUTF8(Doc().Settings().HostName()), view.m_wndLink->m_strLink);
    EXPECT_EQ(wxString::FromUTF8(Doc().Settings().strSite + "/en/updates/index.php?version=3c"),
              view.m_wndLink->m_strURL);

    // The board follows the height; the width does not matter.
    SetClientHeight(480);
    EXPECT_EQ(40, view.m_nCellSize);
    EXPECT_TRUE(OnSquare(2));
    EXPECT_EQ(wxSize(40, 40), Shield(2).GetSize());
    SetClientHeight(600);
}

TEST(ViewLayout, TheViewStartsWithItsSwitches) {
    CViewSuDoKu view;
    EXPECT_TRUE(view.m_bEyeCatcher);
    EXPECT_EQ(0, view.m_nHighlightDigit);
    EXPECT_EQ(-1, view.m_nHoverRow);
    EXPECT_EQ(-1, view.m_nHoverCol);
    EXPECT_FALSE(view.m_bRedLines);
    EXPECT_EQ(CRect{}, view.m_rcRowBand);
    EXPECT_FALSE(view.m_bAutoFill);
    EXPECT_FALSE(view.m_bDeveloperMenu);
    EXPECT_FALSE(view.m_bShowSolution);
    EXPECT_FALSE(g_bShowCandidates);
    EXPECT_EQ(2, g_nColorScheme);
}

// Background, separators, tint and frame of each scheme, and the figures' colour.
TEST(ViewPainting, EachSchemePaintsItsColours) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SetClientHeight(600);
    struct {
        int nScheme;
        CPixel background, separator, boxGap, frame, figure;
    } aCases[] = {
        {0, {240, 240, 255}, {200, 200, 200}, {240, 240, 255}, {240, 240, 255}, {32, 32, 128}},
        {1, {255, 230, 230}, {255, 200, 200}, {255, 230, 230}, {255, 230, 230}, {128, 64, 64}},
        {2, {255, 255, 255}, {0, 0, 0}, {225, 225, 255}, {0, 0, 0}, {80, 70, 130}},
    };
    for (const auto& c : aCases) {
        SendCommand(WxIdOf(32903 + (c.nScheme == 2 ? 4 : c.nScheme)));
        ASSERT_EQ(c.nScheme, g_nColorScheme);
        wxImage image = PaintBoard();
        EXPECT_EQ(c.background, At(image, 790, 450)) << "scheme " << c.nScheme;
        // The vertical separator between the first and second box, and the horizontal one.
        EXPECT_EQ(c.separator, At(image, 198, 300)) << "scheme " << c.nScheme;
        EXPECT_EQ(c.separator, At(image, 300, 384)) << "scheme " << c.nScheme;
        // Between the frame and the first square: the top-left box's tint in scheme 2.
        EXPECT_EQ(c.boxGap, At(image, 18, 100)) << "scheme " << c.nScheme;
        // The centre-top box is never tinted.
        EXPECT_EQ(c.background, At(image, 300, 18)) << "scheme " << c.nScheme;
        EXPECT_EQ(c.frame, At(image, 12, 300)) << "scheme " << c.nScheme;
        // A given (5 at row 0, column 0) and a palette digit in the figure colour.
        EXPECT_GT(CountColour(image, View().CellRect(0, 0), c.figure), 20) << c.nScheme;
        EXPECT_GT(CountColour(image, View().PaletteRect(4), c.figure), 20) << c.nScheme;
    }
}

TEST(ViewPainting, EyeCatcherOffDimsThePaletteAndCaption) {
    FreshBoard();
    SetClientHeight(600);
    const CPixel dim{240, 240, 240};
    const CRect rcCaption{638, 64, 738, 80};
    wxImage on = PaintBoard();
    EXPECT_EQ(0, CountColour(on, View().PaletteRect(5), dim));
    EXPECT_GT(CountColour(on, rcCaption, {80, 70, 130}), 10);
    SendCommand(ID_VIEW_EYE_CATCHER);
    EXPECT_FALSE(View().m_bEyeCatcher);
    wxImage off = PaintBoard();
    EXPECT_GT(CountColour(off, View().PaletteRect(5), dim), 20);
    EXPECT_GT(CountColour(off, rcCaption, dim), 10);
    EXPECT_EQ(0, CountColour(off, rcCaption, {80, 70, 130}));
    SendCommand(ID_VIEW_EYE_CATCHER);
}

// A given under the pointer is marked on light yellow; the same digit elsewhere is in the
// highlight colour; red lines paint the bands.
TEST(ViewPainting, HoverMarksAndBands) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SetClientHeight(600);
    CViewSuDoKu& view = View();
    // Given 5 at (0, 0); another given 5 at (7, 8).
    CRect rc = view.CellRect(0, 0);
    view.OnMouseMove(rc.left + 25, rc.top + 25);
    EXPECT_EQ(5, view.m_nHighlightDigit);
    wxImage image = PaintBoard();
    EXPECT_GT(CountColour(image, rc, {255, 255, 200}), 100);
    EXPECT_GT(CountColour(image, view.CellRect(7, 8), {255, 128, 64}), 20);
    EXPECT_EQ(0, CountColour(image, view.CellRect(7, 8), {255, 255, 200}));
    EXPECT_GT(CountColour(image, view.PaletteRect(5), {255, 128, 64}), 20);

    SendCommand(ID_VIEW_RED_LINES);
    wxImage bands = PaintBoard();
    // The gap between two squares of row 0 lies in the row band.
    EXPECT_EQ((CPixel{210, 210, 240}), At(bands, 76, 40));
    EXPECT_EQ((CPixel{210, 210, 240}), At(bands, 40, 319));
    SendCommand(ID_VIEW_RED_LINES);
    view.OnMouseMove(790, 590);
    EXPECT_EQ(0, view.m_nHighlightDigit);
}

// The first game of the process comes without an update hint: its empty board still offers every
// candidate.
TEST(ViewLayout, TheFirstBoardOffersEveryCandidate) {
    // A view of its own, as the program's start creates it, on the empty game.
    FreshBoard();
    CViewSuDoKu* pView = new CViewSuDoKu;
    pView->SetDocument(&WxDoc());
    ASSERT_TRUE(pView->OnCreate(&WxDoc(), 0));
    for (int nCell = 0; nCell < 81; ++nCell)
        for (int d = 1; d <= 9; ++d) EXPECT_TRUE(pView->m_aShield[nCell]->m_abCandPossible[d]);
    wxWindow* pCanvas = pView->GetCanvas();
    pView->OnClose(true);
    WxDoc().RemoveView(pView);
    delete pView;
    pCanvas->Destroy();
    View().Activate(true);
    Frame().SendSizeEvent();
    Pump();
    EXPECT_EQ(View().GetCanvas()->GetSize(), Frame().GetClientSize());
}
