/*
 * Finds and plays single deductions on a 9 by 9 digit grid, working on a mask of candidate digits
 * per cell. Load sets up the masks, RunStep tries one numbered technique, and a successful search
 * leaves its move in m_find, which Apply then carries out. Change stamps per unit and search
 * stamps per step and region let a search pass over regions where nothing has happened since it
 * last failed. Every change to the candidates after Load must therefore be followed by Touch on
 * its cell.
 */
#include "engine/step_solver.h"

namespace engine {
namespace {

// Units share one numbering: rows 0 to 8, columns 9 to 17, boxes 18 to 26.
constexpr int UnitOfRow(int r) {
    return r;
}
constexpr int UnitOfCol(int c) {
    return 9 + c;
}
constexpr int UnitOfBox(int b) {
    return 18 + b;
}

}  // namespace

// m_units must be loaded before the loop asks it for free digits. Filled cells get an empty mask,
// which is how the searches pass over them.
void CStepSolver::Load(const int* aCells, const bool abEnabled[81][10]) {
    m_units.Load(aCells);
    for (int i = 0; i < 81; ++i) {
        m_anCells[i] = static_cast<int8_t>(aCells[i]);
        m_anEnabled[i] = EnabledMask(abEnabled[i]);
        m_anCand[i] = aCells[i] != 0 ? 0 : static_cast<DigitMask>(m_units.Free(i) & m_anEnabled[i]);
    }
    // Units are stamped 1 and searches 0, so every region counts as changed at first.
    m_nClock = 1;
    for (uint32_t& n : m_anUnitChanged) n = 1;
    for (auto& anStep : m_anSearched)
        for (uint32_t& n : anStep) n = 0;
    m_find = {};
}

void CStepSolver::Touch(int nCell) {
    m_anUnitChanged[UnitOfRow(RowOf(nCell))] = m_nClock;
    m_anUnitChanged[UnitOfCol(ColOf(nCell))] = m_nClock;
    m_anUnitChanged[UnitOfBox(BoxOf(nCell))] = m_nClock;
}

// The clock moves before anything is touched, so the new stamps are later than those of any
// earlier search. m_find must hold a move: bPlace fills the cell, otherwise one candidate is
// struck out.
void CStepSolver::Apply() {
    ++m_nClock;
    int nCell = m_find.nCell;
    DigitMask nBit = BitOf(m_find.nDigit);
    if (!m_find.bPlace) {
        // Struck from the enabled digits as well as from the candidates, so both masks agree that
        // the digit is gone.
        m_anEnabled[nCell] &= static_cast<DigitMask>(~nBit);
        m_anCand[nCell] &= static_cast<DigitMask>(~nBit);
        Touch(nCell);
        return;
    }
    m_anCells[nCell] = static_cast<int8_t>(m_find.nDigit);
    m_units.Add(nCell, m_find.nDigit);
    m_anCand[nCell] = 0;
    Touch(nCell);
    for (uint8_t nPeer : GEOMETRY.anPeers[nCell]) {
        // Only peers that lose the digit are touched; stamping the others would cause needless
        // searches.
        if (!(m_anCand[nPeer] & nBit)) continue;
        m_anCand[nPeer] &= static_cast<DigitMask>(~nBit);
        Touch(nPeer);
    }
}

// The find of a region may depend on several units, and one later change in any of them is enough
// to search again.
bool CStepSolver::Unchanged(int nStep, int nRegion, const int* anUnits, int nUnits) const {
    uint32_t nSearched = m_anSearched[nStep][nRegion];
    for (int k = 0; k < nUnits; ++k)
        if (m_anUnitChanged[anUnits[k]] > nSearched) return false;
    return true;
}

bool CStepSolver::NakedSingle() {
    for (int i = 0; i < 81; ++i) {
        DigitMask m = m_anCand[i];
        // m & (m - 1) clears the lowest set bit, so the result is zero exactly when one candidate
        // is left.
        if (m == 0 || (m & (m - 1)) != 0) continue;
        m_find = {};
        m_find.nKind = FIND_NAKED_SINGLE;
        m_find.bPlace = true;
        m_find.nCell = i;
        m_find.nDigit = LowestDigit(m);
        m_find.nUnit = -1;
        return true;
    }
    return false;
}

// Returns the digit, or 0 when none has a single place. For cells with candidates 1 2, 2 3 and 2,
// nOnce ends as 1 2 3 and nTwice as 2, which leaves 1 and 3, and 3 is taken.
int CStepSolver::HiddenSingle(const uint8_t* anCells, int nCount) {
    DigitMask nOnce = 0, nTwice = 0;
    for (int k = 0; k < nCount; ++k) {
        DigitMask m = m_anCand[anCells[k]];
        nTwice |= nOnce & m;
        nOnce |= m;
    }
    DigitMask nSingle = static_cast<DigitMask>(nOnce & ~nTwice);
    if (nSingle == 0) return 0;
    int d = HighestDigit(nSingle);  // the largest digit with one place wins
    for (int k = 0; k < nCount; ++k) {
        if (!(m_anCand[anCells[k]] & BitOf(d))) continue;
        m_find = {};
        m_find.nKind = FIND_HIDDEN_SINGLE;
        m_find.bPlace = true;
        m_find.nCell = anCells[k];
        m_find.nDigit = d;
        m_find.nUnit = -1;  // the caller names its region
        break;
    }
    return d;
}

// A region is marked only after a failed search. After a find it stays unmarked, because it may
// hold more.
bool CStepSolver::HiddenSingleInBox() {
    for (int b = 0; b < 9; ++b) {
        int nUnit = UnitOfBox(b);
        if (Unchanged(2, b, &nUnit, 1)) continue;
        if (HiddenSingle(GEOMETRY.anUnitCells[nUnit], 9) != 0) {
            m_find.nKind = FIND_HIDDEN_IN_BOX;
            m_find.nUnit = nUnit;
            return true;
        }
        MarkSearched(2, b);
    }
    return false;
}

// nUnit serves both as the unit and as the region index, and rows come before columns.
bool CStepSolver::HiddenSingleInLine() {
    for (int nUnit = 0; nUnit < 18; ++nUnit) {
        if (Unchanged(3, nUnit, &nUnit, 1)) continue;
        if (HiddenSingle(GEOMETRY.anUnitCells[nUnit], 9) != 0) {
            m_find.nKind = nUnit < 9 ? FIND_HIDDEN_IN_ROW : FIND_HIDDEN_IN_COL;
            m_find.nUnit = nUnit;
            return true;
        }
        MarkSearched(3, nUnit);
    }
    return false;
}

// Looks for a digit whose places in a line all lie in one box, and strikes it from the rest of
// that box. The result depends on the line and its three boxes, so those four units are checked.
// Row 4 crosses boxes 3, 4 and 5; column 4 crosses 1, 4 and 7.
bool CStepSolver::LineBox(bool bRows) {
    int nStep = bRows ? 4 : 5;
    for (int i = 0; i < 9; ++i) {
        int anUnits[4];
        anUnits[0] = bRows ? UnitOfRow(i) : UnitOfCol(i);
        for (int b = 0; b < 3; ++b)
            anUnits[1 + b] = UnitOfBox(bRows ? (i / 3) * 3 + b : b * 3 + i / 3);
        if (Unchanged(nStep, i, anUnits, 4)) continue;
        const uint8_t* anLine = GEOMETRY.anUnitCells[anUnits[0]];
        DigitMask anSeg[3] = {};
        for (int k = 0; k < 9; ++k) anSeg[k / 3] |= m_anCand[anLine[k]];
        DigitMask nHits = 0;
        DigitMask anHits[3];
        for (int b = 0; b < 3; ++b) {
            // Digits of this third of the line that neither other third has. They count as hits
            // only if the box also has them off the line, so a find always removes something.
            DigitMask nConfined =
                static_cast<DigitMask>(anSeg[b] & ~(anSeg[(b + 1) % 3] | anSeg[(b + 2) % 3]));
            DigitMask nOutside = 0;
            for (uint8_t nCell : GEOMETRY.anUnitCells[anUnits[1 + b]])
                if ((bRows ? RowOf(nCell) : ColOf(nCell)) != i) nOutside |= m_anCand[nCell];
            anHits[b] = nConfined & nOutside;
            nHits |= anHits[b];
        }
        if (nHits == 0) {
            MarkSearched(nStep, i);
            continue;
        }
        int d = LowestDigit(nHits);
        // A digit can be confined to only one third, so exactly one of the three masks holds it.
        int b = (anHits[0] & BitOf(d)) ? 0 : (anHits[1] & BitOf(d)) ? 1 : 2;
        for (uint8_t nCell : GEOMETRY.anUnitCells[anUnits[1 + b]]) {
            if ((bRows ? RowOf(nCell) : ColOf(nCell)) == i || !(m_anCand[nCell] & BitOf(d)))
                continue;
            m_find = {};
            m_find.nKind = bRows ? FIND_LINE_BOX_ROW : FIND_LINE_BOX_COL;
            m_find.nCell = nCell;
            m_find.nDigit = d;
            m_find.nLine = i;
            m_find.nUnit = anUnits[0];
            return true;
        }
    }
    return false;
}

// The reverse of LineBox: a digit whose places in the square all lie in one row or column is
// struck from that line outside the square. A square that does not fit in the grid yields no find.
bool CStepSolver::BoxLine(int nTop, int nLeft, int nSize) {
    if (nSize <= 0 || nTop < 0 || nLeft < 0 || nTop + nSize > 9 || nLeft + nSize > 9) return false;
    DigitMask anRows[9] = {}, anCols[9] = {};
    for (int r = 0; r < nSize; ++r) {
        for (int c = 0; c < nSize; ++c) {
            DigitMask m = m_anCand[(nTop + r) * 9 + nLeft + c];
            anRows[r] |= m;
            anCols[c] |= m;
        }
    }
    // Digits that sit in exactly one row (column) of the box.
    DigitMask nAny = 0, nRowOnce = 0, nRowTwice = 0, nColOnce = 0, nColTwice = 0;
    for (int k = 0; k < nSize; ++k) {
        nRowTwice |= nRowOnce & anRows[k];
        nRowOnce |= anRows[k];
        nColTwice |= nColOnce & anCols[k];
        nColOnce |= anCols[k];
    }
    nAny = nRowOnce;
    for (DigitMask nLeftOver = nAny; nLeftOver != 0; nLeftOver &= nLeftOver - 1) {
        int d = LowestDigit(nLeftOver);
        DigitMask nBit = BitOf(d);
        // Every digit looked at occurs in the square, so not being in two rows means being in
        // exactly one. If it has a single cell, both tests hold and the row is used.
        bool bRow = !(nRowTwice & nBit);
        bool bCol = !(nColTwice & nBit);
        if (!bRow && !bCol) continue;
        for (int k = 0; k < nSize; ++k) {
            // Just one k passes for this digit, hence the break after its line has been scanned.
            if (!((bRow ? anRows[k] : anCols[k]) & nBit)) continue;
            for (int j = 0; j < 9; ++j) {
                bool bInside =
                    bRow ? j >= nLeft && j < nLeft + nSize : j >= nTop && j < nTop + nSize;
                int nCell = bRow ? (nTop + k) * 9 + j : j * 9 + nLeft + k;
                if (bInside || !(m_anCand[nCell] & nBit)) continue;
                m_find = {};
                m_find.nKind = bRow ? FIND_BOX_LINE_ROW : FIND_BOX_LINE_COL;
                m_find.nCell = nCell;
                m_find.nDigit = d;
                m_find.nBoxRow = nTop / nSize;
                m_find.nBoxCol = nLeft / nSize;
                // nTop is already three times the box row, so nTop 3 and nLeft 6 give box 3 + 2 =
                // 5. Other squares have no unit number.
                m_find.nUnit = nSize == 3 && nTop % 3 == 0 && nLeft % 3 == 0
                                   ? UnitOfBox(nTop + nLeft / 3)
                                   : -1;
                return true;
            }
            break;
        }
    }
    return false;
}

bool CStepSolver::BoxLineAll() {
    for (int b = 0; b < 9; ++b) {
        int nTop = (b / 3) * 3, nLeft = (b % 3) * 3;
        // A find needs the box's own candidates and those of the six lines through it, so a change
        // in any of these seven reopens the box.
        int anUnits[7] = {UnitOfBox(b),        UnitOfRow(nTop),  UnitOfRow(nTop + 1),
                          UnitOfRow(nTop + 2), UnitOfCol(nLeft), UnitOfCol(nLeft + 1),
                          UnitOfCol(nLeft + 2)};
        if (Unchanged(6, b, anUnits, 7)) continue;
        if (BoxLine(nTop, nLeft, 3)) return true;
        MarkSearched(6, b);
    }
    return false;
}

// Chooses nN cells that together have at most nN digits; those digits must go into these cells, so
// any other cell of the region can lose them. With cells 1 2, 1 2 and 1 5 and nN = 2, the first
// two are chosen and the third loses 1. One candidate is reported per call.
bool CStepSolver::SearchSubset(const DigitMask* anMasks, const uint8_t* anCells, int nCount,
                               DigitMask nAcc, int* anChosen, int nDepth, int nN) {
    if (nDepth == nN) {
        for (int k = 0; k < nCount; ++k) {
            bool bChosen = false;
            for (int j = 0; j < nN; ++j) bChosen |= anChosen[j] == k;
            DigitMask nShared = anMasks[k] & nAcc;
            if (bChosen || nShared == 0) continue;
            m_find = {};
            m_find.nKind = FIND_SUBSET;
            m_find.nCell = anCells[k];
            m_find.nDigit = LowestDigit(nShared);
            m_find.nSubsetSize = nN;
            m_find.nSubsetDigits = nAcc;
            m_find.nUnit = -1;  // the caller names its region
            return true;
        }
        return false;
    }
    // Indices only rise, so each combination is tried once. The union never shrinks, so a branch
    // with too many digits can be dropped at once.
    for (int i = nDepth == 0 ? 0 : anChosen[nDepth - 1] + 1; i < nCount; ++i) {
        if (CountDigits(anMasks[i]) > nN) continue;
        DigitMask u = nAcc | anMasks[i];
        if (CountDigits(u) > nN) continue;
        anChosen[nDepth] = i;
        if (SearchSubset(anMasks, anCells, nCount, u, anChosen, nDepth + 1, nN)) return true;
    }
    return false;
}

bool CStepSolver::SubsetInRegion(int nN, const uint8_t* anCells, int nCount) {
    // Only the region's empty cells with at least one candidate take part.
    DigitMask anMasks[81];
    uint8_t anList[81];
    int n = 0;
    for (int k = 0; k < nCount; ++k) {
        DigitMask m = m_anCand[anCells[k]];
        // A cell without candidates would fill a place in the subset while adding no digit, and so
        // produce false subsets. anList leads from the packed index back to the cell.
        if (m == 0) continue;
        anMasks[n] = m;
        anList[n++] = anCells[k];
    }
    int anChosen[4] = {};
    // anChosen has room for four indices, which bounds the subset size.
    if (nN < 0 || nN > 4) return false;
    return SearchSubset(anMasks, anList, n, 0, anChosen, 0, nN);
}

// The step number must match RunStep, because it selects the row of search stamps. Sizes 2, 3 and
// 4 keep separate stamps, so a failed pair search does not hide a triple.
bool CStepSolver::SubsetInBoxes(int nN) {
    int nStep = 2 * nN + 3;  // 7, 9, 11
    for (int b = 0; b < 9; ++b) {
        int nUnit = UnitOfBox(b);
        if (Unchanged(nStep, b, &nUnit, 1)) continue;
        if (SubsetInRegion(nN, GEOMETRY.anUnitCells[nUnit], 9)) {
            m_find.nUnit = nUnit;
            return true;
        }
        MarkSearched(nStep, b);
    }
    return false;
}

bool CStepSolver::SubsetInLines(int nN) {
    int nStep = 2 * nN + 4;  // 8, 10, 12
    for (int nUnit = 0; nUnit < 18; ++nUnit) {
        if (Unchanged(nStep, nUnit, &nUnit, 1)) continue;
        if (SubsetInRegion(nN, GEOMETRY.anUnitCells[nUnit], 9)) {
            m_find.nUnit = nUnit;
            return true;
        }
        MarkSearched(nStep, nUnit);
    }
    return false;
}

// The numbers also index the search stamps, so renumbering a case means changing the number its
// search uses. A number outside 1 to 12 finds nothing, and on false m_find still holds whatever it
// held before.
bool CStepSolver::RunStep(int nStep) {
    switch (nStep) {
        case 1:
            return NakedSingle();
        case 2:
            return HiddenSingleInBox();
        case 3:
            return HiddenSingleInLine();
        case 4:
            return LineBox(true);
        case 5:
            return LineBox(false);
        case 6:
            return BoxLineAll();
        case 7:
            return SubsetInBoxes(2);
        case 8:
            return SubsetInLines(2);
        case 9:
            return SubsetInBoxes(3);
        case 10:
            return SubsetInLines(3);
        case 11:
            return SubsetInBoxes(4);
        case 12:
            return SubsetInLines(4);
        default:
            return false;
    }
}

}  // namespace engine
