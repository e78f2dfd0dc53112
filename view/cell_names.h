// What a screen reader says for a square of the board and for the board itself, from what the
// view holds: plain text, no windows.
#pragma once

#include <string>
#include <vector>

// What the view shows in one square.
struct CCellFacts {
    int nRow = 0;  // 0..8
    int nCol = 0;
    int nFigure = 0;  // 0 = empty
    bool bGiven = false;
    bool bHidden = false;           // paused: the square shows an empty tile
    bool bCandidatesShown = false;  // an empty square shows its candidates
    bool abCandidates[10] = {};     // the candidates it shows (possible, not switched off)
    bool bPressed = false;
    bool bConflict = false;  // the figure repeats in a unit, "Show conflicts" on
    bool bWrong = false;     // Check found the figure differs from the solution
    bool bHintMark = false;  // the cell of a fault a hint names
    // What the hint's step makes of the square ("pattern 1, removes 4"), empty for nothing.
    std::string strHint;
};

// "Row 1, column 3: 4", "Row 1, column 1: 5, given",
// "Row 2, column 2: empty, candidates 2 4 7, pressed", "Row 3, column 4: hidden",
// "Row 3, column 2: empty, candidates 1 8, hint: pattern 1". Every state a square can add is one
// more line here.
std::string CellAccessibleName(const CCellFacts& facts);

// A whole row, column or box in one line, its squares in reading order: "Row 3: 5, empty, 7",
// "Box 2: hidden, ..." while paused.
std::string UnitAccessibleText(const std::string& strUnit, const std::vector<CCellFacts>& aFacts);

// The property lines beside the board as one description: the trimmed lines without the
// heading, joined ("30 visible cells; 1 unique solution; Rating: 3").
std::string BoardAccessibleDescription(const std::vector<std::string>& astrLines);
