#include "cells/shield_fonts.h"

#include <wx/dcclient.h>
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
        const int nDigit = m_anDigitWidth[8];
        m_fStretchX = nDigit > 0 && nWidth > 0 ? static_cast<double>(nWidth) / nDigit : 1.0;
    }
    dc.SetFont(m_font);
}

void CShieldFont::DrawDigit(wxDC& dc, int d, const CRect& rc, const wxColour* pBack) const {
    if (d < 0 || d > 9 || rc.IsEmpty()) return;
    wxDCClipper clip(dc, wxRect(rc.left, rc.top, rc.Width(), rc.Height()));
    const double fWidth = m_anDigitWidth[d] * m_fStretchX;
    const int nLeft = rc.left + static_cast<int>(std::lround((rc.Width() - fWidth) / 2));
    const int nTop = rc.top + (rc.Height() - m_nLineHeight) / 2;
    if (pBack) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(*pBack));
        dc.DrawRectangle(nLeft, nTop, static_cast<int>(std::lround(fWidth)), m_nLineHeight);
    }
    // Stretch through the device's scale, drawing at the device origin moved to the text's corner.
    double fScaleX = 1, fScaleY = 1;
    dc.GetUserScale(&fScaleX, &fScaleY);
    const wxPoint ptOrigin = dc.GetDeviceOrigin();
    dc.SetDeviceOrigin(ptOrigin.x + nLeft, ptOrigin.y + nTop);
    dc.SetUserScale(fScaleX * m_fStretchX, fScaleY);
    dc.DrawText(wxString(wxUniChar('0' + d)), 0, 0);
    dc.SetUserScale(fScaleX, fScaleY);
    dc.SetDeviceOrigin(ptOrigin.x, ptOrigin.y);
}

void CShieldFont::Release() {
    m_font = wxFont();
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
