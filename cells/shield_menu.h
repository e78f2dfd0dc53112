// The contents of a cell window's context menu as plain data, built from the cell's state, so
// that tests can read them without showing a menu; and the wx menu made from them.
#pragma once

#include <memory>
#include <string>
#include <vector>

class wxMenu;

struct CCellMenuItem {
    std::string strText;
    int nCommand = 0;  // the resource number; 0 for a sub-menu
    bool bChecked = false;
    bool bSubMenu = false;
    std::vector<CCellMenuItem> aSubItems;
};

// What the menu depends on.
struct CCellMenuState {
    int nCandidate = 0;  // the possible candidate under the pointer, 0 for none
    int nDigit = 0;
    int nColor = 0;
    bool bShowCandidates = false;
    bool abPossible[10] = {};
    bool abEnabled[10] = {};
};

std::vector<CCellMenuItem> BuildCellMenuItems(const CCellMenuState& state);

// A popup menu with the items; commands travel as their wx ids (CellWxId).
std::unique_ptr<wxMenu> CreateCellMenu(const std::vector<CCellMenuItem>& aItems);
