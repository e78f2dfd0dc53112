/*
 * Puts one of two fonts kept at file scope into a device context and returns the font it replaced,
 * so the caller can restore it. A kept font is rebuilt only when the requested size differs from
 * the one it was built for.
 */
#include "view/view_fonts.h"

#include "platform/wx/fonts.h"

namespace {

// Sizes of -1 match no real request, so the first use builds the font.
struct CCachedFont {
    wxFont font;
    int nWidth = -1;
    int nHeight = -1;
};

wxFont MakeFont(int nWidth, int nHeight) {
    // A pixel size of 0 would mean "default"; the smallest board still gets a readable size.
    wxFontInfo info(wxSize(nWidth > 0 ? nWidth : 1, nHeight > 0 ? nHeight : 1));
    info.Family(wxFONTFAMILY_SWISS)
        .FaceName(wxString::FromUTF8(platform::DigitFaceName()))
        .Weight(wxFONTWEIGHT_NORMAL);
    return wxFont(info);
}

const wxFont& CachedFont(CCachedFont& cache, int nWidth, int nHeight) {
    if (cache.nWidth != nWidth || cache.nHeight != nHeight || !cache.font.IsOk()) {
        cache.font = MakeFont(nWidth, nHeight);
        cache.nWidth = nWidth;
        cache.nHeight = nHeight;
    }
    return cache.font;
}

CCachedFont g_boardFont;
CCachedFont g_labelFont;

wxFont Select(wxDC& dc, const wxFont& font) {
    wxFont previous = dc.GetFont();
    dc.SetFont(font);
    return previous;
}

}  // namespace

wxFont SelectBoardFont(wxDC& dc, int nSize) {
    // Both products are cut toward zero: a size of 45 gives height 40 and width 22.
    const int nHeight = static_cast<int>(0.9 * nSize);
    const int nWidth = static_cast<int>(0.5 * nSize);
    return Select(dc, CachedFont(g_boardFont, nWidth, nHeight));
}

wxFont SelectLabelFont(wxDC& dc) {
    return Select(dc, CachedFont(g_labelFont, 8, 16));
}
