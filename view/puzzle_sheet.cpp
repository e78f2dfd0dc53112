#include "view/puzzle_sheet.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "document/puzzle_line.h"
#include "engine/board.h"

namespace {

// Tries per puzzle before the best one below the rating asked for is taken.
constexpr int MAX_TRIES = 1500;

// The givens' one solution, or false.
bool SolveUnique(const int* aGivens, int* aSolution) {
    CBoard board;
    for (int i = 0; i < 81; ++i) {
        board.m_aSolution[i] = aGivens[i];
        board.m_abGiven[i] = aGivens[i] != 0;
    }
    if (board.CountGivenSolutions(2) != 1) return false;
    if (board.Solve() != 1) return false;
    std::memcpy(aSolution, board.m_aSolution, sizeof(int) * 81);
    return true;
}

int RatingOf(const int* aGivens, int* pScore) {
    CBoard board;
    for (int i = 0; i < 81; ++i) {
        board.m_aSolution[i] = aGivens[i];
        board.m_aCells[i] = aGivens[i];
        board.m_abGiven[i] = aGivens[i] != 0;
    }
    return board.Rate(pScore);
}

}  // namespace

bool IsSheetLayout(int nPerPage) {
    return std::find(std::begin(SHEET_LAYOUTS), std::end(SHEET_LAYOUTS), nPerPage) !=
           std::end(SHEET_LAYOUTS);
}

std::vector<CSheetPuzzle> MakeSheetPuzzles(int nCount, int nRating, bool bSymmetric,
                                           const std::function<bool(int)>& fnProgress) {
    std::vector<CSheetPuzzle> aPuzzles;
    nCount = std::clamp(nCount, 0, SHEET_MAX_PUZZLES);
    nRating = std::clamp(nRating, 1, 7);
    while (static_cast<int>(aPuzzles.size()) < nCount) {
        CSheetPuzzle best;
        bool bHaveBest = false;
        int nBestScore = -1;
        for (int nTry = 0; nTry < MAX_TRIES; ++nTry) {
            CBoard board;
            if (!board.Generate(bSymmetric)) continue;
            int nScore = 0;
            const int nFound = board.Rate(&nScore);
            // Below the rating asked for, the most demanding; above it only while nothing else
            // has turned up.
            const bool bBetter =
                !bHaveBest ||
                (nFound <= nRating && (best.nRating > nRating || nFound > best.nRating ||
                                       (nFound == best.nRating && nScore > nBestScore))) ||
                (nFound > nRating && best.nRating > nRating && nFound < best.nRating);
            if (bBetter) {
                for (int i = 0; i < 81; ++i) {
                    best.aGivens[i] = board.m_abGiven[i] ? board.m_aSolution[i] : 0;
                    best.aSolution[i] = board.m_aSolution[i];
                }
                best.nRating = nFound;
                nBestScore = nScore;
                bHaveBest = true;
            }
            if (nFound == nRating) break;
        }
        if (!bHaveBest) continue;
        aPuzzles.push_back(best);
        if (fnProgress && !fnProgress(static_cast<int>(aPuzzles.size()))) break;
    }
    return aPuzzles;
}

bool ReadSheetPuzzles(const std::string& strText, std::vector<CSheetPuzzle>& aPuzzles,
                      std::string& strError) {
    aPuzzles.clear();
    std::istringstream in(strText);
    std::string strLine;
    int nLine = 0;
    while (std::getline(in, strLine)) {
        ++nLine;
        if (IsSkippedLine(strLine)) continue;
        CSheetPuzzle puzzle;
        const int nFound = ParsePuzzleLine(strLine, puzzle.aGivens);
        if (nFound != 81) {
            strError = "line " + std::to_string(nLine) + ": expected 81 cells, found " +
                       std::to_string(nFound);
            return false;
        }
        if (!SolveUnique(puzzle.aGivens, puzzle.aSolution)) {
            strError = "line " + std::to_string(nLine) + ": the puzzle has no single solution";
            return false;
        }
        int nScore = 0;
        puzzle.nRating = RatingOf(puzzle.aGivens, &nScore);
        aPuzzles.push_back(puzzle);
        if (static_cast<int>(aPuzzles.size()) > SHEET_MAX_PUZZLES) {
            strError = "more than " + std::to_string(SHEET_MAX_PUZZLES) + " puzzles";
            return false;
        }
    }
    if (aPuzzles.empty()) {
        strError = "no puzzle in the text";
        return false;
    }
    return true;
}

std::string SheetRatingText(int nRating) {
    return nRating >= 7 ? std::string("rating 6+") : "rating " + std::to_string(nRating);
}

int SheetPageCount(int nPuzzles, int nPerPage) {
    if (nPuzzles <= 0 || nPerPage <= 0) return 0;
    return 2 * ((nPuzzles + nPerPage - 1) / nPerPage);
}
