// Edit, "Copy Puzzle" and "Paste Puzzle": the givens as one line of text on the clipboard, and a
// puzzle on the clipboard imported as the Import dialog imports typed text.
#pragma once

#include <string>

class CBoard;
class CDocManagerSuDoKu;
class wxFrame;

// The 81 givens row by row, '.' for a cell without one.
std::string GivensLine(const CBoard& board);

void BindPuzzleClipboard(wxFrame* pFrame, CDocManagerSuDoKu* pManager);
