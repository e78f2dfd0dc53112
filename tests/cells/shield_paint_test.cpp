// Pixels of cells rendered to bitmaps: the tile per scheme, the colour mark, the figure filling
// its rectangle, hovered and disabled candidates; and the shared fonts.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include <cstdlib>

#include "cells/shield_colors.h"
#include "cells/shield_fonts.h"
#include "cells/shield_globals.h"
#include "tests/cells/cells_fixture.h"

namespace {

struct CRgb {
    int r, g, b;
    bool operator==(const CRgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const CRgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

CRgb Rgb(uint32_t clr) {
    return {RedOf(clr), GreenOf(clr), BlueOf(clr)};
}
CRgb At(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}
int Distance(const CRgb& a, const CRgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
int CountExactly(const wxImage& image, const CRect& rc, const CRgb& c) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) n += At(image, x, y) == c;
    return n;
}
// The pixel of rc closest to colour c.
CRgb Closest(const wxImage& image, const CRect& rc, const CRgb& c) {
    CRgb best = At(image, rc.left, rc.top);
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (Distance(At(image, x, y), c) < Distance(best, c)) best = At(image, x, y);
    return best;
}
// The box around every pixel of rc that is not one of the two given colours.
CRect InkBox(const wxImage& image, const CRect& rc, const CRgb& a, const CRgb& b) {
    CRect box{rc.right, rc.bottom, rc.left, rc.top};
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            const CRgb p = At(image, x, y);
            if (Distance(p, a) < 30 || Distance(p, b) < 30) continue;
            box = CRect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                        std::max(box.bottom, y + 1)};
        }
    }
    return box;
}

class ShieldPaint : public CCellsTest {};

TEST_F(ShieldPaint, RaisedAndPressedTilesInEachScheme) {
    for (int nScheme = 0; nScheme < 3; ++nScheme) {
        for (bool bHighlight : {false, true}) {
            SCOPED_TRACE(testing::Message() << "scheme " << nScheme << " band " << bHighlight);
            g_nColorScheme = nScheme;
            const CShieldSchemeColors& colors = g_aShieldColors[nScheme];
            const CRgb back = Rgb(bHighlight ? colors.clrBackHighlight : colors.clrBack);
            const CRgb inner = Rgb(bHighlight ? colors.clrInnerHighlight : colors.clrInner);
            const CRgb shadow = Rgb(colors.clrShadow);
            const CRgb white{255, 255, 255};
            CWndShield& cell = Cell(0, 0);
            cell.m_bHighlight = bHighlight;
            cell.m_bPressed = false;
            wxImage image = Render(cell);
            EXPECT_EQ(back, At(image, 3, 5));     // above the inner rectangle
            EXPECT_EQ(back, At(image, 47, 47));   // the inner rectangle ends at W - 3
            EXPECT_EQ(inner, At(image, 5, 12));   // its first pixel
            EXPECT_EQ(inner, At(image, 46, 46));  // its last pixel
            EXPECT_EQ(white, At(image, 0, 20));   // left edge
            EXPECT_EQ(white, At(image, 20, 0));   // top edge
            EXPECT_EQ(white, At(image, 49, 0));   // top-right corner: white over shadow
            EXPECT_EQ(white, At(image, 0, 49));   // bottom-left corner
            EXPECT_EQ(shadow, At(image, 49, 1));  // right edge
            EXPECT_EQ(shadow, At(image, 1, 49));  // bottom edge
            EXPECT_EQ(shadow, At(image, 49, 49));
            // Pressed: all background, no edges.
            cell.m_bPressed = true;
            image = Render(cell);
            EXPECT_EQ(2500, CountExactly(image, CRect{0, 0, 50, 50}, back));
            cell.m_bPressed = false;
        }
    }
}

TEST_F(ShieldPaint, ColourMarkUnderTheFigure) {
    CWndShield& cell = Cell(0, 0);
    cell.m_nColor = 2;  // red
    wxImage image = Render(cell);
    const CRgb red{255, 0, 0};
    EXPECT_EQ(22 * 22, CountExactly(image, CRect{25, 25, 47, 47}, red));
    EXPECT_EQ(22 * 22, CountExactly(image, CRect{0, 0, 50, 50}, red));
    cell.m_bPressed = true;
    image = Render(cell);
    EXPECT_EQ(22 * 22, CountExactly(image, CRect{26, 26, 48, 48}, red));
    // "none" paints nothing; "blue" is cyan.
    cell.m_bPressed = false;
    cell.m_nColor = 0;
    image = Render(cell);
    EXPECT_EQ(0, CountExactly(image, CRect{0, 0, 50, 50}, Rgb(g_aNamedColors[0].m_clr)));
    cell.m_nColor = 5;
    image = Render(cell);
    EXPECT_EQ(22 * 22, CountExactly(image, CRect{0, 0, 50, 50}, CRgb{0, 255, 255}));
    // The figure is drawn over the mark.
    cell.m_nDigit = 8;
    image = Render(cell);
    EXPECT_LT(CountExactly(image, CRect{25, 25, 47, 47}, CRgb{0, 255, 255}), 22 * 22);
}

TEST_F(ShieldPaint, TheFigureFillsItsRectangle) {
    g_nColorScheme = 0;
    CWndShield& cell = Cell(0, 0);
    const CShieldSchemeColors& colors = g_aShieldColors[0];
    const CRgb back = Rgb(colors.clrBack), inner = Rgb(colors.clrInner);
    for (int d = 1; d <= 9; ++d) {
        SCOPED_TRACE(d);
        cell.m_nDigit = d;
        const wxImage image = Render(cell);
        CRect rcDigit;
        cell.GetDigitRect(rcDigit);
        const CRect rcText = rcDigit.Inflate(2);
        EXPECT_LT(Distance(Closest(image, rcText, Rgb(colors.clrFigure)), Rgb(colors.clrFigure)),
                  40);
        const CRect ink = InkBox(image, CRect{1, 1, 49, 49}, back, inner);
        // Nothing outside the text rectangle. The font's line is the rectangle's height, so a
        // figure's ink is a little over half of it; the wide figures fill most of its width.
        EXPECT_GE(ink.left, rcText.left);
        EXPECT_LE(ink.right, rcText.right);
        EXPECT_GE(ink.top, rcText.top);
        EXPECT_LE(ink.bottom, rcText.bottom);
        EXPECT_GE(ink.Height(), rcDigit.Height() / 2) << ink.top << ".." << ink.bottom;
        if (d != 1) {
            EXPECT_GE(ink.Width(), rcDigit.Width() * 6 / 10) << ink.left << ".." << ink.right;
        }
    }
}

TEST_F(ShieldPaint, HoveredFigureOnTheHoverBackground) {
    g_nColorScheme = 1;
    CWndShield& cell = Cell(0, 0);
    cell.m_nDigit = 4;
    cell.m_nHover = 4;
    const CRgb hoverBack = Rgb(CLR_HOVER_BACK), hover = Rgb(g_aShieldColors[1].clrHover);
    EXPECT_EQ(0, CountExactly(Render(cell), CRect{0, 0, 50, 50}, hoverBack));
    cell.m_bHoverBack = true;
    const wxImage image = Render(cell);
    EXPECT_GT(CountExactly(image, CRect{13, 3, 37, 47}, hoverBack), 100);
    EXPECT_EQ(0, CountExactly(image, CRect{0, 0, 13, 50}, hoverBack)) << "clipped to the text";
    EXPECT_LT(Distance(Closest(image, CRect{13, 3, 37, 47}, hover), hover), 40);
}

TEST_F(ShieldPaint, HoveredAndDisabledCandidates) {
    g_nColorScheme = 2;
    const CShieldSchemeColors& colors = g_aShieldColors[2];
    const CRgb hoverBack = Rgb(CLR_HOVER_BACK), hover = Rgb(colors.clrHover),
               figure = Rgb(colors.clrFigure), grey = Rgb(CLR_CAND_DISABLED);
    CWndShield& cell = Cell(0, 0);
    SetPossible(cell, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    cell.m_abCandEnabled[9] = false;
    cell.LayoutCandidates();
    cell.m_nHover = 5;
    cell.m_bHoverBack = true;
    const wxImage image = Render(cell);
    // Hovered 5: hover colour on the light yellow.
    EXPECT_GT(CountExactly(image, cell.m_rcCand[5], hoverBack), 20);
    EXPECT_LT(Distance(Closest(image, cell.m_rcCand[5], hover), hover), 60);
    // Its neighbours: figure colour, no yellow.
    for (int d : {4, 6}) {
        EXPECT_EQ(0, CountExactly(image, cell.m_rcCand[d], hoverBack)) << d;
        EXPECT_LT(Distance(Closest(image, cell.m_rcCand[d], figure), figure), 60) << d;
    }
    // Disabled 9 at the bottom, in grey: nothing darker than the grey there.
    EXPECT_EQ((CRect{2, 36, 12, 48}), cell.m_rcCand[9]);
    const CRgb darkest = Closest(image, cell.m_rcCand[9], CRgb{0, 0, 0});
    EXPECT_LT(Distance(darkest, grey), 30) << darkest;
    // A hovered disabled candidate is not drawn in the hover colour.
    cell.m_nHover = 9;
    const wxImage image9 = Render(cell);
    EXPECT_EQ(0, CountExactly(image9, CRect{0, 0, 50, 50}, hoverBack));
    // Candidates hidden: only the tile.
    g_bShowCandidates = false;
    const wxImage hidden = Render(cell);
    EXPECT_GT(Distance(Closest(hidden, CRect{2, 2, 42, 26}, figure), figure), 200);
}

TEST_F(ShieldPaint, FontsAreMadeOnlyWhenTheirSizeChanges) {
    CWndShield& a = Cell(0, 0);
    CWndShield& b = Cell(0, 1);
    SetPossible(a, {1, 2});
    SetPossible(b, {3});
    a.m_nDigit = 1;
    b.m_nDigit = 2;
    Render(a);
    const int nDigitFonts = DigitFont().Creations();
    Render(b);
    Render(a);
    EXPECT_EQ(nDigitFonts, DigitFont().Creations());
    a.m_nDigit = b.m_nDigit = 0;
    Render(a);
    const int nCandidateFonts = CandidateFont().Creations();
    Render(b);
    EXPECT_EQ(nCandidateFonts, CandidateFont().Creations());
    // Another cell size: each font once more.
    b.SetSize(45, 45);
    Render(b);
    EXPECT_EQ(nCandidateFonts + 1, CandidateFont().Creations());
    b.m_nDigit = 3;
    Render(b);
    EXPECT_EQ(nDigitFonts + 1, DigitFont().Creations());
    b.SetSize(50, 50);
    a.m_nDigit = 1;
    Render(a);
    // The stand-ins of the asked faces; the line fits the asked height.
    EXPECT_EQ("OCRA", CandidateFont().FaceName());
    EXPECT_EQ("Comic Neue", DigitFont().FaceName());
    EXPECT_LE(DigitFont().LineHeight(), 40);
    EXPECT_GE(DigitFont().LineHeight(), 34);
}

}  // namespace

namespace {

// The kept glyphs against the text renderer drawing every digit: the same picture, up to the
// rounding of blending a glyph's coverage instead of drawing it.
TEST_F(ShieldPaint, KeptGlyphsMatchTheTextRenderer) {
    const struct {
        const char* pszCase;
        int nScheme;
        int nDigit;
        int nHover;
        bool bHoverBack;
        bool bPressed;
        int nColor;
    } aCases[] = {
        {"candidates, hovered 5", 2, 0, 5, true, false, 0},
        {"candidates pressed, mark", 0, 0, 0, false, true, 4},
        {"figure", 1, 7, 0, false, false, 0},
        {"hovered figure on yellow", 2, 3, 3, true, true, 2},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszCase);
        g_nColorScheme = c.nScheme;
        CWndShield& cell = Cell(0, 0);
        SetPossible(cell, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        cell.m_abCandEnabled[2] = cell.m_abCandEnabled[8] = false;
        cell.m_nDigit = c.nDigit;
        cell.m_nHover = c.nHover;
        cell.m_bHoverBack = c.bHoverBack;
        cell.m_bPressed = c.bPressed;
        cell.m_nColor = c.nColor;
        cell.LayoutCandidates();
        const wxImage kept = Render(cell);
        CandidateFont().UseGlyphs(false);
        DigitFont().UseGlyphs(false);
        const wxImage drawn = Render(cell);
        CandidateFont().UseGlyphs(true);
        DigitFont().UseGlyphs(true);
        int nWorst = 0, nSum = 0, nInk = 0;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 50; ++x) {
                const int nDiff = Distance(At(kept, x, y), At(drawn, x, y));
                nWorst = std::max(nWorst, nDiff);
                nSum += nDiff;
                nInk += Distance(At(drawn, x, y), At(drawn, 3, 5)) > 60;
            }
        }
        EXPECT_GT(nInk, 30) << "something was drawn";
        EXPECT_LE(nWorst, 30);
        EXPECT_LE(nSum, 2500) << "about one level per pixel on average";
    }
}

}  // namespace

namespace {

// The window's own paint on the screen shows what a rendering into a bitmap shows.
TEST_F(ShieldPaint, TheScreenShowsTheSamePicture) {
    CWndShield& cell = Cell(2, 2);
    SetPossible(cell, {1, 3, 4, 6, 9});
    cell.m_abCandEnabled[4] = false;
    cell.m_nHover = 6;
    cell.m_bHoverBack = true;
    cell.m_nColor = 4;
    cell.LayoutCandidates();
    cell.Refresh(false);
    cell.Update();
    Pump();
    const wxImage expected = Render(cell);
    wxBitmap shot(50, 50, 24);
    {
        wxScreenDC screen;
        wxMemoryDC dc(shot);
        const wxPoint pt = cell.GetScreenPosition();
        dc.Blit(0, 0, 50, 50, &screen, pt.x, pt.y);
    }
    const wxImage seen = shot.ConvertToImage();
    int nWorst = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            nWorst = std::max(nWorst, Distance(At(seen, x, y), At(expected, x, y)));
    EXPECT_LE(nWorst, 30);
}

}  // namespace
