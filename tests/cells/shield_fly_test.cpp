// The fly-away animation: steps, the end point, the timer.
#include <gtest/gtest.h>

#include "tests/cells/cells_fixture.h"

namespace {

class ShieldFly : public CCellsTest {};

TEST_F(ShieldFly, FortyStepsEndOnTheTarget) {
    // The targets lie far off, near the corner, at negative coordinates and on the start itself;
    // even a flight of no distance takes its full 40 steps.
    const struct { int x, y; } aTargets[] = {{558, 610}, {3, 7}, {-500, -500}, {24, 24}};
    for (const auto& t : aTargets) {
        SCOPED_TRACE(testing::Message() << t.x << "," << t.y);
        CWndShield& cell = Cell(0, 0);
        cell.SetSize(24, 24, 50, 50);
        cell.FlyTo(t.x, t.y, 2000);
        EXPECT_TRUE(cell.IsFlying());
        // 2000 ms in 40 steps makes one step every 50 ms.
        EXPECT_EQ(40, cell.m_nFlySteps);
        int nSteps = 0;
        wxPoint ptPrevious = cell.GetPosition();
        // The limit of 100 turns a flight that never ends into a failed count instead of a hang.
        while (cell.IsFlying() && nSteps < 100) {
            cell.FlyStep();
            ++nSteps;
            // Straight towards the target, never past it.
            const wxPoint pt = cell.GetPosition();
            // The extra pixel leaves room for rounding in the positions along the way.
            EXPECT_LE(std::abs(t.x - pt.x), std::abs(t.x - ptPrevious.x) + 1);
            ptPrevious = pt;
        }
        EXPECT_EQ(40, nSteps);
        EXPECT_EQ(wxPoint(t.x, t.y), cell.GetPosition());
        EXPECT_EQ(wxSize(50, 50), cell.GetSize());
        EXPECT_TRUE(cell.IsShown());
    }
}

TEST_F(ShieldFly, LessThanOnePeriodMakesOneStep) {
    // 49 ms is less than one 50 ms period, and zero or negative times have none either; the count
    // is still 1, so a single step lands on the target.
    for (int nMilliseconds : {49, 0, -5}) {
        CWndShield& cell = Cell(1, 1);
        const wxPoint ptStart = cell.GetPosition();
        cell.FlyTo(300, 200, nMilliseconds);
        EXPECT_EQ(1, cell.m_nFlySteps);
        cell.FlyStep();
        EXPECT_FALSE(cell.IsFlying());
        EXPECT_EQ(wxPoint(300, 200), cell.GetPosition());
        // Back to the start, so that the next time value also has a distance to fly.
        cell.Move(ptStart);
    }
}

TEST_F(ShieldFly, TheTimerCarriesTheWindowToItsPoint) {
    CWndShield& cell = Cell(4, 4);
    cell.FlyTo(600, 20, 500);
    // FlyStep is not called here: only the events handled while pumping can move the window.
    EXPECT_TRUE(PumpUntil([&] { return !cell.IsFlying(); }, 10000));
    EXPECT_EQ(wxPoint(600, 20), cell.GetPosition());
    EXPECT_EQ(0, cell.m_nFlySteps);
}

TEST_F(ShieldFly, StopLeavesTheWindowWhereItIs) {
    CWndShield& cell = Cell(4, 4);
    cell.FlyTo(0, 0, 2000);
    cell.FlyStep();
    cell.FlyStep();
    const wxPoint pt = cell.GetPosition();
    cell.StopFlying();
    EXPECT_FALSE(cell.IsFlying());
    // Handling the pending events would let a timer that is still running move the window again.
    Pump();
    EXPECT_EQ(pt, cell.GetPosition());
}

}  // namespace
