/*
 * Decides which entries a cell's context menu offers in a given state, then turns that list into a
 * wxMenu. BuildCellMenuItems makes either the entries for one candidate or those for the whole
 * cell, and ends both with the same two. CreateCellMenu passes the list to AppendItems, which
 * calls itself for sub-menus and translates each command number with CellWxId.
 */
#include "cells/shield_menu.h"

#include <wx/menu.h>

#include "cells/cell_commands.h"
#include "cells/shield_geometry.h"
#include "cells/shield_globals.h"

namespace {

CCellMenuItem Item(const std::string& strText, int nCommand, bool bChecked = false) {
    CCellMenuItem item;
    item.strText = strText;
    item.nCommand = nCommand;
    item.bChecked = bChecked;
    return item;
}

CCellMenuItem SubMenu(const std::string& strText) {
    CCellMenuItem item;
    item.strText = strText;
    item.bSubMenu = true;
    return item;
}

void AppendItems(wxMenu& menu, const std::vector<CCellMenuItem>& aItems) {
    for (const CCellMenuItem& item : aItems) {
        const wxString strText = wxString::FromUTF8(item.strText);
        if (item.bSubMenu) {
            auto* pSub = new wxMenu;
            AppendItems(*pSub, item.aSubItems);
            // The parent menu takes ownership of pSub, so deleting the top menu deletes the whole
            // tree.
            menu.AppendSubMenu(pSub, strText);
        } else if (item.bChecked) {
            menu.AppendCheckItem(CellWxId(item.nCommand), strText)->Check(true);
        } else {
            menu.Append(CellWxId(item.nCommand), strText);
        }
    }
}

}  // namespace

std::vector<CCellMenuItem> BuildCellMenuItems(const CCellMenuState& state) {
    std::vector<CCellMenuItem> aItems;
    const int c = state.nCandidate;
    if (c > 0) {
        const std::string strDigit = std::to_string(c);
        const bool bEnabled = state.abEnabled[c];
        aItems.push_back(Item("enable " + strDigit, CMD_CELL_ENABLE, bEnabled));
        aItems.push_back(Item("disable " + strDigit, CMD_CELL_DISABLE, !bEnabled));
        // CMD_CELL_ERASE is the base of the figure commands: the offset is the figure, so
        // candidate 7 sends CMD_CELL_ERASE + 7 and 0 erases.
        if (bEnabled) aItems.push_back(Item("select " + strDigit, CMD_CELL_ERASE + c));
    } else {
        if (state.nDigit != 0) {
            aItems.push_back(Item("Erase digit", CMD_CELL_ERASE));
        } else {
            // May stay empty.
            CCellMenuItem digits = SubMenu("digit");
            for (int d = 1; d <= CANDIDATES; ++d) {
                // Switched-off candidates are left out only while candidates are shown. With 2 and
                // 5 possible and 5 switched off, the sub-menu lists 2 when they are shown, and 2
                // and 5 when hidden.
                if (state.abPossible[d] && (state.abEnabled[d] || !state.bShowCandidates))
                    digits.aSubItems.push_back(Item(std::to_string(d), CMD_CELL_ERASE + d));
            }
            aItems.push_back(std::move(digits));
        }
        CCellMenuItem colors = SubMenu("Color");
        for (int i = 0; i < NAMED_COLORS; ++i) {
            // The offset is the index into g_aNamedColors, so a cell without a mark (0) has "none"
            // checked.
            colors.aSubItems.push_back(
                Item(g_aNamedColors[i].m_strName, CMD_CELL_COLOR_0 + i, i == state.nColor));
        }
        aItems.push_back(std::move(colors));
    }
    aItems.push_back(Item("Remove...", CMD_CELL_REMOVE));
    aItems.push_back(Item("(do nothing)", CMD_CELL_NOTHING));
    return aItems;
}

std::unique_ptr<wxMenu> CreateCellMenu(const std::vector<CCellMenuItem>& aItems) {
    auto pMenu = std::make_unique<wxMenu>();
    AppendItems(*pMenu, aItems);
    return pMenu;
}
