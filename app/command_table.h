// The program's command table: menu 128, toolbar 128, the accelerators and the prompt strings.
// Everything the frame shows about a command is read from here.
#pragma once

#include <string>
#include <vector>

#include <wx/accel.h>
#include <wx/menu.h>

// One line of menu 128. A pop-up opens with kind Popup and closes with PopupEnd.
struct CMenuLine {
    enum Kind { Item, Check, Radio, Separator, Popup, PopupEnd };
    Kind eKind;
    int nId;             // wx id of the command, 0 for separators and pop-ups
    const char* szText;  // with '&' and the "\t" key name
};

// What the string table says about a command: the status-bar prompt and the tool tip.
struct CCommandPrompt {
    int nId;
    const char* szString;  // "prompt\ntool tip" as the string table holds it
};

// How a command is served; the frame greys every command that nothing serves, as the
// framework the program was designed on did.
enum class Handler { None, Framework, Document, View, Frame, Application };

struct CCommandInfo {
    int nId;
    Handler eHandler;
    // Held while a creation run is going on: the command would change or replace the game or
    // start another run, and the run's pump lets commands through. Greyed and ignored meanwhile.
    bool bHeldWhileBusy;
};

namespace commands {

// Toolbar 128 from left to right; 0 is a separator.
const std::vector<int>& ToolbarIds();
const std::vector<CCommandInfo>& Commands();
const CCommandInfo* FindCommand(int nId);

// The part of a command's string before the first line feed (the status-bar prompt) and the
// second part (the tool tip); empty when the command has no string.
std::string Prompt(int nId);
std::string ToolTip(int nId);
// The name a screen reader gives a toolbar button: its tool tip's words, or for the tools
// without one their menu item's ("Color scheme blue" for "color scheme" > "blue").
std::string ToolName(int nId);

// Menu 128 built from the table, with the prompts as help strings.
wxMenuBar* CreateMenuBar();
// The keys that are not shown in the menu: Alt+Backspace for Undo, the five keys whose commands
// have no handler, the added keys of Redo and the Pause key.
wxAcceleratorTable CreateExtraAccelerators();
std::vector<wxAcceleratorEntry> ExtraAcceleratorEntries();

}  // namespace commands
