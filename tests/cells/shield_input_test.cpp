// A cell window's input through events sent to the real window: presses, releases, moves, the
// capture, the selection model and the order of the reports.
#include <gtest/gtest.h>

#include "cells/shield_globals.h"
#include "tests/cells/cells_fixture.h"

namespace {

using Reports = std::vector<std::string>;
const wxPoint TILE(45, 45);  // on the tile, off every candidate of a full cell

class ShieldInput : public CCellsTest {};

// The ids in the reports are 100 + 20 * first index + second index, so Cell(2, 3) is 100 + 40 + 3
// = 143.
TEST_F(ShieldInput, ClickOnAnEnabledCandidatePlacesTheFigureWithTheClickSound) {
    CWndShield& cell = Cell(2, 3);  // id 143
    SetPossible(cell, {1, 5, 9});
    const wxPoint pt = CandidateCentre(cell, 5);
    Mouse(cell, wxEVT_MOTION, pt);
    Mouse(cell, wxEVT_LEFT_DOWN, pt, true);
    Mouse(cell, wxEVT_LEFT_UP, pt);
    EXPECT_EQ(5, cell.m_nDigit);
    EXPECT_FALSE(cell.m_bPressed);
    // Placing a figure reports the digit and no press, and since the cell was never pressed the
    // release adds nothing.
    EXPECT_EQ((Reports{"move 143", "hover 143 5", "digit 143 5"}), m_owner.reports);
    EXPECT_EQ(std::vector<int>{132}, m_pPlatform->sound.Waves());
}

TEST_F(ShieldInput, PressesThatDoNotPlaceAFigure) {
    const struct {
        const char* pszCase;
        bool bShow;
        bool bDisable5;      // candidate 5 switched off
        bool bPressedFirst;  // the cell is pressed before the click
        int nDigit;          // the cell's figure
        bool bPressedAfterDown;
        Reports reportsDown;
    } aCases[] = {
        {"disabled candidate presses the cell", true, true, false, 0, true, {"press 100 1 0"}},
        {"pressed cell keeps its candidates", true, false, true, 0, true, {}},
        {"a figure is never changed by a click", true, false, false, 7, true, {"press 100 1 0"}},
        {"hidden candidates never press", false, false, false, 0, false, {}},
        {"hidden candidates release a pressed cell",
         false,
         false,
         true,
         0,
         false,
         {"press 100 0 0"}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszCase);
        CWndShield& cell = Cell(0, 0);
        // The rows share one cell, so what the previous row left in it must go first.
        cell.InitShield();
        // The previous row may have hidden the candidates; the point to click is worked out with
        // them shown, and the row's own setting follows below.
        g_bShowCandidates = true;
        SetPossible(cell, {1, 5, 9});
        cell.m_abCandEnabled[5] = !c.bDisable5;
        // Written straight into the field, so the owner hears no press report for the setup.
        cell.m_bPressed = c.bPressedFirst;
        cell.m_nDigit = c.nDigit;
        // Disabling a candidate changes where it lies, so the layout has to be redone before its
        // centre is asked for.
        cell.LayoutCandidates();
        const wxPoint pt = CandidateCentre(cell, 5);
        g_bShowCandidates = c.bShow;
        Mouse(cell, wxEVT_MOTION, pt);
        // Drops what the move reported, leaving only what the press itself causes.
        m_owner.reports.clear();
        Mouse(cell, wxEVT_LEFT_DOWN, pt, true);
        EXPECT_EQ(c.nDigit, cell.m_nDigit);
        EXPECT_EQ(c.bPressedAfterDown, cell.m_bPressed);
        EXPECT_TRUE(cell.m_bButtonDown);
        EXPECT_EQ(c.reportsDown, m_owner.reports);
        // A release without Shift leaves the cell unpressed in each row, whatever the press did.
        Mouse(cell, wxEVT_LEFT_UP, pt);
        EXPECT_FALSE(cell.m_bPressed);
        EXPECT_FALSE(cell.m_bButtonDown);
        // The hover may still hold the capture, which would carry over into the next row. The
        // check is needed because wx asserts on a release without a capture, and an assert fails
        // the test.
        if (cell.HasCapture()) cell.ReleaseMouse();
    }
    EXPECT_TRUE(m_pPlatform->sound.played.empty());
}

TEST_F(ShieldInput, PlainClickReleasesShiftClickKeepsTheCellPressed) {
    CWndShield& cell = Cell(1, 2);  // id 122
    Mouse(cell, wxEVT_LEFT_DOWN, TILE, true);
    Mouse(cell, wxEVT_LEFT_UP, TILE);
    EXPECT_FALSE(cell.m_bPressed);
    Mouse(cell, wxEVT_LEFT_DOWN, TILE, true);
    // Shift counts at the release: the cell stays pressed, and since its state does not change
    // there is no fourth report.
    Mouse(cell, wxEVT_LEFT_UP, TILE, false, true);
    EXPECT_TRUE(cell.m_bPressed);
    EXPECT_EQ((Reports{"press 122 1 0", "press 122 0 0", "press 122 1 0"}), m_owner.reports);
}

TEST_F(ShieldInput, MoveReportsComeInTheirOrder) {
    CWndShield& cell = Cell(4, 4);  // id 184
    SetPossible(cell, {3});
    // A drag onto candidate 3: the move, then the press, then the hover.
    Mouse(cell, wxEVT_MOTION, CandidateCentre(cell, 3), true, true);
    // In a press report the id is followed by the new state and by Shift, so "1 1" is a cell
    // pressed with Shift held. A single motion event makes all three reports.
    EXPECT_EQ((Reports{"move 184", "press 184 1 1", "hover 184 3"}), m_owner.reports);
    EXPECT_TRUE(cell.HasCapture());
    // Nothing changes: only the move is reported.
    m_owner.reports.clear();
    // The cell is already pressed and candidate 3 already hovered; Shift is up this time, which
    // alone reports nothing.
    Mouse(cell, wxEVT_MOTION, CandidateCentre(cell, 3), true);
    EXPECT_EQ((Reports{"move 184"}), m_owner.reports);
}

TEST_F(ShieldInput, TheCaptureLetsTheCellSeeThePointerLeave) {
    CWndShield& cell = Cell(0, 1);  // id 101
    SetPossible(cell, {2, 4});
    // Candidate 4 stays possible but is switched off, to compare its hover with that of the
    // enabled 2.
    cell.m_abCandEnabled[4] = false;
    cell.LayoutCandidates();
    Mouse(cell, wxEVT_MOTION, CandidateCentre(cell, 2));
    EXPECT_TRUE(cell.HasCapture());
    EXPECT_EQ(2, cell.m_nHover);
    EXPECT_TRUE(cell.m_bHoverBack);
    // A move outside still arrives here, finds no hover and lets go.
    Mouse(cell, wxEVT_MOTION, wxPoint(-10, 20));
    EXPECT_FALSE(cell.HasCapture());
    EXPECT_EQ(0, cell.m_nHover);
    // A disabled candidate is hovered but not captured.
    Mouse(cell, wxEVT_MOTION, CandidateCentre(cell, 4));
    EXPECT_EQ(4, cell.m_nHover);
    EXPECT_FALSE(cell.HasCapture());
    EXPECT_EQ((Reports{"hover 101 2", "hover 101 0", "hover 101 4"}), m_owner.WithoutMoves());
}

TEST_F(ShieldInput, AFigureIsHoveredAndCaptured) {
    CWndShield& cell = Cell(0, 2);  // id 102
    cell.m_nDigit = 6;
    // The middle of the 50 by 50 window lies inside the figure's rectangle; (3, 3) below lies
    // outside it.
    Mouse(cell, wxEVT_MOTION, wxPoint(25, 25));
    EXPECT_EQ(6, cell.m_nHover);
    EXPECT_TRUE(cell.HasCapture());
    Mouse(cell, wxEVT_MOTION, wxPoint(3, 3));  // beside the figure
    EXPECT_EQ(0, cell.m_nHover);
    EXPECT_FALSE(cell.HasCapture());
    // Candidates hidden: an empty cell has no hover at all.
    g_bShowCandidates = false;
    cell.m_nDigit = 0;
    SetPossible(cell, {1});
    Mouse(cell, wxEVT_MOTION, CandidateCentre(cell, 1));
    EXPECT_EQ(0, cell.m_nHover);
    // The last move adds no report, because the hover was 0 before it and stays 0.
    EXPECT_EQ((Reports{"hover 102 6", "hover 102 0"}), m_owner.WithoutMoves());
}

TEST_F(ShieldInput, LosingTheCaptureClearsTheHover) {
    CWndShield& cell = Cell(3, 3);  // id 163
    SetPossible(cell, {7});
    Mouse(cell, wxEVT_MOTION, CandidateCentre(cell, 7));
    // Stops here if there is no capture, since the release below would then raise a wx assert of
    // its own.
    ASSERT_TRUE(cell.HasCapture());
    cell.ReleaseMouse();
    // wx sends this event when something else takes the capture, not after the window's own
    // ReleaseMouse, so the test sends it by hand.
    wxMouseCaptureLostEvent lost(cell.GetId());
    lost.SetEventObject(&cell);
    cell.GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(0, cell.m_nHover);
    EXPECT_EQ((Reports{"hover 163 7", "hover 163 0"}), m_owner.WithoutMoves());
}

TEST_F(ShieldInput, ADoubleClicksSecondPressDoesNothing) {
    CWndShield& cell = Cell(0, 0);
    SetPossible(cell, {5});
    Mouse(cell, wxEVT_MOTION, CandidateCentre(cell, 5));
    m_owner.reports.clear();
    // wx delivers the second press of a double click as this event in place of another LEFT_DOWN,
    // so a quick second click neither places a figure nor presses the cell.
    Mouse(cell, wxEVT_LEFT_DCLICK, CandidateCentre(cell, 5), true);
    EXPECT_EQ(0, cell.m_nDigit);
    EXPECT_FALSE(cell.m_bPressed);
    EXPECT_FALSE(cell.m_bButtonDown);
    // Its release still runs, with the button already up here.
    Mouse(cell, wxEVT_LEFT_UP, CandidateCentre(cell, 5));
    EXPECT_TRUE(m_owner.reports.empty());
}

TEST_F(ShieldInput, AGrabbedMoveOrReleaseGoesToTheCellUnderThePointer) {
    // X keeps sending to the pressed cell; it hands the events to the cell they are over.
    CWndShield& first = Cell(0, 0);   // id 100, at 24
    CWndShield& second = Cell(0, 1);  // id 101, at 80
    Mouse(first, wxEVT_LEFT_DOWN, TILE, true);
    // Event positions are relative to the first cell: the second one starts at 80 - 24 = 56 there,
    // and 10 more is a point inside it.
    const wxPoint ptInSecond(80 - 24 + 10, 10);
    Mouse(first, wxEVT_MOTION, ptInSecond, true);
    Mouse(first, wxEVT_LEFT_UP, ptInSecond);
    EXPECT_TRUE(first.m_bPressed);
    // The move with the button down pressed the second cell, and the plain release handed on to it
    // does not undo that. The first cell never sees the release, so it keeps both its flags.
    EXPECT_TRUE(second.m_bPressed);
    EXPECT_TRUE(first.m_bButtonDown) << "the drag ended in another cell";
    EXPECT_EQ((Reports{"press 100 1 0", "move 101", "press 101 1 0"}), m_owner.reports);
    // Over the gap between the cells the canvas gets the move.
    int nCanvasMoves = 0;
    m_pCanvas->Bind(wxEVT_MOTION, [&](wxMouseEvent& event) {
        ++nCanvasMoves;
        EXPECT_EQ(wxPoint(76, 30), event.GetPosition());
    });
    // The first cell ends at 24 + 50 = 74 and the second starts at 80, so x = 76 is in the gap.
    // The cell gets (52, 6) and the canvas must see (76, 30), its own coordinates.
    Mouse(first, wxEVT_MOTION, wxPoint(76 - 24, 30 - 24), true);
    EXPECT_EQ(1, nCanvasMoves);
}

TEST_F(ShieldInput, CellsPaintWithoutErasing) {
    // With this style wx does not erase the background before a paint, so the paint handler has to
    // cover the whole window itself.
    EXPECT_EQ(wxBG_STYLE_PAINT, Cell(0, 0).GetBackgroundStyle());
}

TEST_F(ShieldInput, CellsRefuseTheKeyboardFocus) {
    // Focus is refused for clicks, for Tab and in wx's combined check, so clicking a cell does not
    // take the keyboard from another window.
    EXPECT_FALSE(Cell(0, 0).AcceptsFocus());
    EXPECT_FALSE(Cell(0, 0).AcceptsFocusFromKeyboard());
    EXPECT_FALSE(Cell(0, 0).CanAcceptFocus());
}

TEST_F(ShieldInput, ResetBringsTheCellBackToItsStart) {
    CWndShield& cell = Cell(5, 5);
    SetPossible(cell, {1, 2, 3});
    cell.m_abCandEnabled[2] = false;
    cell.m_nDigit = 4;
    cell.m_nColor = 3;
    // Each field gets a value other than its start value, so one that the reset forgets shows up
    // below.
    cell.m_bPressed = cell.m_bButtonDown = cell.m_bHoverBack = cell.m_bHighlight = true;
    cell.m_nHover = 4;
    cell.ResetShield();
    // The start state is no digit possible but all nine enabled, with empty rectangles.
    for (int d = 1; d <= 9; ++d) {
        EXPECT_FALSE(cell.m_abCandPossible[d]);
        EXPECT_TRUE(cell.m_abCandEnabled[d]);
        EXPECT_EQ(CRect{}, cell.m_rcCand[d]);
    }
    // One sum stands for three checks; it works as long as none of the values is negative.
    EXPECT_EQ(0, cell.m_nDigit + cell.m_nColor + cell.m_nHover);
    EXPECT_FALSE(cell.m_bPressed || cell.m_bButtonDown || cell.m_bHoverBack || cell.m_bHighlight);
    // The reset is silent: the owner is not told about the figure, press or hover that went away.
    EXPECT_TRUE(m_owner.reports.empty());
}

}  // namespace
