// Edit, "Copy Position", "Copy Puzzle" and "Paste Puzzle": the board with its candidates as a grid
// of text, or the givens as one line, on the clipboard; and a puzzle or position on the clipboard
// imported as the Import dialog imports typed text.
#pragma once

#include <string>

class CBoard;
class CDocManagerSuDoKu;
class wxFrame;

// The 81 givens row by row, '.' for a cell without one.
std::string GivensLine(const CBoard& board);

void BindPuzzleClipboard(wxFrame* pFrame, CDocManagerSuDoKu* pManager);
