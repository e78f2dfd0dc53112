// What a hint draws over the board rather than into one square: the links of its chains, node
// to node, and the nodes' order numbers. The figures are in the canvas's client coordinates;
// the view paints them over its gaps and every cell window paints the part that crosses it, so
// a line runs on unbroken over the child windows (GTK 3 without a compositor has no
// transparent window to lay over them).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <wx/dc.h>

// One link from one node's candidate to the next one's: solid when strong, dashed when weak,
// with an arrowhead at its end (the implication runs from start to end).
struct CHintLink {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    uint32_t clr = 0;  // 0x00BBGGRR
    bool bStrong = false;
    bool operator==(const CHintLink&) const = default;
};

// A node's order number on a badge of its chain's colour, its lower-left corner at (x, y).
struct CHintBadge {
    int x = 0;
    int y = 0;
    int nNumber = 0;
    uint32_t clr = 0;
    bool operator==(const CHintBadge&) const = default;
};

struct CHintOverlay {
    std::vector<CHintLink> links;
    std::vector<CHintBadge> badges;
    int nLineWidth = 2;
    int nBadgeHeight = 16;  // the badge font's pixel size; its digits' ink is about 2/3 of it
    bool IsEmpty() const { return links.empty() && badges.empty(); }
    bool operator==(const CHintOverlay&) const = default;
};

// The colour of a chain, or of a forcing step's branch, by its index: dark enough to stand out
// on every tile and chip of every scheme, and apart from each other in hue.
constexpr int HINT_BRANCH_COLOURS = 6;
uint32_t HintBranchColor(int nBranch);
// Its name for the status bar's tooltip ("orange").
std::string HintBranchColorName(int nBranch);

// The width of a badge for nNumber drawn with the overlay's badge height, as dc measures it.
int HintBadgeWidth(wxDC& dc, int nBadgeHeight, int nNumber);

// Draws the overlay into dc, whose origin lies at (nOriginX, nOriginY) of the canvas.
void DrawHintOverlay(wxDC& dc, const CHintOverlay& overlay, int nOriginX, int nOriginY);
