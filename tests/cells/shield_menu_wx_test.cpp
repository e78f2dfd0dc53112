// The cell's context menu on the real window: what it holds at a point, and what its commands
// do when they arrive as menu events.
#include <gtest/gtest.h>
#include <wx/menu.h>

#include "cells/cell_commands.h"
#include "cells/shield_globals.h"
#include "tests/cells/cells_fixture.h"

namespace {

using Reports = std::vector<std::string>;

class ShieldMenu : public CCellsTest {
protected:
    // A command chosen from the cell's menu, as wx delivers it.
    void Choose(CWndShield& cell, int nCommand) {
        // The event carries the shifted wx id, not the command number; the cell has to turn it
        // back. No menu needs to be open, as the event goes straight to the cell's handler.
        wxCommandEvent event(wxEVT_MENU, CellWxId(nCommand));
        event.SetEventObject(&cell);
        cell.GetEventHandler()->ProcessEvent(event);
    }
};

// Flattens a menu into one string per item: the label without mnemonics, a mark if checked, and
// for a sub-menu the number of its items. The strings are copies, so they outlive the temporary
// menus passed in below.
std::vector<std::string> Labels(const wxMenu& menu) {
    std::vector<std::string> a;
    for (const wxMenuItem* pItem : menu.GetMenuItems()) {
        std::string str = pItem->GetItemLabelText().utf8_string();
        if (pItem->IsCheckable() && pItem->IsChecked()) str += " [x]";
        if (pItem->IsSubMenu())
            str += " >" + std::to_string(pItem->GetSubMenu()->GetMenuItemCount());
        a.push_back(str);
    }
    return a;
}

TEST_F(ShieldMenu, TheMenuAtAPointOfTheCell) {
    CWndShield& cell = Cell(2, 3);
    SetPossible(cell, {2, 6, 8});
    cell.m_abCandEnabled[8] = false;
    // Candidate 8 was just disabled, so its place has to be worked out again before the menu is
    // asked for at its centre.
    cell.LayoutCandidates();
    EXPECT_EQ((std::vector<std::string>{"enable 6 [x]", "disable 6", "select 6", "Remove...",
                                        "(do nothing)"}),
              Labels(*cell.BuildContextMenu(CandidateCentre(cell, 6))));
    EXPECT_EQ((std::vector<std::string>{"enable 8", "disable 8 [x]", "Remove...", "(do nothing)"}),
              Labels(*cell.BuildContextMenu(CandidateCentre(cell, 8))));
    // Off the candidates: the digit sub-menu (2 and 6; 8 is disabled) and the colours.
    EXPECT_EQ((std::vector<std::string>{"digit >2", "Color >6", "Remove...", "(do nothing)"}),
              Labels(*cell.BuildContextMenu(wxPoint(45, 45))));
    // Once the cell has a figure, the candidate under the point no longer matters: the same spot
    // now gives the figure's menu.
    cell.m_nDigit = 2;
    EXPECT_EQ((std::vector<std::string>{"Erase digit", "Color >6", "Remove...", "(do nothing)"}),
              Labels(*cell.BuildContextMenu(CandidateCentre(cell, 6))));
    std::unique_ptr<wxMenu> pMenu = cell.BuildContextMenu(wxPoint(45, 45));
    // FindItem also searches sub-menus, which is how "red" is found inside "Color". The item
    // belongs to pMenu, so the menu has to stay alive while it is used.
    const wxMenuItem* pRed = pMenu->FindItem(CellWxId(32822));
    ASSERT_NE(nullptr, pRed);
    EXPECT_EQ("red", pRed->GetItemLabelText());
    EXPECT_TRUE(pMenu->FindItem(CellWxId(32820))->IsChecked());
}

TEST_F(ShieldMenu, CommandsChangeTheCellAndReportInOrder) {
    // The digit is the command less 32802 and the colour the command less 32820: 32811 places 9,
    // 32823 sets colour 3. Colour changes are not reported, nor is erasing a cell that is already
    // empty.
    const struct {
        const char* pszCase;
        int nCommand;
        int nDigitBefore;
        int nDigitAfter;
        int nColorAfter;
        Reports reports;
    } aCases[] = {
        {"select 4", 32806, 0, 4, 0, {"digit 143 4"}},
        {"digit 9", 32811, 0, 9, 0, {"digit 143 9"}},
        {"erase", 32802, 7, 0, 0, {"digit 143 0"}},
        {"erase an empty cell", 32802, 0, 0, 0, {}},
        {"orange", 32823, 0, 0, 3, {}},
        {"blue", 32825, 5, 5, 5, {}},
        {"remove", 32830, 5, 5, 0, {"remove 143"}},
        {"do nothing", 32831, 5, 5, 0, {}},
        // Never on the menu: only the common tail.
        {"32812", 32812, 5, 5, 0, {}},
        {"32819", 32819, 0, 0, 0, {}},
        {"32826", 32826, 5, 5, 0, {}},
        {"32899", 32899, 5, 5, 0, {}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszCase);
        CWndShield& cell = Cell(2, 3);  // id 143
        // Clears the figure and the colour left by the previous row; without it "remove" would
        // still find the blue set before it.
        cell.InitShield();
        SetPossible(cell, {1, 4});
        cell.m_nDigit = c.nDigitBefore;
        // A hover is set up by hand so that its clearing can be seen, even for commands that do
        // nothing else.
        cell.m_nHover = 4;
        cell.m_bHoverBack = true;
        m_owner.reports.clear();
        Choose(cell, c.nCommand);
        EXPECT_EQ(c.nDigitAfter, cell.m_nDigit);
        EXPECT_EQ(c.nColorAfter, cell.m_nColor);
        EXPECT_EQ(0, cell.m_nHover) << "the hover is cleared, not reported";
        EXPECT_FALSE(cell.m_bHoverBack);
        EXPECT_EQ(c.reports, m_owner.reports);
    }
    // "select" places the figure silently.
    EXPECT_TRUE(m_pPlatform->sound.played.empty());
}

TEST_F(ShieldMenu, EnableAndDisableActOnTheCandidateTheMenuWasBuiltFor) {
    CWndShield& cell = Cell(2, 3);  // id 143
    SetPossible(cell, {1, 3, 5});
    const wxPoint pt = CandidateCentre(cell, 3);
    Mouse(cell, wxEVT_MOTION, pt);
    m_owner.reports.clear();
    // The menu itself is dropped at once; building it is what makes the cell remember candidate 3
    // for the command that follows.
    cell.BuildContextMenu(pt);
    Choose(cell, 32801);
    EXPECT_FALSE(cell.m_abCandEnabled[3]);
    EXPECT_EQ(0, cell.m_nHover);
    // The candidate sank to the bottom: the second right click, without a move, finds it there.
    const wxPoint ptSunk = CandidateCentre(cell, 3);
    EXPECT_NE(pt, ptSunk);
    // Rebuilt at the new place, because enable acts on the candidate of the latest menu.
    cell.BuildContextMenu(ptSunk);
    Choose(cell, 32800);
    EXPECT_TRUE(cell.m_abCandEnabled[3]);
    EXPECT_TRUE(cell.m_abCandEnabled[0] == false) << "nothing is written for digit 0";
    EXPECT_EQ((Reports{"candidate 143 3 0", "candidate 143 3 1"}), m_owner.reports);
    // A menu built off the candidates offers neither: a stray enable does nothing.
    cell.BuildContextMenu(wxPoint(45, 45));
    m_owner.reports.clear();
    // 32801 is the disable command; with no candidate remembered it reports nothing and leaves all
    // nine digits enabled.
    Choose(cell, 32801);
    EXPECT_TRUE(m_owner.reports.empty());
    for (int d = 1; d <= 9; ++d) EXPECT_TRUE(cell.m_abCandEnabled[d]) << d;
}

TEST_F(ShieldMenu, CommandsStayWithTheCell) {
    int nReachedParent = 0;
    // wx passes an unhandled command event up to the parent window, so a count of zero shows that
    // the cell keeps them all, including 32850 and 32899, which are on no menu.
    m_pCanvas->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++nReachedParent; });
    for (int nCommand : {32800, 32831, 32850, 32899}) Choose(Cell(0, 0), nCommand);
    EXPECT_EQ(0, nReachedParent);
}

}  // namespace
