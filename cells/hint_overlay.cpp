#include "cells/hint_overlay.h"

#include <wx/font.h>

#include <algorithm>
#include <cmath>

#include "cells/shield_colors.h"

namespace {

wxColour ToColour(uint32_t clr) {
    return wxColour(RedOf(clr), GreenOf(clr), BlueOf(clr));
}

struct CBranchColour {
    uint32_t clr;
    const char* szName;
};

// 0x00BBGGRR; each at least 3:1 against every tile, band and chip of the hint
// (tests/cells/hint_contrast_test.cpp), and white digits on them at least 6:1.
constexpr CBranchColour s_aBranch[HINT_BRANCH_COLOURS] = {
    {0x003CAA, "orange"},   // 170, 60, 0
    {0x2D6900, "green"},    // 0, 105, 45
    {0x8200A0, "magenta"},  // 160, 0, 130
    {0xBE4600, "blue"},     // 0, 70, 190
    {0x0F416E, "brown"},    // 110, 65, 15
    {0x696400, "cyan"},     // 0, 100, 105
};

void DrawArrowHead(wxDC& dc, const CHintLink& link, int dx, int dy, int nSize) {
    const double fx = link.x2 - link.x1, fy = link.y2 - link.y1;
    const double fLength = std::hypot(fx, fy);
    if (fLength < 1) return;
    const double ux = fx / fLength, uy = fy / fLength;
    const double bx = link.x2 - ux * nSize * 1.6, by = link.y2 - uy * nSize * 1.6;
    const wxPoint aTip[3] = {
        {link.x2 + dx, link.y2 + dy},
        {static_cast<int>(std::lround(bx - uy * nSize)) + dx, static_cast<int>(std::lround(by + ux * nSize)) + dy},
        {static_cast<int>(std::lround(bx + uy * nSize)) + dx, static_cast<int>(std::lround(by - ux * nSize)) + dy}};
    dc.SetPen(wxPen(ToColour(link.clr), 1));
    dc.SetBrush(wxBrush(ToColour(link.clr)));
    dc.DrawPolygon(3, aTip);
}

wxFont BadgeFont(int nBadgeHeight) {
    return wxFont(wxFontInfo(wxSize(0, nBadgeHeight)).Family(wxFONTFAMILY_SWISS).Bold());
}

}  // namespace

int HintBadgeWidth(wxDC& dc, int nBadgeHeight, int nNumber) {
    const wxFont previous = dc.GetFont();
    dc.SetFont(BadgeFont(nBadgeHeight));
    const int nWidth = dc.GetTextExtent(wxString::Format("%d", nNumber)).x + 4;
    dc.SetFont(previous);
    return nWidth;
}

uint32_t HintBranchColor(int nBranch) {
    return s_aBranch[((nBranch % HINT_BRANCH_COLOURS) + HINT_BRANCH_COLOURS) % HINT_BRANCH_COLOURS].clr;
}

std::string HintBranchColorName(int nBranch) {
    return s_aBranch[((nBranch % HINT_BRANCH_COLOURS) + HINT_BRANCH_COLOURS) % HINT_BRANCH_COLOURS].szName;
}

void DrawHintOverlay(wxDC& dc, const CHintOverlay& overlay, int nOriginX, int nOriginY) {
    if (overlay.IsEmpty()) return;
    const int dx = -nOriginX, dy = -nOriginY;
    const wxPen previousPen = dc.GetPen();
    const wxBrush previousBrush = dc.GetBrush();
    const wxFont previousFont = dc.GetFont();
    const wxColour previousText = dc.GetTextForeground();
    const int nArrow = std::max(3, overlay.nLineWidth + 2);
    for (const CHintLink& link : overlay.links) {
        wxPen pen(ToColour(link.clr), overlay.nLineWidth, link.bStrong ? wxPENSTYLE_SOLID : wxPENSTYLE_SHORT_DASH);
        pen.SetCap(wxCAP_BUTT);
        dc.SetPen(pen);
        // The line stops where the arrowhead begins, so that its end stays a sharp point.
        const double fx = link.x2 - link.x1, fy = link.y2 - link.y1;
        const double fLength = std::max(1.0, std::hypot(fx, fy));
        const double fShort = std::min(fLength, nArrow * 1.6);
        dc.DrawLine(link.x1 + dx, link.y1 + dy, static_cast<int>(std::lround(link.x2 - fx / fLength * fShort)) + dx,
                    static_cast<int>(std::lround(link.y2 - fy / fLength * fShort)) + dy);
        DrawArrowHead(dc, link, dx, dy, nArrow);
    }
    dc.SetFont(BadgeFont(overlay.nBadgeHeight));
    dc.SetTextForeground(*wxWHITE);
    for (const CHintBadge& badge : overlay.badges) {
        const wxString strNumber = wxString::Format("%d", badge.nNumber);
        wxCoord nWidth = 0, nHeight = 0;
        dc.GetTextExtent(strNumber, &nWidth, &nHeight);
        dc.SetPen(wxPen(*wxWHITE, 1));
        dc.SetBrush(wxBrush(ToColour(badge.clr)));
        // The text box's height holds the line gap above and below the digits: the badge keeps
        // a pixel of colour round the ink and no more.
        const int nTop = badge.y - nHeight + 1, nLeft = badge.x;
        dc.DrawRectangle(nLeft + dx, nTop + dy, nWidth + 4, nHeight);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(strNumber, nLeft + 2 + dx, nTop + dy);
    }
    dc.SetPen(previousPen);
    dc.SetBrush(previousBrush);
    dc.SetFont(previousFont);
    dc.SetTextForeground(previousText);
}
