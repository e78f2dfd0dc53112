// The file dialogs' choices of file types: games, and other programs' puzzle files, which Open
// and Import read as text.
#pragma once

// The choices of a file dialog for other programs' files that Open and Import read as text.
constexpr const char* POSITION_FILE_TYPES =
    "Other programs' puzzles (*.sdk;*.sdm;*.ss)|*.sdk;*.sdm;*.ss";
// Open's choices: games and other programs' puzzles together, each alone, everything.
constexpr const char* OPEN_FILE_TYPES =
    "Sudoku files (*.sud;*.sdk;*.sdm;*.ss)|*.sud;*.sdk;*.sdm;*.ss|"
    "Sudoku Files (*.sud)|*.sud|"
    "Other programs' puzzles (*.sdk;*.sdm;*.ss)|*.sdk;*.sdm;*.ss|"
    "All files|*";
