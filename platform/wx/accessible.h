// What a screen reader learns about a window: its name, description and role, and two events.
// Debian's wx is built without wxAccessible, so SetName, SetLabel and SetHelpText reach no
// screen reader; every wx window is a GTK widget with an ATK object, and these go through that.
// The only place that includes GTK's headers.
#pragma once

#include <functional>
#include <string>

class wxWindow;

namespace platform {

enum class EAccessibleRole { Table, TableCell, StatusBar, Link, Dialog };

void SetAccessibleRole(wxWindow* pWindow, EAccessibleRole eRole);
// Set only when it differs: ATK sends a change event for every set, even of the same text,
// and a screen reader may speak it. True when it changed.
bool SetAccessibleName(wxWindow* pWindow, const std::string& strName);
bool SetAccessibleDescription(wxWindow* pWindow, const std::string& strDescription);

// The child pChild of pParent became the active one (the keyboard cursor moved onto it):
// "object:active-descendant-changed" on the bus, as GTK's own lists and tables send it.
void SetActiveDescendant(wxWindow* pParent, wxWindow* pChild);
// fnFocused is called whenever the window's accessible object gains the focused state, which it
// also does when a menu or a dialog gives the focus back (wx tells the window nothing then).
// The id is for StopOnAccessibleFocus, which the window's destructor must call.
unsigned long OnAccessibleFocus(wxWindow* pWindow, std::function<void()> fnFocused);
void StopOnAccessibleFocus(wxWindow* pWindow, unsigned long nId);

// A text the screen reader speaks at once ("object:announcement"); nothing with an ATK that
// has no such signal.
void Announce(wxWindow* pWindow, const std::string& strText);

// What the window tells a screen reader now, for tests: the role by ATK's name ("table cell").
std::string AccessibleName(wxWindow* pWindow);
std::string AccessibleDescription(wxWindow* pWindow);
std::string AccessibleRoleName(wxWindow* pWindow);

}  // namespace platform
