// The commands of a cell window's own context menu under their resource numbers, and the wx ids
// they travel as: wx takes menu ids only below 32767 and keeps 4999..5999 for itself, so a
// command's wx id is its number less CELL_COMMAND_OFFSET (2800..2899), as with the program's
// other commands.
#pragma once

constexpr int CELL_COMMAND_OFFSET = 30000;

enum : int {
    CMD_CELL_FIRST = 32800,    // the range the cell window handles
    CMD_CELL_ENABLE = 32800,   // "enable %d"
    CMD_CELL_DISABLE = 32801,  // "disable %d"
    CMD_CELL_ERASE = 32802,    // "Erase digit"; 32802 + d puts figure d
    CMD_CELL_DIGIT_1 = 32803,
    CMD_CELL_DIGIT_9 = 32811,
    CMD_CELL_COLOR_0 = 32820,  // "none"; 32820 + i is g_aNamedColors[i]
    CMD_CELL_REMOVE = 32830,   // "Remove..."
    CMD_CELL_NOTHING = 32831,  // "(do nothing)"
    CMD_CELL_LAST = 32899,
};

constexpr int CellWxId(int nCommand) {
    return nCommand - CELL_COMMAND_OFFSET;
}
constexpr int CellCommandOf(int nWxId) {
    return nWxId + CELL_COMMAND_OFFSET;
}

static_assert(CellWxId(CMD_CELL_FIRST) > 5999 || CellWxId(CMD_CELL_LAST) < 4999,
              "the cell commands must stay clear of wx's own ids");
static_assert(CellWxId(CMD_CELL_LAST) < 32767, "wx menu ids are below 32767");
