// The board record on which the whole puzzle engine works, and its operations.
//
// A cell is numbered row * 9 + col (rows and columns 0..8); its box has its top-left corner at
// (row - row % 3, col - col % 3). A digit array holds 81 ints, 1..9, 0 for an empty cell.
// The record is a plain value: it is copied whole, and it keeps nothing derived from its arrays
// between operations, because the loader, import and the view write those arrays directly.
#pragma once

#include <string>

#include "engine/cell_pos.h"
#include "engine/digit_set.h"
#include "engine/order_cells.h"
#include "engine/symmetry.h"

// Modes of the solving steps.
enum : int { STEP_TEST = 0, STEP_SHOW = 1, STEP_APPLY = 2 };

// Ratings: 1..6 by the hardest step needed, 7 ("6+") when the steps do not finish.
constexpr int RATING_UNFINISHED = 7;

// The step GiveHint would take next and where it was found.
struct CHintStep {
    int nStep;    // 1..12, numbered as ApplyEasiestStep numbers them
    bool bPlace;  // nDigit is written into nCell; otherwise candidate nDigit of nCell goes off
    int nCell;    // row * 9 + col
    int nDigit;
    // The unit the step reasons about: 0..8 rows, 9..17 columns, 18..26 boxes (row-major);
    // -1 for a naked single, which needs none.
    int nUnit;
    std::string strText;  // what GiveHint(STEP_SHOW) would say about it
};

// Work record of BuildOrder, one per cell.
struct CCellWeight {
    float m_fWeight;  // 32-bit on purpose: ties are exact equality of the stored floats
    bool m_bDone;
};

class CBoard {
public:
    // Solving order of the last BuildOrder; entries past the count stale. Read like an array of
    // CCellPos; ranked on first read (engine/order_cells.h).
    COrderCells m_aOrder;
    int m_nOrderCount;        // valid entries in m_aOrder
    int m_aSolution[81];      // the givens in configure mode, else the full solution
    int m_aCells[81];         // what the player sees: givens and the player's own figures
    bool m_abGiven[81];       // the cell is a given
    int m_aAux[81];           // per-cell value that is only cleared, saved and loaded
    bool m_abEnabled[81][10]; // candidate d of the cell still allowed; index 0 unused

    CBoard();

    // --- Board record and candidates ---
    void Clear();
    void ResetToGivens();
    static void TallyRow(const int* aGrid, int nRow, int anTally[10]);
    static void TallyCol(const int* aGrid, int nCol, int anTally[10]);
    static void TallyBox(const int* aGrid, int nRow, int nCol, int anTally[10]);
    static int CountMissing(const int anTally[10]);
    // Candidates of one cell of aGrid. With pOut null: the number of digits free in the cell's
    // row, column and box, flags ignored. Otherwise the free digits whose flag is set (all of
    // them with bAll), ascending, written to pOut; returns how many.
    int GetCandidates(const int* aGrid, int nRow, int nCol, bool bAll, int* pOut) const;
    int GetSingleCandidate(int nRow, int nCol) const;

    // --- Solution search and counting ---
    void BuildOrder(const int* aGrid);
    CCellPos PickNextCell(CCellWeight aWeights[81]);
    void LowerPeerWeights(CCellWeight aWeights[81], int nRow, int nCol);
    bool FillRandom(int nDepth);
    int CountFrom(int* aGrid, int nDepth, int nCap, bool bCountAll);
    int CountGivenSolutions(int nCap);
    int Solve();

    // --- Solving steps and hints ---
    int CollectCells(CCellCandidates aOut[9], int nTop, int nLeft, int nHeight, int nWidth) const;
    bool FindNakedSingle(int nMode);
    int FindHiddenSingle(int nTop, int nLeft, int nHeight, int nWidth, int nMode);
    bool FindHiddenSingleInBox(int nMode);
    bool FindHiddenSingleInLine(int nMode);
    bool FindLineBox(bool bRows, int nMode);
    bool FindBoxLine(int nTop, int nLeft, int nSize, int nMode);
    bool FindBoxLineAll(int nMode);
    bool FindCoveredSubset(const CCellCandidates* aList, int nCount, CDigitSet acc, int* anChosen,
                           int nDepth, int nN, int nMode);
    bool FindSubsetInRect(int nN, int nTop, int nLeft, int nHeight, int nWidth, int nMode);
    bool FindSubsetInBoxes(int nN, int nMode);
    bool FindSubsetInLines(int nN, int nMode);
    // Step nStep (1..12) in the given mode; the numbering of ApplyEasiestStep.
    bool RunStep(int nStep, int nMode);
    int ApplyEasiestStep();
    bool GiveHint(int nMode);
    // The step GiveHint would describe and carry out, without doing either; false when no step
    // applies.
    bool FindHint(CHintStep& step) const;

    // --- Difficulty rating ---
    int Rate(int* pScore) const;

    // --- Puzzle generator and pattern key ---
    bool Generate(bool bSymmetric);  // point symmetry, or none
    // Givens closed under every map of the kind: cells go and come back in whole orbits.
    bool Generate(engine::ESymmetry eKind);
    std::string GetPatternKey() const;
};
