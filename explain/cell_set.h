// Sets of cells as 81-bit boards, and the board's units and peers as such sets.
//
//   bit n of nLo = cell n (0..63)        bit n of nHi = cell 64 + n (64..80)
//
// A digit's candidates, a unit, the peers of a cell: all are one CCellSet, so the questions the
// techniques ask ("the cells of row 3 where 7 may go", "the cells that see both ends") are a few
// ANDs and ORs.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/candidate_masks.h"

namespace explain {

using engine::DigitMask;

struct CCellSet {
    uint64_t nLo = 0;
    uint64_t nHi = 0;

    static constexpr CCellSet Of(int nCell) {
        CCellSet s;
        s.Add(nCell);
        return s;
    }
    constexpr void Add(int nCell) {
        if (nCell < 64)
            nLo |= 1ull << nCell;
        else
            nHi |= 1ull << (nCell - 64);
    }
    constexpr void Remove(int nCell) {
        if (nCell < 64)
            nLo &= ~(1ull << nCell);
        else
            nHi &= ~(1ull << (nCell - 64));
    }
    constexpr bool Has(int nCell) const {
        return nCell < 64 ? (nLo >> nCell) & 1 : (nHi >> (nCell - 64)) & 1;
    }
    constexpr bool Empty() const { return (nLo | nHi) == 0; }
    constexpr bool Any() const { return (nLo | nHi) != 0; }
    constexpr int Count() const { return engine::CountBits64(nLo) + engine::CountBits64(nHi); }
    // The lowest cell, or 81 for the empty set.
    constexpr int First() const {
        return nLo ? std::countr_zero(nLo) : (nHi ? 64 + std::countr_zero(nHi) : 81);
    }
    // True when this set has more than one cell, without counting them.
    constexpr bool Several() const {
        return nLo ? ((nLo & (nLo - 1)) != 0 || nHi != 0) : (nHi & (nHi - 1)) != 0;
    }
    constexpr bool Within(const CCellSet& o) const {
        return (nLo & ~o.nLo) == 0 && (nHi & ~o.nHi) == 0;
    }
    constexpr bool Meets(const CCellSet& o) const { return ((nLo & o.nLo) | (nHi & o.nHi)) != 0; }

    constexpr CCellSet operator|(const CCellSet& o) const { return {nLo | o.nLo, nHi | o.nHi}; }
    constexpr CCellSet operator&(const CCellSet& o) const { return {nLo & o.nLo, nHi & o.nHi}; }
    constexpr CCellSet operator-(const CCellSet& o) const { return {nLo & ~o.nLo, nHi & ~o.nHi}; }
    constexpr CCellSet& operator|=(const CCellSet& o) {
        nLo |= o.nLo;
        nHi |= o.nHi;
        return *this;
    }
    constexpr CCellSet& operator&=(const CCellSet& o) {
        nLo &= o.nLo;
        nHi &= o.nHi;
        return *this;
    }
    constexpr CCellSet& operator-=(const CCellSet& o) {
        nLo &= ~o.nLo;
        nHi &= ~o.nHi;
        return *this;
    }
    constexpr bool operator==(const CCellSet&) const = default;

    // for (int nCell : set) visits the cells in increasing order.
    struct CIter {
        uint64_t nLo, nHi;
        constexpr int operator*() const {
            return nLo ? std::countr_zero(nLo) : 64 + std::countr_zero(nHi);
        }
        constexpr CIter& operator++() {
            if (nLo)
                nLo &= nLo - 1;
            else
                nHi &= nHi - 1;
            return *this;
        }
        constexpr bool operator!=(const CIter& o) const { return nLo != o.nLo || nHi != o.nHi; }
    };
    constexpr CIter begin() const { return {nLo, nHi}; }
    constexpr CIter end() const { return {0, 0}; }
};

// Units 0..8 rows, 9..17 columns, 18..26 boxes, as the engine numbers them.
using engine::BoxUnit;
using engine::ColUnit;
using engine::RowUnit;

struct CBoardSets {
    CCellSet aUnit[27];
    CCellSet aPeers[81];   // the 20 cells that share a unit with the cell
    uint8_t anUnits[81][3];  // row, column and box unit of each cell
    CCellSet all;

    constexpr CBoardSets() : aUnit{}, aPeers{}, anUnits{}, all{} {
        for (int u = 0; u < 27; ++u)
            for (int k = 0; k < 9; ++k) aUnit[u].Add(engine::GEOMETRY.anUnitCells[u][k]);
        for (int c = 0; c < 81; ++c) {
            all.Add(c);
            anUnits[c][0] = static_cast<uint8_t>(RowUnit(c));
            anUnits[c][1] = static_cast<uint8_t>(ColUnit(c));
            anUnits[c][2] = static_cast<uint8_t>(BoxUnit(c));
            for (int k = 0; k < 20; ++k) aPeers[c].Add(engine::GEOMETRY.anPeers[c][k]);
        }
    }
};

inline constexpr CBoardSets SETS{};

// The cells that see every cell of the set (the set's own cells excluded).
inline CCellSet CommonPeers(const CCellSet& cells) {
    CCellSet common = SETS.all;
    for (int c : cells) common &= SETS.aPeers[c];
    return common - cells;
}

// The units that hold every cell of the set (0 to 2 of them for two or more cells).
inline int SharedUnits(const CCellSet& cells, int anUnits[3]) {
    int n = 0;
    for (int u = 0; u < 27; ++u)
        if (cells.Within(SETS.aUnit[u])) anUnits[n++] = u;
    return n;
}

inline bool SeeEachOther(int nCellA, int nCellB) {
    return SETS.aPeers[nCellA].Has(nCellB);
}

}  // namespace explain
