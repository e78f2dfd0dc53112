// The program's command numbers. The framework's own commands use wx's standard ids; every other
// command keeps its resource number so that menus, toolbar and handlers agree on one value.
#pragma once

#include <wx/defs.h>

enum : int {
    ID_CONFIGURE = 32771,             // toolbar only: shows configure mode, has no handler
    ID_GAME_PLAY = 32772,
    ID_HELP_WEB_SWE = 32773,
    ID_HELP_WEB_ENG = 32774,
    ID_EDIT_ERASE_ALL = 32776,
    ID_EDIT_REDO = 32777,
    ID_EDIT_CLEAR_SOLUTION = 32778,
    ID_VIEW_CANDIDATES = 32779,
    ID_GAME_AUTO = 32785,
    ID_CHECK_SOLVABLE = 32787,        // no menu item; routed to the document
    ID_FILE_EXPORT_HTML = 32789,
    ID_FILE_IMPORT = 32791,
    ID_ONLINE_SOLVER = 32792,         // no menu item; routed to the document
    ID_VIEW_RED_LINES = 32793,
    ID_GAME_PREFER_SYMMETRIC = 32794,
    ID_HELP_UPDATES = 32795,
    ID_SCHEME_BLUE = 32903,
    ID_SCHEME_PINK = 32904,
    ID_SCHEME_3X3W = 32907,
    ID_VIEW_EYE_CATCHER = 32909,
    ID_NEXT_PANE = 57680,             // accelerator only, no handler
    ID_PREV_PANE = 57681,             // accelerator only, no handler
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// The framework commands under the numbers the resources gave them, and their wx ids.
struct CFrameworkId {
    int nResource;
    int nWxId;
};
inline constexpr CFrameworkId g_aFrameworkIds[] = {
    {57600, wxID_NEW},   {57601, wxID_OPEN},         {57603, wxID_SAVE},   {57604, wxID_SAVEAS},
    {57606, wxID_PRINT_SETUP}, {57607, wxID_PRINT},  {57609, wxID_PREVIEW}, {57616, wxID_FILE1},
    {57634, wxID_COPY},  {57635, wxID_CUT},          {57637, wxID_PASTE},  {57643, wxID_UNDO},
    {57664, wxID_ABOUT}, {57665, wxID_EXIT},
};

// The wx id of a resource command number (the number itself when the framework has no own id).
constexpr int WxIdOf(int nResource) {
    for (const CFrameworkId& id : g_aFrameworkIds)
        if (id.nResource == nResource) return id.nWxId;
    return nResource;
}

// The recent-file list holds this many files.
constexpr int RECENT_FILES = 4;
