// Commands the program gained beyond its original resources. Their ids lie above the developer
// commands and outside both the numbers mapped from the resources and wx's own block 4999..5999.
#pragma once

#include "view/commands/command_ids.h"

enum : int {
    ID_VIEW_CONFLICTS = 6201,
    ID_VIEW_CLOCK = 6202,
    ID_FILE_PRINT_PUZZLES = 6203,
    ID_GAME_HINT = 6204,
    ID_GAME_CHECK = 6205,
    ID_GAME_PAUSE = 6206,
    ID_EDIT_COPY_PUZZLE = 6207,
    ID_EDIT_PASTE_PUZZLE = 6208,
    ID_GAME_EXPLAIN = 6209,
    ID_EDIT_COPY_POSITION = 6210,
    ID_GAME_PRACTISE = 6211,
    // Keys without a menu item: the cursor's row, column and box spoken in one go.
    ID_SPEAK_ROW = 6221,
    ID_SPEAK_COLUMN = 6222,
    ID_SPEAK_BOX = 6223,
};
static_assert(static_cast<int>(ID_VIEW_CONFLICTS) > static_cast<int>(ID_DEV_LAST),
              "the added commands must stay clear of the developer commands");
static_assert(static_cast<int>(ID_VIEW_CONFLICTS) > static_cast<int>(wxID_HIGHEST),
              "the added commands must stay clear of wx's ids");
