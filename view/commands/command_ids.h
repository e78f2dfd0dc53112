// The program's command numbers. The framework's own commands use wx's standard ids; every other
// command is its resource number less RESOURCE_OFFSET, because wx takes menu ids only below 32767.
#pragma once

#include <wx/defs.h>

constexpr int RESOURCE_OFFSET = 30000;

enum : int {
    ID_CONFIGURE = 32771  - RESOURCE_OFFSET,  // toolbar only: shows configure mode, has no handler
    ID_GAME_PLAY = 32772 - RESOURCE_OFFSET,
    ID_HELP_WEB_SWE = 32773 - RESOURCE_OFFSET,
    ID_HELP_WEB_ENG = 32774 - RESOURCE_OFFSET,
    ID_EDIT_ERASE_ALL = 32776 - RESOURCE_OFFSET,
    ID_EDIT_REDO = 32777 - RESOURCE_OFFSET,
    ID_EDIT_CLEAR_SOLUTION = 32778 - RESOURCE_OFFSET,
    ID_VIEW_CANDIDATES = 32779 - RESOURCE_OFFSET,
    ID_GAME_AUTO = 32785 - RESOURCE_OFFSET,
    ID_CHECK_SOLVABLE = 32787  - RESOURCE_OFFSET,  // no menu item; routed to the document
    ID_FILE_EXPORT_HTML = 32789 - RESOURCE_OFFSET,
    ID_FILE_IMPORT = 32791 - RESOURCE_OFFSET,
    ID_ONLINE_SOLVER = 32792  - RESOURCE_OFFSET,  // no menu item; routed to the document
    ID_VIEW_RED_LINES = 32793 - RESOURCE_OFFSET,
    ID_GAME_PREFER_SYMMETRIC = 32794 - RESOURCE_OFFSET,
    ID_HELP_UPDATES = 32795 - RESOURCE_OFFSET,
    ID_SCHEME_BLUE = 32903 - RESOURCE_OFFSET,
    ID_SCHEME_PINK = 32904 - RESOURCE_OFFSET,
    ID_SCHEME_3X3W = 32907 - RESOURCE_OFFSET,
    ID_VIEW_EYE_CATCHER = 32909 - RESOURCE_OFFSET,
    ID_NEXT_PANE = 57680  - RESOURCE_OFFSET,  // accelerator only, no handler
    ID_PREV_PANE = 57681  - RESOURCE_OFFSET,  // accelerator only, no handler
    // Not wx's exit id: GTK would add its stock key Ctrl+Q, which the program never had.
    ID_APP_EXIT = 57665 - RESOURCE_OFFSET,
    ID_VIEW_TOOLBAR = 59392 - RESOURCE_OFFSET,
    ID_VIEW_STATUS_BAR = 59393 - RESOURCE_OFFSET,
};

// The view's context-menu commands 35055..35065. Less RESOURCE_OFFSET they would fall into wx's
// own block 4999..5999 (5055..5059 are the recent files), so they have an offset of their own.
constexpr int DEVELOPER_RESOURCE_FIRST = 35055;
constexpr int DEVELOPER_RESOURCE_LAST = 35065;
constexpr int DEVELOPER_ID_OFFSET = 29000;
enum : int {
    ID_DEV_SHOW_SOLUTION = 35055 - DEVELOPER_ID_OFFSET,
    ID_DEV_YEAR_FILE = 35056 - DEVELOPER_ID_OFFSET,
    ID_DEV_HINT = 35057 - DEVELOPER_ID_OFFSET,
    ID_DEV_AUTOHINT = 35058 - DEVELOPER_ID_OFFSET,
    ID_VIEW_HIDE = 35060 - DEVELOPER_ID_OFFSET,
    ID_DEV_FIRST = DEVELOPER_RESOURCE_FIRST - DEVELOPER_ID_OFFSET,
    ID_DEV_LAST = DEVELOPER_RESOURCE_LAST - DEVELOPER_ID_OFFSET,
};
static_assert(static_cast<int>(ID_DEV_FIRST) > static_cast<int>(wxID_HIGHEST), "the developer commands must stay out of wx's ids");

// The recent-file list holds this many files.
constexpr int RECENT_FILES = 4;
