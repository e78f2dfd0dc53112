// The board's two fonts, one of each for the whole program: the board font follows the cell
// size and is made again only when its size changes; the label font never changes.
#pragma once

#include <wx/dc.h>
#include <wx/font.h>

// Face "OCR A Extended" (or the nearest the system has), height trunc(0.9 size), average width
// trunc(0.5 size). Selects it into dc and returns the font that was selected before.
wxFont SelectBoardFont(wxDC& dc, int nSize);
// The same face at height 16 and width 8.
wxFont SelectLabelFont(wxDC& dc);
