// Hover highlighting: bands, the eye catcher's digit, what the cell windows are told, and that a
// move repaints only what changes.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/region.h>

#include "view/commands/command_ids.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "cells/wnd_shield.h"
#include "engine/candidate_masks.h"
#include "harness.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;

namespace {

wxRect ToWx(const CRect& rc) {
    return wxRect(rc.left, rc.top, rc.Width(), rc.Height());
}

// Records what the board and the cell windows repaint.
class CPaintRecorder : public wxEventFilter {
public:
    CPaintRecorder() { wxEvtHandler::AddFilter(this); }
    ~CPaintRecorder() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() != wxEVT_PAINT) return Event_Skip;
        auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (pWindow == View().GetCanvas())
            canvas.Union(pWindow->GetUpdateRegion());
        else if (auto* pShield = dynamic_cast<CWndShield*>(pWindow))
            cells.insert(9 * CellRowOf(pShield->GetId()) + CellColOf(pShield->GetId()));
        return Event_Skip;
    }
    wxRegion canvas;
    std::set<int> cells;
};

// Lets every waiting repaint happen.
void Settle() {
    Frame().Update();
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxTheApp->ProcessPendingEvents();
        wxMilliSleep(2);
    }
}

}  // namespace

TEST(Hover, AGivenMarksItsDigitEverywhere) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SetClientHeight(600);
    CViewSuDoKu& view = View();
    CRect rc = view.CellRect(0, 0);
    view.OnMouseMove(rc.left + 10, rc.top + 10);
    EXPECT_EQ(5, view.m_nHighlightDigit);
    EXPECT_EQ(0, view.m_nHoverRow);
    EXPECT_EQ(0, view.m_nHoverCol);
    EXPECT_EQ(view.CellRect(0, 0).Inflate(0).left - 2, view.m_rcRowBand.left);
    EXPECT_EQ(view.CellRect(0, 8).right + 2, view.m_rcRowBand.right);
    EXPECT_EQ(view.CellRect(8, 0).bottom + 2, view.m_rcColBand.bottom);
    EXPECT_EQ(view.CellRect(2, 2).right + 2, view.m_rcBoxBand.right);
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_EQ(5, Shield(nCell).m_nHover) << nCell;
        const int i = nCell / 9, j = nCell % 9;
        EXPECT_EQ(i == 0 || j == 0 || (i < 3 && j < 3), Shield(nCell).m_bHoverBack) << nCell;
        // Red lines are off: no cell is in a band.
        EXPECT_FALSE(Shield(nCell).m_bHighlight) << nCell;
    }
    // The palette: every cell gets the light-yellow background.
    CRect rcPalette = view.PaletteRect(7);
    view.OnMouseMove(rcPalette.left + 5, rcPalette.top + 5);
    EXPECT_EQ(7, view.m_nHighlightDigit);
    EXPECT_EQ(-1, view.m_nHoverRow);
    EXPECT_EQ(CRect{}, view.m_rcRowBand);
    for (int nCell = 0; nCell < 81; ++nCell) EXPECT_TRUE(Shield(nCell).m_bHoverBack) << nCell;
    // A margin clears it all.
    view.OnMouseMove(790, 590);
    EXPECT_EQ(0, view.m_nHighlightDigit);
    for (int nCell = 0; nCell < 81; ++nCell) EXPECT_EQ(0, Shield(nCell).m_nHover) << nCell;
}

TEST(Hover, RedLinesPutTheCellsOfTheUnitsInTheBand) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SendCommand(ID_VIEW_RED_LINES);
    View().OnCellMouseMove(CellId(4, 5));
    EXPECT_EQ(4, View().m_nHoverRow);
    EXPECT_EQ(5, View().m_nHoverCol);
    for (int nCell = 0; nCell < 81; ++nCell) {
        const int i = nCell / 9, j = nCell % 9;
        EXPECT_EQ(i == 4 || j == 5 || (i / 3 == 1 && j / 3 == 1), Shield(nCell).m_bHighlight)
            << nCell;
    }
    // A digit hovered in a cell window is broadcast with that cell as the centre.
    View().OnCellHover(CellId(4, 5), 3);
    EXPECT_EQ(3, View().m_nHighlightDigit);
    EXPECT_TRUE(Shield(9 * 4 + 0).m_bHoverBack);
    EXPECT_FALSE(Shield(0).m_bHoverBack);
    SendCommand(ID_VIEW_RED_LINES);
    // With the eye catcher off a cell's digit is not broadcast.
    SendCommand(ID_VIEW_EYE_CATCHER);
    View().OnCellHover(CellId(4, 5), 6);
    EXPECT_EQ(3, View().m_nHighlightDigit);
    EXPECT_EQ(3, Shield(0).m_nHover);
    SendCommand(ID_VIEW_EYE_CATCHER);
}

// From palette digit 5 to palette digit 3: the two palette squares and the givens carrying a 5
// or a 3 are invalidated on the board, and every cell window (each is told the new digit).
TEST(Hover, AChangedDigitInvalidatesOnlyWhatChanges) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SetClientHeight(600);
    CViewSuDoKu& view = View();
    const CRect rcFive = view.PaletteRect(5), rcThree = view.PaletteRect(3);
    view.OnMouseMove(rcFive.left + 5, rcFive.top + 5);
    ASSERT_EQ(5, view.m_nHighlightDigit);

    CRepaintLog& log = view.RepaintLog();
    log.Start();
    view.OnMouseMove(rcThree.left + 5, rcThree.top + 5);
    log.bRecording = false;
    ASSERT_EQ(3, view.m_nHighlightDigit);
    std::vector<CRect> expected = {rcFive, rcThree};
    for (int nCell = 0; nCell < 81; ++nCell) {
        if (g_szPuzzle[nCell] == '5' || g_szPuzzle[nCell] == '3')
            expected.push_back(view.CellRect(nCell / 9, nCell % 9));
    }
    EXPECT_EQ(expected, log.aView);
    EXPECT_EQ(81u, log.aCells.size());
    EXPECT_EQ(81u, std::set<int>(log.aCells.begin(), log.aCells.end()).size());

    // The same digit again changes nothing at all.
    log.Start();
    view.OnMouseMove(rcThree.left + 7, rcThree.top + 7);
    log.bRecording = false;
    EXPECT_TRUE(log.aView.empty());
    EXPECT_TRUE(log.aCells.empty());
}

// From one given 5 to another: the digit stays, only the bands move; with red lines off no cell
// window changes, with them on only those entering or leaving the bands.
TEST(Hover, TheSameDigitElsewhereMovesOnlyTheBands) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SetClientHeight(600);
    CViewSuDoKu& view = View();
    const CRect rcFrom = view.CellRect(0, 0), rcTo = view.CellRect(7, 8);
    view.OnMouseMove(rcFrom.left + 5, rcFrom.top + 5);
    ASSERT_EQ(5, view.m_nHighlightDigit);
    const std::vector<CRect> aOld = {view.m_rcRowBand, view.m_rcColBand, view.m_rcBoxBand};

    CRepaintLog& log = view.RepaintLog();
    log.Start();
    view.OnMouseMove(rcTo.left + 5, rcTo.top + 5);
    log.bRecording = false;
    EXPECT_EQ(7, view.m_nHoverRow);
    std::vector<CRect> expected = aOld;
    for (const CRect& rc : {view.m_rcRowBand, view.m_rcColBand, view.m_rcBoxBand})
        expected.push_back(rc);
    EXPECT_EQ(expected, log.aView);
    EXPECT_TRUE(log.aCells.empty()) << log.aCells.size() << " cell windows invalidated";

    SendCommand(ID_VIEW_RED_LINES);
    view.OnMouseMove(rcFrom.left + 5, rcFrom.top + 5);
    log.Start();
    view.OnMouseMove(rcTo.left + 5, rcTo.top + 5);
    log.bRecording = false;
    std::set<int> changed;
    for (int nCell = 0; nCell < 81; ++nCell) {
        if (engine::SharesUnit(nCell, 0) != engine::SharesUnit(nCell, 9 * 7 + 8)) changed.insert(nCell);
    }
    EXPECT_EQ(changed, std::set<int>(log.aCells.begin(), log.aCells.end()));
    EXPECT_EQ(changed.size(), log.aCells.size());
    SendCommand(ID_VIEW_RED_LINES);
}

// A size change between hovering and leaving: leaving repaints the bands and the hovered square
// where they stand now. Repainting where they stood before left the square marked on screen.
TEST(Hover, LeavingAfterASizeChangeRepaintsWhereTheBandsAreNow) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SendCommand(ID_VIEW_RED_LINES);
    SetClientHeight(600);
    CViewSuDoKu& view = View();
    // (8, 0) is empty: its own window reports the hover.
    view.OnCellMouseMove(Shield(72).GetId());
    ASSERT_EQ(8, view.m_nHoverRow);
    SetClientHeight(450);
    const CRect rcRow{view.CellRect(8, 0).left - 2, view.CellRect(8, 0).top - 2,
                      view.CellRect(8, 8).right + 2, view.CellRect(8, 8).bottom + 2};
    EXPECT_EQ(rcRow, view.m_rcRowBand);

    CRepaintLog& log = view.RepaintLog();
    log.Start();
    view.OnMouseMove(view.PaletteRect(9).right + 20, view.CellRect(8, 0).bottom + 20);
    log.bRecording = false;
    EXPECT_EQ(-1, view.m_nHoverRow);
    EXPECT_NE(log.aView.end(), std::find(log.aView.begin(), log.aView.end(), rcRow))
        << "the row band at the present size was not repainted";
    SendCommand(ID_VIEW_RED_LINES);
}

// A real repaint after a hover move still draws the board correctly (nothing stale is left).
TEST(Hover, RepaintsHappen) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    CPaintRecorder recorder;
    CRect rc = View().PaletteRect(2);
    View().OnMouseMove(rc.left + 5, rc.top + 5);
    Settle();
    wxRegion palette(ToWx(rc));
    palette.Intersect(recorder.canvas);
    EXPECT_FALSE(palette.IsEmpty());
    View().OnMouseMove(790, 590);
}
