// Hint's chains on the board: at the first-start size, the second press draws a line from node to
// node (strong links solid, weak ones dashed, in the chain's colour) and numbers every candidate
// of every node in digits of at least 9 pixels; a forcing step's branches each in a colour of
// their own, all at once, named in the status bar's tooltip. Read from the screen under Xvfb.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/frame_main.h"
#include "cells/hint_overlay.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "explain/step_text.h"
#include "harness.h"
#include "hint_boards.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace hint_boards;
using view_support::Shield;

namespace {

// The first start's window, for the life of the object.
class CFirstStartSize {
public:
    CFirstStartSize() : m_sizeBefore(Frame().GetSize()) {
        Frame().SetSize(wxSize(800, 630));
        Pump();
    }
    ~CFirstStartSize() {
        Frame().SetSize(m_sizeBefore);
        Pump();
    }

private:
    wxSize m_sizeBefore;
};

bool Near(const wxImage& image, int x, int y, uint32_t clr, int nTolerance = 40) {
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) return false;
    return std::abs(image.GetRed(x, y) - RedOf(clr)) + std::abs(image.GetGreen(x, y) - GreenOf(clr)) +
               std::abs(image.GetBlue(x, y) - BlueOf(clr)) <=
           nTolerance;
}

// Of the points along the middle half of a link, how many show its colour (within a pixel of
// the line).
double ShareInColour(const wxImage& image, const CHintLink& link) {
    int nIn = 0, nAll = 0;
    for (double t = 0.25; t <= 0.75; t += 0.02, ++nAll) {
        const int x = static_cast<int>(std::lround(link.x1 + (link.x2 - link.x1) * t));
        const int y = static_cast<int>(std::lround(link.y1 + (link.y2 - link.y1) * t));
        bool bIn = false;
        for (int dy = -1; dy <= 1 && !bIn; ++dy)
            for (int dx = -1; dx <= 1 && !bIn; ++dx) bIn = Near(image, x + dx, y + dy, link.clr);
        nIn += bIn ? 1 : 0;
    }
    return static_cast<double>(nIn) / nAll;
}

double Length(const CHintLink& link) {
    return std::hypot(link.x2 - link.x1, link.y2 - link.y1);
}

// The rows a badge's digits ink, drawn alone on a black badge on black: inside the badge's white
// frame, the rows with white in them.
int BadgeInkHeight(const CHintOverlay& shown, int nNumber) {
    CHintOverlay overlay;
    overlay.nBadgeHeight = shown.nBadgeHeight;
    overlay.badges.push_back(CHintBadge{10, 40, nNumber, 0x000000});
    wxBitmap bitmap(60, 60);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    DrawHintOverlay(dc, overlay, 0, 0);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    const auto white = [&image](int x, int y) {
        return image.GetRed(x, y) > 128 && image.GetGreen(x, y) > 128 && image.GetBlue(x, y) > 128;
    };
    int nLeft = 60, nRight = -1, nTop = 60, nBottom = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (white(x, y)) {
                nLeft = std::min(nLeft, x);
                nRight = std::max(nRight, x);
                nTop = std::min(nTop, y);
                nBottom = std::max(nBottom, y);
            }
    int nInkTop = -1, nInkBottom = -1;
    for (int y = nTop + 1; y < nBottom; ++y)
        for (int x = nLeft + 1; x < nRight; ++x)
            if (white(x, y)) {
                if (nInkTop < 0) nInkTop = y;
                nInkBottom = y;
            }
    return nInkTop < 0 ? 0 : nInkBottom - nInkTop + 1;
}

std::string ToolTip() {
    wxToolTip* pTip = Frame().GetStatusBar()->GetToolTip();
    return pTip ? pTip->GetTip().utf8_string() : std::string();
}

}  // namespace

// W-Wing: its chain as lines, a strong link solid on the screen and a weak one dashed, node numbers
// of 9 pixels and more on both candidates of a cell that is two nodes.
TEST(HintLinks, AWWingsChainIsDrawnNodeToNode) {
    view_support::FreshBoard();
    g_bShowCandidates = true;
    CFirstStartSize size;
    OpenHintBoard(BoardOf(W_WING_BOARD));
    PressHint();
    ASSERT_NE(nullptr, View().HintStep());
    ASSERT_EQ(explain::ETechnique::W_WING, View().HintStep()->eTechnique);
    EXPECT_TRUE(View().HintOverlay().IsEmpty()) << "the pattern comes without lines";
    PressHint();
    ASSERT_TRUE(View().IsHintConcluding());
    const explain::CStep& step = *View().HintStep();
    ASSERT_EQ(1u, step.chains.size());
    const explain::CChain& chain = step.chains[0];
    const CHintOverlay& overlay = View().HintOverlay();
    ASSERT_EQ(chain.nodes.size() - 1, overlay.links.size());
    size_t nBadges = 0;
    for (const explain::CChainNode& node : chain.nodes) nBadges += static_cast<size_t>(node.cells.Count());
    EXPECT_EQ(nBadges, overlay.badges.size()) << "every candidate of every node numbered";
    for (int nCell = 0; nCell < 81; ++nCell) EXPECT_EQ(&overlay, Shield(nCell).m_pHintOverlay) << nCell;

    // A cell that is two nodes (the wing's ends) shows both numbers.
    std::set<int> ends;
    for (size_t i = 0; i + 1 < chain.nodes.size(); ++i)
        if (chain.nodes[i].cells == chain.nodes[i + 1].cells) ends.insert(chain.nodes[i].cells.First());
    EXPECT_FALSE(ends.empty());

    const wxImage image = GrabCanvas();
    bool bStrong = false, bWeak = false;
    for (size_t i = 0; i < overlay.links.size(); ++i) {
        const CHintLink& link = overlay.links[i];
        EXPECT_EQ(chain.nodes[i].bStrongToNext, link.bStrong) << i;
        if (Length(link) < 30) continue;  // inside one cell: too short to tell
        const double fShare = ShareInColour(image, link);
        if (link.bStrong) {
            EXPECT_GT(fShare, 0.85) << "strong link " << i << " is solid";
            bStrong = true;
        } else {
            EXPECT_GT(fShare, 0.2) << "weak link " << i << " is drawn";
            EXPECT_LT(fShare, 0.85) << "weak link " << i << " is dashed";
            bWeak = true;
        }
    }
    EXPECT_TRUE(bStrong && bWeak) << "a long link of each kind";
    // Its arrowhead: the link's colour just short of its end.
    const CHintLink& last = overlay.links.back();
    const double fLength = Length(last);
    const int xTip = static_cast<int>(std::lround(last.x2 - (last.x2 - last.x1) / fLength * 3));
    const int yTip = static_cast<int>(std::lround(last.y2 - (last.y2 - last.y1) / fLength * 3));
    EXPECT_TRUE(Near(image, xTip, yTip, last.clr)) << "arrowhead at " << xTip << "," << yTip;

    for (int nNumber : {1, 6}) EXPECT_GE(BadgeInkHeight(overlay, nNumber), 9) << nNumber;
    // The third press takes the step, and the lines go with the marks.
    PressHint();
    EXPECT_TRUE(View().HintOverlay().IsEmpty());
    EXPECT_EQ(nullptr, Shield(0).m_pHintOverlay);
}

// A Cell Forcing Chain: every branch at once, each in its own colour on the screen, and each
// named with its colour in the status bar's tooltip.
TEST(HintLinks, ForcingBranchesEachHaveTheirColour) {
    view_support::FreshBoard();
    g_bShowCandidates = true;
    CFirstStartSize size;
    OpenHintBoard(BoardOf(CELL_FORCING_CHAIN_BOARD));
    PressHint();
    PressHint();
    ASSERT_TRUE(View().IsHintConcluding());
    const explain::CStep& step = *View().HintStep();
    ASSERT_EQ(explain::ETechnique::CELL_FORCING_CHAIN, step.eTechnique);
    ASSERT_GE(step.chains.size(), 2u);
    const CHintOverlay& overlay = View().HintOverlay();
    std::set<uint32_t> colours;
    for (const CHintLink& link : overlay.links) colours.insert(link.clr);
    EXPECT_EQ(step.chains.size(), colours.size());

    const wxImage image = GrabCanvas();
    for (size_t nBranch = 0; nBranch < 2; ++nBranch) {
        const uint32_t clr = HintBranchColor(static_cast<int>(nBranch));
        bool bSeen = false;
        for (const CHintLink& link : overlay.links)
            if (link.clr == clr && Length(link) >= 30 && ShareInColour(image, link) > 0.2) bSeen = true;
        EXPECT_TRUE(bSeen) << "branch " << nBranch << " on the screen";
    }
    const std::string strTip = ToolTip();
    for (size_t i = 0; i < step.chains.size(); ++i) {
        const std::string strBranch = HintBranchColorName(static_cast<int>(i)) + " branch: " + explain::ChainText(step.chains[i]);
        EXPECT_NE(std::string::npos, strTip.find(strBranch)) << strBranch << "\n" << strTip;
    }
}
