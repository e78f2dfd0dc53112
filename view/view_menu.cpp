/*
 * Builds a fresh menu from the three flags on each call, so the tick shows the value passed in.
 */
#include "view/view_menu.h"

#include <wx/menu.h>

#include "view/commands/command_ids.h"

wxMenu* BuildViewMenu(bool bConfigure, bool bDeveloperMenu, bool bShowSolution) {
    if (!bConfigure && !bDeveloperMenu) return nullptr;
    auto* pMenu = new wxMenu;
    if (bConfigure) pMenu->Append(ID_VIEW_HIDE, "hide");
    if (bDeveloperMenu) {
        auto* pDeveloper = new wxMenu;
        pDeveloper->AppendCheckItem(ID_DEV_SHOW_SOLUTION, "show solution")->Check(bShowSolution);
        pDeveloper->Append(ID_DEV_YEAR_FILE, "create year-file");
        pDeveloper->Append(ID_DEV_HINT, "hint");
        pDeveloper->Append(ID_DEV_AUTOHINT, "autohint");
        // The parent menu owns the sub-menu from here, so deleting the returned menu frees both.
        pMenu->AppendSubMenu(pDeveloper, "Kelvaro");
    }
    return pMenu;
}
