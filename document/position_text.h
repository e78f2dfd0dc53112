// Positions as text: besides the plain puzzle text Import has always read, the forms players
// exchange a position in, with its figures and pencil candidates:
//
//   candidate grid   81 groups of the digits 1..9 separated by anything else (frames of '|', '+',
//                    '-', '.', ':', '*', '\'', spaces, line ends), at least one group of two or
//                    more digits: one digit is a figure, several are the cell's candidates
//   729 line         nine characters a cell, the digit where the candidate is on, '.' or '0'
//                    where it is off
//   rows of cells    nine rows of nine cells with '#' comment lines (.sdk) or '|' and '---'
//                    frames (.ss); one puzzle a line (.sdm, the first one counts)
//
// A line of 81 cells directly above a grid or a 729 line gives the givens; the grid's other
// figures are then the player's. Without it every figure is a given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CBoard;

// How a text was read.
enum class ETextForm { None, Cells, CandidateGrid, CandidateLine, Rows };

// A position read from text, ready to become a game.
struct CPositionText {
    ETextForm eForm = ETextForm::None;
    int aGivens[81] = {};   // 1..9, 0 where the cell has no given
    int aFigures[81] = {};  // the player's figures, 0 on givens and empty cells
    // The candidate flags of the board: off only where the text leaves out a digit that the
    // figures around the cell still allow. All on for a text without candidates.
    bool abEnabled[81][10];
    CPositionText();
};

enum class EReadResult {
    Read,     // out holds the position
    Refused,  // a position, but not one to play: strWhy says why
    Unknown,  // no form this reader knows
};

// The whole text of a paste, an Import or a file. The candidate forms come first; then the text
// is reduced by Import's rule (every cell character anywhere, 81 of them); only when that fails
// are the rows of a file looked for among other lines (the first puzzle of several). Givens that
// clash or have no solution are refused in every form except Import's plain reduction, which
// takes any 81 cells as it always has.
EReadResult ReadPositionText(std::string_view strText, CPositionText& out, std::string& strWhy);

// One position after another in a list of lines (no line ends), as the command line reads its
// files: a line of 81 cells, a 729 line, or a grid over several lines. nLine is where the next
// position may start, and is moved past what was read. Blank lines and lines starting with '#'
// are skipped. Returns Unknown with strWhy ("expected 81 cells, found N") when the lines from
// nLine hold no position; nLine is then past the lines that were looked at. Unknown with an
// empty strWhy: no line is left.
EReadResult ReadNextPosition(const std::vector<std::string_view>& lines, size_t& nLine,
                             CPositionText& out, std::string& strWhy);

// The most lines one grid may span, frames and blank lines included: a reader never looks
// further ahead than this.
constexpr size_t GRID_MAX_LINES = 64;

// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string_view> SplitLines(std::string_view strText);

// The position on a board as the document loads one: givens, the player's figures, the flags.
void PositionToBoard(const CPositionText& position, CBoard& board);

// Copy Position's text: the givens as one line of 81 characters ('.' for empty), then the board
// as a candidate grid of nine rows, each cell's group padded to the widest of its column, '|'
// between boxes and a line of '-' and '+' between bands. Every line ends in "\n".
std::string FormatPositionText(const CBoard& board);
