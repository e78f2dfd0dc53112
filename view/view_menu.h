// The view's own context menu, built apart from showing it so that it can be looked at.
#pragma once

class wxMenu;

// "hide" in configure mode; the "Kelvaro" sub-menu with the developer commands once unlocked.
// nullptr when the menu would be empty. The caller owns the menu.
wxMenu* BuildViewMenu(bool bConfigure, bool bDeveloperMenu, bool bShowSolution);
