#include "app/command_table.h"

#include <wx/defs.h>

#include "view/commands/command_ids.h"
#include "view/commands/extra_command_ids.h"

namespace commands {
namespace {

using K = CMenuLine::Kind;

const std::vector<CMenuLine> g_menuLines = {
    {K::Popup, 0, "&File"},
    {K::Item, wxID_NEW, "&New\tCtrl+N"},
    {K::Item, wxID_OPEN, "&Open...\tCtrl+O"},
    {K::Item, wxID_SAVE, "&Save\tCtrl+S"},
    {K::Item, wxID_SAVEAS, "Save &As..."},
    {K::Item, ID_FILE_EXPORT_HTML, "&Export Html"},
    {K::Item, ID_FILE_IMPORT, "Import..."},
    {K::Separator, 0, nullptr},
    {K::Item, wxID_PRINT, "&Print...\tCtrl+P"},
    {K::Item, wxID_PREVIEW, "Print Pre&view"},
    {K::Item, wxID_PRINT_SETUP, "P&rint Setup..."},
    {K::Separator, 0, nullptr},
    {K::Item, wxID_FILE1, "Recent File"},
    {K::Separator, 0, nullptr},
    {K::Item, ID_APP_EXIT, "E&xit"},
    // Added after the original items, so those keep their places.
    {K::Separator, 0, nullptr},
    {K::Item, ID_FILE_PRINT_PUZZLES, "Print Puzzles..."},
    {K::PopupEnd, 0, nullptr},
    {K::Popup, 0, "&Edit"},
    {K::Item, wxID_UNDO, "&Undo\tCtrl+Z"},
    {K::Item, ID_EDIT_REDO, "&Redo\tCtrl+Y"},
    {K::Separator, 0, nullptr},
    {K::Item, ID_EDIT_CLEAR_SOLUTION, "&Clear Solution"},
    {K::Item, ID_EDIT_ERASE_ALL, "&Erase All"},
    // Added after the original items: the position and the puzzle as text, out and in.
    {K::Separator, 0, nullptr},
    {K::Item, ID_EDIT_COPY_POSITION, "Copy Position"},
    {K::Item, ID_EDIT_COPY_PUZZLE, "Copy Puzzle"},
    {K::Item, ID_EDIT_PASTE_PUZZLE, "Paste Puzzle"},
    {K::PopupEnd, 0, nullptr},
    {K::Popup, 0, "&View"},
    {K::Check, ID_VIEW_TOOLBAR, "&Toolbar"},
    {K::Check, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {K::Check, ID_VIEW_CANDIDATES, "&Candidates"},
    {K::Check, ID_VIEW_RED_LINES, "&Red lines"},
    {K::Popup, 0, "color scheme"},
    {K::Radio, ID_SCHEME_BLUE, "blue"},
    {K::Radio, ID_SCHEME_PINK, "pink"},
    {K::Radio, ID_SCHEME_3X3W, "3x3w"},
    {K::PopupEnd, 0, nullptr},
    {K::Check, ID_VIEW_EYE_CATCHER, "Eye Catcher"},
    {K::Separator, 0, nullptr},
    {K::Check, ID_VIEW_CONFLICTS, "Show conflicts"},
    {K::Check, ID_VIEW_CLOCK, "Show clock"},
    {K::PopupEnd, 0, nullptr},
    {K::Popup, 0, "&Game"},
    // A check item: wx cannot take the mark off a radio item that stands alone.
    {K::Check, ID_GAME_PLAY, "&Play"},
    {K::Check, ID_GAME_AUTO, "&Auto"},
    {K::Check, ID_GAME_PREFER_SYMMETRIC, "Prefer &Symetric"},
    {K::Separator, 0, nullptr},
    {K::Item, ID_GAME_HINT, "&Hint\tCtrl+H"},
    {K::Item, ID_GAME_CHECK, "&Check figures"},
    // Before Pause, so that Pause and Explain Puzzle keep their places from the menu's end.
    {K::Item, ID_GAME_PRACTISE, "Practise a Technique..."},
    {K::Check, ID_GAME_PAUSE, "Pause\tPause"},
    {K::Item, ID_GAME_EXPLAIN, "Explain Puzzle..."},
    {K::PopupEnd, 0, nullptr},
    {K::Popup, 0, "&Help"},
    {K::Item, wxID_ABOUT, "&About Sudoku..."},
    {K::Item, ID_HELP_WEB_SWE, "Help (web, swe)..."},
    {K::Item, ID_HELP_WEB_ENG, "Help (web, eng)..."},
    {K::Item, ID_HELP_UPDATES, "Check for updates (web)..."},
    {K::PopupEnd, 0, nullptr},
};

const std::vector<int> g_toolbarIds = {
    wxID_NEW,          wxID_OPEN,      wxID_SAVE,      0, wxID_PRINT,         0,
    wxID_UNDO,         ID_EDIT_REDO,   0,              ID_CONFIGURE,          ID_GAME_PLAY, 0,
    ID_GAME_AUTO,      ID_VIEW_CANDIDATES, 0,          ID_VIEW_RED_LINES,     0,
    ID_SCHEME_BLUE,    ID_SCHEME_PINK, ID_SCHEME_3X3W, 0, ID_VIEW_EYE_CATCHER,
};

const CCommandPrompt g_aPrompts[] = {
    {wxID_NEW, "Create a new document\nNew"},
    {wxID_OPEN, "Open an existing document\nOpen"},
    {wxID_SAVE, "Save the active document\nSave"},
    {wxID_SAVEAS, "Save the active document with a new name\nSave As"},
    {wxID_PRINT, "Print the active document\nPrint"},
    {wxID_PREVIEW, "Display full pages\nPrint Preview"},
    {wxID_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    {wxID_FILE1, "Open this document"},
    {wxID_FILE1 + 1, "Open this document"},
    {wxID_FILE1 + 2, "Open this document"},
    {wxID_FILE1 + 3, "Open this document"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {wxID_UNDO, "Undo the last action\nUndo"},
    {ID_EDIT_REDO, "Redo\nRedo"},
    {ID_EDIT_CLEAR_SOLUTION, "Clear the (red) solution\nClear Solution"},
    {ID_EDIT_ERASE_ALL, "Erase everything\nErase"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    {ID_VIEW_CANDIDATES,
     "Show possible candidate figures (pencil marks)\nPencil candidates\npencil candidates"},
    {ID_GAME_PLAY, "Play with red figures\nplay mode"},
    {ID_GAME_AUTO,
     "Automatically fill in the figure whenever there is only one candidatee\nAuto fill singles"},
    {wxID_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_HELP_WEB_SWE, "Get the instructions on the web"},
    {ID_HELP_WEB_ENG, "Get the instructions on the web"},
    {ID_CONFIGURE, "Configurate with black figures\nconfigurate"},
    {ID_CHECK_SOLVABLE, "Check if the puzzle is solvable...\nsolvable"},
    {ID_VIEW_CONFLICTS, "Draw figures that repeat in a row, column or box in red"},
    {ID_VIEW_CLOCK, "Show the playing time of the game in the status bar"},
    {ID_FILE_PRINT_PUZZLES, "Print a sheet of new puzzles with their solutions"},
    {ID_GAME_HINT, "Show the next logical step's pattern on the board; press again for what it "
                   "concludes, then to carry it out"},
    {ID_GAME_EXPLAIN, "List the logical steps from the board to the end, with the puzzle's rating"},
    {ID_GAME_PRACTISE, "Start a game whose puzzle needs a chosen technique or lies in a rating band"},
    {ID_GAME_CHECK, "Draw the figures that differ from the solution in red"},
    {ID_GAME_PAUSE, "Hide the board and stop the clock until the next click or key"},
    {ID_EDIT_COPY_POSITION, "Copy the givens, the figures and the candidates as a grid of text"},
    {ID_EDIT_COPY_PUZZLE, "Copy the givens as one line of text"},
    {ID_EDIT_PASTE_PUZZLE, "Start a game with the puzzle text on the clipboard"},
};

const std::vector<CCommandInfo> g_commands = {
    {wxID_NEW, Handler::Framework, true},
    {wxID_OPEN, Handler::Framework, true},
    {wxID_SAVE, Handler::Framework, true},
    {wxID_SAVEAS, Handler::Framework, true},
    {ID_FILE_EXPORT_HTML, Handler::Document, true},
    {ID_FILE_IMPORT, Handler::Document, true},
    {wxID_PRINT, Handler::Framework, false},
    {wxID_PREVIEW, Handler::Framework, false},
    {wxID_PRINT_SETUP, Handler::None, false},
    {wxID_FILE1, Handler::Framework, true},
    {ID_APP_EXIT, Handler::Frame, false},
    {wxID_UNDO, Handler::Document, true},
    {ID_EDIT_REDO, Handler::Document, true},
    {ID_EDIT_CLEAR_SOLUTION, Handler::Document, true},
    {ID_EDIT_ERASE_ALL, Handler::Document, true},
    {ID_VIEW_TOOLBAR, Handler::Frame, false},
    {ID_VIEW_STATUS_BAR, Handler::Frame, false},
    {ID_VIEW_CANDIDATES, Handler::View, false},
    {ID_VIEW_RED_LINES, Handler::View, false},
    {ID_SCHEME_BLUE, Handler::View, false},
    {ID_SCHEME_PINK, Handler::View, false},
    {ID_SCHEME_3X3W, Handler::View, false},
    {ID_VIEW_EYE_CATCHER, Handler::View, false},
    {ID_GAME_PLAY, Handler::View, true},
    {ID_GAME_AUTO, Handler::View, true},
    {ID_GAME_PREFER_SYMMETRIC, Handler::Document, true},
    {wxID_ABOUT, Handler::Application, false},
    {ID_HELP_WEB_SWE, Handler::View, false},
    {ID_HELP_WEB_ENG, Handler::View, false},
    {ID_HELP_UPDATES, Handler::View, false},
    {ID_CONFIGURE, Handler::None, false},
    {ID_CHECK_SOLVABLE, Handler::Document, true},
    {ID_ONLINE_SOLVER, Handler::Document, true},
    {wxID_CUT, Handler::None, false},
    {wxID_COPY, Handler::None, false},
    {wxID_PASTE, Handler::None, false},
    {ID_NEXT_PANE, Handler::None, false},
    {ID_PREV_PANE, Handler::None, false},
    {ID_VIEW_CONFLICTS, Handler::View, false},
    {ID_VIEW_CLOCK, Handler::Frame, false},
    {ID_FILE_PRINT_PUZZLES, Handler::Frame, true},
    {ID_GAME_HINT, Handler::View, true},
    {ID_GAME_CHECK, Handler::View, true},
    {ID_GAME_PAUSE, Handler::View, true},
    {ID_GAME_EXPLAIN, Handler::View, true},
    {ID_EDIT_COPY_POSITION, Handler::Frame, true},
    {ID_EDIT_COPY_PUZZLE, Handler::Frame, true},
    {ID_EDIT_PASTE_PUZZLE, Handler::Frame, true},
    {ID_GAME_PRACTISE, Handler::Frame, true},
    {ID_SPEAK_ROW, Handler::View, false},
    {ID_SPEAK_COLUMN, Handler::View, false},
    {ID_SPEAK_BOX, Handler::View, false},
};

std::string Part(int nId, int nPart) {
    for (const CCommandPrompt& prompt : g_aPrompts) {
        if (prompt.nId != nId) continue;
        std::string str = prompt.szString;
        for (int i = 0; i < nPart; ++i) {
            size_t nBreak = str.find('\n');
            if (nBreak == std::string::npos) return std::string();
            str.erase(0, nBreak + 1);
        }
        return str.substr(0, str.find('\n'));
    }
    return std::string();
}

}  // namespace

const std::vector<int>& ToolbarIds() { return g_toolbarIds; }
const std::vector<CCommandInfo>& Commands() { return g_commands; }

const CCommandInfo* FindCommand(int nId) {
    if (nId > wxID_FILE1 && nId < wxID_FILE1 + RECENT_FILES) nId = wxID_FILE1;
    for (const CCommandInfo& info : g_commands)
        if (info.nId == nId) return &info;
    return nullptr;
}

std::string Prompt(int nId) { return Part(nId, 0); }
std::string ToolTip(int nId) { return Part(nId, 1); }

std::string ToolName(int nId) {
    std::string strName = ToolTip(nId);
    if (!strName.empty()) return strName;
    switch (nId) {
        case ID_VIEW_RED_LINES:
            return "Red lines";
        case ID_SCHEME_BLUE:
            return "Color scheme blue";
        case ID_SCHEME_PINK:
            return "Color scheme pink";
        case ID_SCHEME_3X3W:
            return "Color scheme 3x3w";
        case ID_VIEW_EYE_CATCHER:
            return "Eye catcher";
        default:
            return std::string();
    }
}

wxMenuBar* CreateMenuBar() {
    wxMenuBar* pBar = new wxMenuBar;
    std::vector<std::pair<wxMenu*, wxString>> stack;
    for (const CMenuLine& line : g_menuLines) {
        wxMenu* pMenu = stack.empty() ? nullptr : stack.back().first;
        switch (line.eKind) {
        case K::Popup:
            stack.emplace_back(new wxMenu, wxString::FromUTF8(line.szText));
            break;
        case K::PopupEnd: {
            auto [pDone, strTitle] = stack.back();
            stack.pop_back();
            if (stack.empty())
                pBar->Append(pDone, strTitle);
            else
                stack.back().first->AppendSubMenu(pDone, strTitle);
            break;
        }
        case K::Separator:
            pMenu->AppendSeparator();
            break;
        case K::Item:
        case K::Check:
        case K::Radio: {
            wxItemKind eKind = line.eKind == K::Check   ? wxITEM_CHECK
                               : line.eKind == K::Radio ? wxITEM_RADIO
                                                        : wxITEM_NORMAL;
            pMenu->Append(line.nId, wxString::FromUTF8(line.szText),
                          wxString::FromUTF8(Prompt(line.nId)), eKind);
            break;
        }
        }
    }
    return pBar;
}

std::vector<wxAcceleratorEntry> ExtraAcceleratorEntries() {
    return {
        {wxACCEL_ALT, WXK_BACK, wxID_UNDO},
        {wxACCEL_CTRL, 'X', wxID_CUT},
        {wxACCEL_SHIFT, WXK_DELETE, wxID_CUT},
        {wxACCEL_CTRL, 'C', wxID_COPY},
        {wxACCEL_CTRL, WXK_INSERT, wxID_COPY},
        {wxACCEL_CTRL, 'V', wxID_PASTE},
        {wxACCEL_SHIFT, WXK_INSERT, wxID_PASTE},
        {wxACCEL_NORMAL, WXK_F6, ID_NEXT_PANE},
        {wxACCEL_SHIFT, WXK_F6, ID_PREV_PANE},
        // Redo's second usual key; the menu shows Ctrl+Y.
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', ID_EDIT_REDO},
        {wxACCEL_CTRL | wxACCEL_ALT, 'R', ID_SPEAK_ROW},
        {wxACCEL_CTRL | wxACCEL_ALT, 'C', ID_SPEAK_COLUMN},
        {wxACCEL_CTRL | wxACCEL_ALT, 'B', ID_SPEAK_BOX},
    };
}

wxAcceleratorTable CreateExtraAccelerators() {
    std::vector<wxAcceleratorEntry> entries = ExtraAcceleratorEntries();
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

}  // namespace commands
