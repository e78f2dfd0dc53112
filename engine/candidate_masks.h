// Digit sets as 9-bit masks and the fixed geometry of the board, for the fast paths of the
// engine. Bit d-1 stands for digit d, so the lowest set bit is the smallest digit.
//
//   cell = row * 9 + col          box = (row / 3) * 3 + col / 3
//   units 0..8 rows, 9..17 columns, 18..26 boxes; each unit lists its cells in row-major order
//
// Nothing here is kept between operations: every operation derives its masks from the board's
// arrays when it starts, since callers write those arrays directly.
#pragma once

#include <bit>
#include <cstdint>

namespace engine {

using DigitMask = uint16_t;

constexpr DigitMask ALL_DIGITS = 0x1FF;

constexpr DigitMask BitOf(int nDigit) {
    return static_cast<DigitMask>(1u << (nDigit - 1));
}
constexpr int LowestDigit(unsigned nMask) {
    return std::countr_zero(nMask) + 1;
}
constexpr int HighestDigit(unsigned nMask) {
    return 32 - std::countl_zero(nMask);
}
// Digit counts by table: the targets' baseline instruction set has no popcount instruction.
struct CDigitCounts {
    uint8_t an[512];
    constexpr CDigitCounts() : an{} {
        for (int m = 1; m < 512; ++m) an[m] = static_cast<uint8_t>(an[m >> 1] + (m & 1));
    }
};
inline constexpr CDigitCounts DIGIT_COUNTS{};
constexpr int CountDigits(unsigned nMask) {
    return DIGIT_COUNTS.an[nMask & ALL_DIGITS];
}
// Members of a 64-bit set, without a library call.
constexpr int CountBits64(uint64_t n) {
    n = n - ((n >> 1) & 0x5555555555555555ull);
    n = (n & 0x3333333333333333ull) + ((n >> 2) & 0x3333333333333333ull);
    n = (n + (n >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((n * 0x0101010101010101ull) >> 56);
}

constexpr int RowOf(int nCell) {
    return nCell / 9;
}
constexpr int ColOf(int nCell) {
    return nCell % 9;
}
constexpr int BoxOf(int nCell) {
    return (nCell / 27) * 3 + (nCell % 9) / 3;
}

// The units of a cell, numbered as at the top of this file.
constexpr int RowUnit(int nCell) {
    return RowOf(nCell);
}
constexpr int ColUnit(int nCell) {
    return 9 + ColOf(nCell);
}
constexpr int BoxUnit(int nCell) {
    return 18 + BoxOf(nCell);
}
constexpr bool UnitHas(int nUnit, int nCell) {
    return nUnit == RowUnit(nCell) || nUnit == ColUnit(nCell) || nUnit == BoxUnit(nCell);
}
// The two cells share a row, a column or a box; a cell shares all three with itself.
constexpr bool SharesUnit(int nCellA, int nCellB) {
    return RowOf(nCellA) == RowOf(nCellB) || ColOf(nCellA) == ColOf(nCellB) ||
           BoxOf(nCellA) == BoxOf(nCellB);
}

struct CGeometry {
    uint8_t anUnitCells[27][9];  // cells of each unit, row-major
    uint8_t anPeers[81][20];     // row, then column, then the rest of the box
    constexpr CGeometry() : anUnitCells{}, anPeers{} {
        for (int i = 0; i < 9; ++i) {
            for (int k = 0; k < 9; ++k) {
                anUnitCells[i][k] = static_cast<uint8_t>(i * 9 + k);
                anUnitCells[9 + i][k] = static_cast<uint8_t>(k * 9 + i);
                anUnitCells[18 + i][k] =
                    static_cast<uint8_t>(((i / 3) * 3 + k / 3) * 9 + (i % 3) * 3 + k % 3);
            }
        }
        for (int nCell = 0; nCell < 81; ++nCell) {
            int r = nCell / 9, c = nCell % 9, n = 0;
            for (int k = 0; k < 9; ++k)
                if (k != c) anPeers[nCell][n++] = static_cast<uint8_t>(r * 9 + k);
            for (int k = 0; k < 9; ++k)
                if (k != r) anPeers[nCell][n++] = static_cast<uint8_t>(k * 9 + c);
            int nTop = r - r % 3, nLeft = c - c % 3;
            for (int rr = nTop; rr < nTop + 3; ++rr)
                for (int cc = nLeft; cc < nLeft + 3; ++cc)
                    if (rr != r && cc != c) anPeers[nCell][n++] = static_cast<uint8_t>(rr * 9 + cc);
        }
    }
};

inline constexpr CGeometry GEOMETRY{};

// The digits present in each row, column and box of a digit array (values 1..9; 0 is empty).
struct CUnitMasks {
    DigitMask anRow[9];
    DigitMask anCol[9];
    DigitMask anBox[9];

    void Load(const int* aGrid) {
        for (int i = 0; i < 9; ++i) anRow[i] = anCol[i] = anBox[i] = 0;
        for (int nCell = 0; nCell < 81; ++nCell)
            if (aGrid[nCell] > 0 && aGrid[nCell] <= 9) Add(nCell, aGrid[nCell]);
    }
    void Add(int nCell, int nDigit) {
        DigitMask nBit = BitOf(nDigit);
        anRow[RowOf(nCell)] |= nBit;
        anCol[ColOf(nCell)] |= nBit;
        anBox[BoxOf(nCell)] |= nBit;
    }
    void Remove(int nCell, int nDigit) {
        DigitMask nBit = static_cast<DigitMask>(~BitOf(nDigit));
        anRow[RowOf(nCell)] &= nBit;
        anCol[ColOf(nCell)] &= nBit;
        anBox[BoxOf(nCell)] &= nBit;
    }
    // The digits that occur nowhere in the cell's row, column and box.
    DigitMask Free(int nCell) const {
        return static_cast<DigitMask>(
            ALL_DIGITS & ~(anRow[RowOf(nCell)] | anCol[ColOf(nCell)] | anBox[BoxOf(nCell)]));
    }
};

// True when every value of the digit array is 0..9, the range the fast paths index by.
inline bool IsDigitGrid(const int* aGrid) {
    for (int i = 0; i < 81; ++i)
        if (static_cast<unsigned>(aGrid[i]) > 9u) return false;
    return true;
}

// True when some digit of the array (values 0..9) repeats in a row, column or box.
inline bool DigitsClash(const int* aGrid) {
    CUnitMasks units{};
    for (int nCell = 0; nCell < 81; ++nCell) {
        int d = aGrid[nCell];
        if (d == 0) continue;
        DigitMask nBit = BitOf(d);
        if ((units.anRow[RowOf(nCell)] | units.anCol[ColOf(nCell)] | units.anBox[BoxOf(nCell)]) & nBit)
            return true;
        units.Add(nCell, d);
    }
    return false;
}

// The enabled-candidate flags of one cell as a mask.
inline DigitMask EnabledMask(const bool abEnabled[10]) {
    DigitMask nMask = 0;
    for (int d = 1; d <= 9; ++d)
        if (abEnabled[d]) nMask |= BitOf(d);
    return nMask;
}

}  // namespace engine
