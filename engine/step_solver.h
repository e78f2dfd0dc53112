// The twelve solving steps on candidate masks that are kept up to date as digits are written
// and candidates disabled. A step only finds; the caller decides whether to describe the find,
// carry it out on the board, or carry it out here with Apply. Every step reports exactly the
// find of the plain scan over GetCandidates, in the same scan order.
//
// A solver lives for one operation (a hint, one step, one rating run) and is loaded from the
// board's arrays when that operation starts.
#pragma once

#include <cstdint>

#include "engine/candidate_masks.h"

namespace engine {

enum EFindKind : int {
    FIND_NAKED_SINGLE,
    FIND_HIDDEN_SINGLE,  // a hidden single of a caller's region: no message of its own
    FIND_HIDDEN_IN_BOX,
    FIND_HIDDEN_IN_ROW,
    FIND_HIDDEN_IN_COL,
    FIND_LINE_BOX_ROW,
    FIND_LINE_BOX_COL,
    FIND_BOX_LINE_ROW,
    FIND_BOX_LINE_COL,
    FIND_SUBSET,
};

// What a step found: a digit to write (bPlace) or a candidate to disable, where it was found,
// and the numbers its message names.
struct CStepFind {
    EFindKind nKind;
    bool bPlace;
    int nCell;
    int nDigit;
    // The unit the step reasons about (0..8 rows, 9..17 columns, 18..26 boxes): a hidden single's
    // region, a line-box's line, a box-line's box, a subset's region; -1 for a naked single and
    // for a region that is no unit.
    int nUnit;
    int nLine;    // line-box: the line's index
    int nBoxRow;  // box-line: the box's row and column, counted from 0
    int nBoxCol;
    int nSubsetSize;
    DigitMask nSubsetDigits;
};

class CStepSolver {
public:
    void Load(const int* aCells, const bool abEnabled[81][10]);

    int Cell(int nCell) const { return m_anCells[nCell]; }
    DigitMask Candidates(int nCell) const { return m_anCand[nCell]; }
    const CStepFind& Found() const { return m_find; }
    // Carries out the last find on the solver's own masks.
    void Apply();

    bool NakedSingle();
    // Hidden single among the given cells (row-major); the digit, 0 when none.
    int HiddenSingle(const uint8_t* anCells, int nCount);
    bool HiddenSingleInBox();
    bool HiddenSingleInLine();
    bool LineBox(bool bRows);
    bool BoxLine(int nTop, int nLeft, int nSize);
    bool BoxLineAll();
    bool SubsetInRegion(int nN, const uint8_t* anCells, int nCount);
    bool SubsetInBoxes(int nN);
    bool SubsetInLines(int nN);
    // Step nStep, 1..12, numbered as ApplyEasiestStep numbers them.
    bool RunStep(int nStep);

private:
    // Regions whose candidates have not changed since a step last searched them in vain are
    // skipped: the step would find nothing there again. Every unit carries the time of its last
    // change, every (step, region) the time of its last empty search.
    bool Unchanged(int nStep, int nRegion, const int* anUnits, int nUnits) const;
    void MarkSearched(int nStep, int nRegion) { m_anSearched[nStep][nRegion] = m_nClock; }
    void Touch(int nCell);
    bool SearchSubset(const DigitMask* anMasks, const uint8_t* anCells, int nCount, DigitMask nAcc,
                      int* anChosen, int nDepth, int nN);

    int8_t m_anCells[81];
    DigitMask m_anEnabled[81];
    DigitMask m_anCand[81];  // 0 for a filled cell
    CUnitMasks m_units;
    uint32_t m_nClock;
    uint32_t m_anUnitChanged[27];
    uint32_t m_anSearched[13][27];
    CStepFind m_find;
};

}  // namespace engine
