/*
 * Sizes a font to an asked line height and digit width and draws single digits with it, normally
 * by copying bitmaps kept per digit and colour. Select has to run before DrawDigit, since it sets
 * the font, line height, digit widths and stretch that all drawing reads. DrawDigit places the
 * digit, then either calls DrawText directly or takes a bitmap from Glyph, which renders it
 * through the same DrawText off screen. The two shared instances are built on first use and
 * released by a wx module at exit.
 */
#include "cells/shield_fonts.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/module.h>

#include <algorithm>
#include <cmath>

#include "platform/wx/fonts.h"

CShieldFont::CShieldFont(std::vector<std::string> astrFaces) : m_astrFaces(std::move(astrFaces)) {}

const std::string& CShieldFont::FaceName() {
    if (m_strFace.empty()) m_strFace = platform::PickFaceName(m_astrFaces);
    return m_strFace;
}

void CShieldFont::Select(wxDC& dc, int nHeight, int nWidth) {
    if (nHeight != m_nHeight || nWidth != m_nWidth || !m_font.IsOk()) {
        ++m_nCreations;
        m_nHeight = nHeight;
        m_nWidth = nWidth;
        const int nWanted = std::max(1, nHeight);
        const wxString strFace = wxString::FromUTF8(FaceName());
        // Pango sizes the em, not the line: start there and shrink until the line fits.
        int nPixels = nWanted;
        // Each round scales the pixel size by wanted over measured height: wanted 20 and measured
        // 27 give 20 * 20 / 27 = 14 for the next one. Font and m_nLineHeight are set together, so
        // they agree even when all eight rounds run out.
        for (int nTry = 0; nTry < 8; ++nTry) {
            m_font = wxFont(wxFontInfo(wxSize(0, nPixels))
                                .FaceName(strFace)
                                .Family(wxFONTFAMILY_SWISS)
                                .Encoding(wxFONTENCODING_DEFAULT));
            dc.SetFont(m_font);
            wxCoord w = 0, h = 0;
            dc.GetTextExtent("0", &w, &h);
            m_nLineHeight = h;
            if (h <= nWanted || nPixels <= 1) break;
            nPixels = std::max(1, std::min(nPixels - 1, nPixels * nWanted / h));
        }
        for (int d = 0; d <= 9; ++d) {
            wxCoord w = 0, h = 0;
            dc.GetTextExtent(wxString(wxUniChar('0' + d)), &w, &h);
            m_anDigitWidth[d] = w;
        }
        // The 8 sets one stretch for all digits: an asked width of 20 over an 8 of 16 gives 1.25,
        // and a digit 10 wide then takes 12.5. Without a usable width the text stays unstretched.
        const int nDigit = m_anDigitWidth[8];
        m_fStretchX = nDigit > 0 && nWidth > 0 ? static_cast<double>(nWidth) / nDigit : 1.0;
        // The glyph key holds neither size nor stretch, so glyphs of the former pair would still
        // be found if they stayed.
        m_glyphs.clear();
    }
    dc.SetFont(m_font);
}

void CShieldFont::DrawDigit(wxDC& dc, int d, const CRect& rc, const wxColour* pBack) const {
    if (d < 0 || d > 9 || rc.IsEmpty() || !m_font.IsOk()) return;
    const double fWidth = m_anDigitWidth[d] * m_fStretchX;
    // A digit larger than rc gets a negative offset and sticks out on both sides, where the clip
    // cuts it.
    const int nLeft = rc.left + static_cast<int>(std::lround((rc.Width() - fWidth) / 2));
    const int nTop = rc.top + (rc.Height() - m_nLineHeight) / 2;
    const wxRect rcClip(rc.left, rc.top, rc.Width(), rc.Height());
    if (pBack) {
        wxDCClipper clip(dc, rcClip);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(*pBack));
        dc.DrawRectangle(nLeft, nTop, static_cast<int>(std::lround(fWidth)), m_nLineHeight);
    }
    if (!m_bUseGlyphs) {
        wxDCClipper clip(dc, rcClip);
        DrawText(dc, d, nLeft, nTop);
        return;
    }
    const CGlyph& glyph = Glyph(d, dc.GetTextForeground());
    if (!glyph.bitmap.IsOk()) return;
    const wxRect rcInk(nLeft + glyph.dx, nTop + glyph.dy, glyph.bitmap.GetWidth(),
                       glyph.bitmap.GetHeight());
    // Clipped to the rectangle; setting a clip costs as much as the copy, so only when needed.
    if (rcClip.Contains(rcInk)) {
        dc.DrawBitmap(glyph.bitmap, rcInk.x, rcInk.y, true);
    } else {
        wxDCClipper clip(dc, rcClip);
        dc.DrawBitmap(glyph.bitmap, rcInk.x, rcInk.y, true);
    }
}

void CShieldFont::DrawText(wxDC& dc, int d, int x, int y) const {
    // Stretched through the device's scale, drawn at the device origin moved to (x, y).
    double fScaleX = 1, fScaleY = 1;
    dc.GetUserScale(&fScaleX, &fScaleY);
    const wxPoint ptOrigin = dc.GetDeviceOrigin();
    // The position goes into the device origin because the user scale would stretch a logical x as
    // well. Both are put back afterwards, as the caller goes on drawing with this dc.
    dc.SetDeviceOrigin(ptOrigin.x + x, ptOrigin.y + y);
    dc.SetUserScale(fScaleX * m_fStretchX, fScaleY);
    dc.DrawText(wxString(wxUniChar('0' + d)), 0, 0);
    dc.SetUserScale(fScaleX, fScaleY);
    dc.SetDeviceOrigin(ptOrigin.x, ptOrigin.y);
}

const CShieldFont::CGlyph& CShieldFont::Glyph(int d, const wxColour& clr) const {
    // Digit in the top byte, colour in the lower three: 5 in pure red is 0x050000FF.
    const uint32_t nKey = static_cast<uint32_t>(d) << 24 | clr.GetRGB();
    auto it = m_glyphs.find(nKey);
    if (it != m_glyphs.end()) return it->second;
    // The entry exists before anything is drawn, so a digit without ink is kept as an empty glyph
    // and not rendered again. The returned reference survives later insertions, until Select or
    // Release clears the map.
    CGlyph& glyph = m_glyphs[nKey];
    // Black on white with room around the text box for ink that reaches past it; the grey
    // levels become the coverage of the colour.
    const int nPad = std::max(2, m_nLineHeight / 4);
    const int nBoxWidth = static_cast<int>(std::ceil(m_anDigitWidth[d] * m_fStretchX));
    const int nWidth = nBoxWidth + 2 * nPad, nHeight = m_nLineHeight + 2 * nPad;
    wxBitmap canvas(nWidth, nHeight, 24);
    {
        // The block ends the memory dc and so frees the bitmap from it before the pixels are read
        // back.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(m_font);
        dc.SetTextForeground(*wxBLACK);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        DrawText(dc, d, nPad, nPad);
    }
    const wxImage ink = canvas.ConvertToImage();
    int nLeft = nWidth, nTop = nHeight, nRight = 0, nBottom = 0;
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            if (ink.GetRed(x, y) == 255 && ink.GetGreen(x, y) == 255 && ink.GetBlue(x, y) == 255)
                continue;
            nLeft = std::min(nLeft, x);
            nTop = std::min(nTop, y);
            nRight = std::max(nRight, x + 1);
            nBottom = std::max(nBottom, y + 1);
        }
    }
    if (nRight <= nLeft) return glyph;  // a digit without ink
    wxImage image(nRight - nLeft, nBottom - nTop);
    image.InitAlpha();
    for (int y = nTop; y < nBottom; ++y) {
        for (int x = nLeft; x < nRight; ++x) {
            // White gives alpha 0, black 255, and a level of 100 gives 155.
            const int nLevel = (ink.GetRed(x, y) + ink.GetGreen(x, y) + ink.GetBlue(x, y)) / 3;
            image.SetRGB(x - nLeft, y - nTop, clr.Red(), clr.Green(), clr.Blue());
            image.SetAlpha(x - nLeft, y - nTop, static_cast<unsigned char>(255 - nLevel));
        }
    }
    glyph.bitmap = wxBitmap(image);
    // Takes the padding off again: ink from column 7 with a padding of 5 gives dx 2, and ink left
    // of the text box gives a negative dx.
    glyph.dx = nLeft - nPad;
    glyph.dy = nTop - nPad;
    return glyph;
}

void CShieldFont::Release() {
    m_glyphs.clear();
    m_font = wxFont();
    // With the pair reset too, a later Select makes the font anew.
    m_nHeight = m_nWidth = -1;
}

CShieldFont& CandidateFont() {
    static CShieldFont font(platform::DigitFaceCandidates());
    return font;
}

CShieldFont& DigitFont() {
    static CShieldFont font(platform::TextFaceCandidates());
    return font;
}

namespace {

// Gives the fonts back while wx still runs, rather than at static destruction.
class CShieldFontsModule : public wxModule {
public:
    bool OnInit() override { return true; }
    void OnExit() override {
        CandidateFont().Release();
        DigitFont().Release();
    }

private:
    wxDECLARE_DYNAMIC_CLASS(CShieldFontsModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(CShieldFontsModule, wxModule);

}  // namespace
