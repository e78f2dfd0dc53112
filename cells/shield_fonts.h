// The two fonts that all cell windows share: the candidate font and the digit font. Each is
// kept with the (height, width) pair it was made for and made again only when a cell asks for
// another pair, which in practice happens only when the view changes the cell size.
//
// Each font is asked for a character height and an average character width. Pango takes only a
// height, so a font is sized until its line height is the asked height, and its digits are
// stretched horizontally while drawing until one digit is the asked width: a figure then fills
// its digit rectangle.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>

#include <map>
#include <string>
#include <vector>

#include "cells/rect.h"

class CShieldFont {
public:
    explicit CShieldFont(std::vector<std::string> astrFaces);

    // Makes the font for the pair if it was made for another one, and selects it into dc
    // (measuring with dc when it is new).
    void Select(wxDC& dc, int nHeight, int nWidth);
    // Draws digit d centred on one line in rc, clipped to rc, in the dc's text colour; with
    // pBack, on an opaque background of that colour behind the text's own box.
    void DrawDigit(wxDC& dc, int d, const CRect& rc, const wxColour* pBack) const;

    // How often the font was made, for tests; the face chosen.
    int Creations() const { return m_nCreations; }
    const std::string& FaceName();
    int LineHeight() const { return m_nLineHeight; }
    // Frees the font at program end (wx must still be running).
    void Release();
    // Off: every digit goes through the text renderer (what the kept glyphs are compared with).
    void UseGlyphs(bool bUse) { m_bUseGlyphs = bUse; }

private:
    // One digit in one colour, drawn once with the stretch and kept: drawing text through pango
    // costs several times more than copying its pixels. The bitmap holds the ink only, at
    // (dx, dy) from the text box's top-left corner.
    struct CGlyph {
        wxBitmap bitmap;
        int dx = 0;
        int dy = 0;
    };
    const CGlyph& Glyph(int d, const wxColour& clr) const;
    void DrawText(wxDC& dc, int d, int x, int y) const;

    std::vector<std::string> m_astrFaces;
    std::string m_strFace;
    int m_nHeight = -1;
    int m_nWidth = -1;
    wxFont m_font;
    double m_fStretchX = 1.0;
    int m_nLineHeight = 0;
    int m_anDigitWidth[10] = {};  // unstretched advance of "0".."9"
    int m_nCreations = 0;
    bool m_bUseGlyphs = true;
    mutable std::map<uint32_t, CGlyph> m_glyphs;  // by digit and colour
};

// Face "OCR A Extended" or its stand-in; height W / 4, width W / 5.
CShieldFont& CandidateFont();
// Face "Comic Sans MS" or its stand-in; the digit rectangle's height and width.
CShieldFont& DigitFont();
