// The cell's context menu as data: items, commands, checks and sub-menus for the cell states
// that matter, and the table of command numbers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cells/cell_commands.h"
#include "cells/shield_menu.h"

namespace {

// One line per item: text, command, a check mark; sub-menu items indented.
void Describe(const std::vector<CCellMenuItem>& aItems, const std::string& strIndent,
              std::ostringstream& out) {
    // The order of the items is part of the text, so an item moved to another place fails the
    // comparison just as a missing one does.
    for (const CCellMenuItem& item : aItems) {
        out << strIndent << item.strText;
        if (item.bSubMenu) {
            out << " >\n";
            // A sub-menu's heading prints no command number, so the recursion and the continue
            // replace the line below. Each level adds two spaces, which the expected strings must
            // match.
            Describe(item.aSubItems, strIndent + "  ", out);
            continue;
        }
        out << " " << item.nCommand << (item.bChecked ? " [x]" : "") << "\n";
    }
}

std::string Describe(const CCellMenuState& state) {
    std::ostringstream out;
    Describe(BuildCellMenuItems(state), "", out);
    return out.str();
}

// Builds a state where the digits in aPossible are possible and those in aDisabled are disabled.
// The disabling loop must come after the one that enables 1 to 9, or its exceptions would be
// overwritten.
CCellMenuState State(int nCandidate, int nDigit, bool bShow, const std::vector<int>& aPossible,
                     const std::vector<int>& aDisabled, int nColor = 0) {
    CCellMenuState state;
    state.nCandidate = nCandidate;
    state.nDigit = nDigit;
    state.bShowCandidates = bShow;
    state.nColor = nColor;
    for (int d = 1; d <= 9; ++d) state.abEnabled[d] = true;
    for (int d : aPossible) state.abPossible[d] = true;
    for (int d : aDisabled) state.abEnabled[d] = false;
    return state;
}

// Colour n has command 32820 + n, so the state's colour 0 puts the mark on "none" and colour 4
// puts it on green, 32824.
const std::string COLORS_NONE =
    "Color >\n  none 32820 [x]\n  white 32821\n  red 32822\n  orange 32823\n  green 32824\n"
    "  blue 32825\n";
const std::string TAIL = "Remove... 32830\n(do nothing) 32831\n";

TEST(CellMenu, ContentsForEachKindOfCell) {
    // Placing digit d is command 32802 + d, whether it comes from "select" on a candidate or from
    // the digit sub-menu: digit 4 is 32806, digit 8 is 32810. With 2, 3, 8 and 9 possible and 3
    // and 9 disabled, the sub-menu lists 2 and 8 while candidates are shown, and all four while
    // they are hidden.
    const struct {
        const char* pszCase;
        CCellMenuState state;
        std::string strMenu;
    } aCases[] = {
        {"figure", State(0, 7, true, {1, 2}, {}), "Erase digit 32802\n" + COLORS_NONE + TAIL},
        {"enabled candidate", State(4, 0, true, {4, 5}, {}),
         "enable 4 32800 [x]\ndisable 4 32801\nselect 4 32806\n" + TAIL},
        {"disabled candidate", State(5, 0, true, {4, 5}, {5}),
         "enable 5 32800\ndisable 5 32801 [x]\n" + TAIL},
        {"shown: possible and enabled digits", State(0, 0, true, {2, 3, 8, 9}, {3, 9}),
         "digit >\n  2 32804\n  8 32810\n" + COLORS_NONE + TAIL},
        {"hidden: every possible digit", State(0, 0, false, {2, 3, 8, 9}, {3, 9}),
         "digit >\n  2 32804\n  3 32805\n  8 32810\n  9 32811\n" + COLORS_NONE + TAIL},
        {"nothing possible: empty digit menu", State(0, 0, true, {}, {}),
         "digit >\n" + COLORS_NONE + TAIL},
        {"colour mark checked", State(0, 3, false, {}, {}, 4),
         "Erase digit 32802\nColor >\n  none 32820\n  white 32821\n  red 32822\n  orange 32823\n"
         "  green 32824 [x]\n  blue 32825\n" +
             TAIL},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszCase);
        EXPECT_EQ(c.strMenu, Describe(c.state));
    }
}

TEST(CellMenu, CommandsTravelAsWxIdsClearOfWxsOwn) {
    for (int nCommand = CMD_CELL_FIRST; nCommand <= CMD_CELL_LAST; ++nCommand) {
        const int nWxId = CellWxId(nCommand);
        // 4999 to 5999 is the range wx keeps for its standard ids; a cell command landing there
        // could be taken for one of wx's own.
        EXPECT_TRUE(nWxId < 4999 || nWxId > 5999) << nCommand;
        EXPECT_GT(nWxId, 0);
        EXPECT_LT(nWxId, 32767);
        EXPECT_EQ(nCommand, CellCommandOf(nWxId));
    }
    // The shift is 30000: 32800 travels as 2800, and CellCommandOf must undo it exactly.
    EXPECT_EQ(2800, CellWxId(32800));
    EXPECT_EQ(2831, CellWxId(CMD_CELL_NOTHING));
}

}  // namespace
