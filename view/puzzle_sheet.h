// The puzzles of a printed sheet: made by the New Game generator and rating on boards of their
// own, or read from a text file one per line; the game on the board is never touched.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct CSheetPuzzle {
    int aGivens[81] = {};    // 1..9 givens, 0 empty
    int aSolution[81] = {};  // the one solution
    int nRating = 0;         // 1..6, 7 for "6+"
};

// Puzzles to a page, and how many a sheet may have.
inline constexpr int SHEET_LAYOUTS[] = {1, 2, 4, 6};
constexpr int SHEET_MAX_PUZZLES = 120;

bool IsSheetLayout(int nPerPage);

// nCount new puzzles (1..SHEET_MAX_PUZZLES) rated nRating (1..7) if the generator finds one in
// 1500 tries, else the most demanding one rated below it, as New Game keeps; optionally
// symmetric. fnProgress, when given, hears after each puzzle how many are done; false from it
// stops the making (the puzzles so far are returned).
std::vector<CSheetPuzzle> MakeSheetPuzzles(int nCount, int nRating, bool bSymmetric,
                                           const std::function<bool(int)>& fnProgress = {});

// The puzzles of a text: one per line of 81 cells ('1'..'9' givens; '.', '0', 'x', 'X', '?'
// empty; other characters ignored), blank lines and lines starting with '#' skipped. Each must
// have exactly one solution. False with strError naming the line when one does not.
bool ReadSheetPuzzles(const std::string& strText, std::vector<CSheetPuzzle>& aPuzzles,
                      std::string& strError);

// "rating 3", "rating 6+".
std::string SheetRatingText(int nRating);

// Pages for the puzzles at nPerPage, then as many for their solutions.
int SheetPageCount(int nPuzzles, int nPerPage);
