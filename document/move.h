// One history entry and the numbers the document tells its views.
#pragma once

enum : int { MOVE_DIGIT = 0, MOVE_DISABLE = 1, MOVE_ENABLE = 2 };

// Update hints sent to the views.
enum : int {
    HINT_ERASE_ALL = 1,
    HINT_NEW_GAME = 2,
    HINT_PUZZLE_LOADED = 3,
    HINT_CELLS_CHANGED = 4,
    HINT_PROGRESS = 5,
    HINT_CANDIDATES_CHANGED = 6,
    // Play mode: a figure has just completed the board correctly (the solved sound plays).
    HINT_SOLVED = 7,
};

// Always the move that reverses a change: carrying it out yields the move that reverses it again.
struct CMove {
    int m_nRow;    // 0..8, -1 in a slot never used
    int m_nCol;    // 0..8, -1 in a slot never used
    int m_nValue;  // digit 0..9 to write, or the candidate 1..9
    int m_nKind;   // MOVE_DIGIT, MOVE_DISABLE or MOVE_ENABLE
    bool operator==(const CMove&) const = default;
};
