#include "engine/unit_matching.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

// Kuhn's augmenting paths on a 9 x 9 bipartite graph held as masks: anAdj[u] is the set of
// right nodes left node u may take.
struct CMatching {
    const uint16_t* anAdj;
    int anOwner[9];  // left node holding each right node, or -1
    uint16_t nSeen;

    bool Augment(int u) {
        for (unsigned m = anAdj[u] & ~nSeen; m != 0; m = anAdj[u] & ~nSeen) {
            int v = std::countr_zero(m);
            nSeen = static_cast<uint16_t>(nSeen | (1u << v));
            if (anOwner[v] < 0 || Augment(anOwner[v])) {
                anOwner[v] = u;
                return true;
            }
        }
        return false;
    }
};

// True when every left node of nNeed gets a right node of its own.
bool CoversAll(const uint16_t* anAdj, unsigned nNeed) {
    if (nNeed == 0) return true;
    CMatching matching{anAdj, {-1, -1, -1, -1, -1, -1, -1, -1, -1}, 0};
    for (; nNeed != 0; nNeed &= nNeed - 1) {
        int u = std::countr_zero(nNeed);
        if (anAdj[u] == 0) return false;
        matching.nSeen = 0;
        if (!matching.Augment(u)) return false;
    }
    return true;
}

// Where one digit may still go, unit against crossing unit.
struct CPlaces {
    uint16_t anRowCol[9], anRowBox[9];
    uint16_t anColRow[9], anColBox[9];
    uint16_t anBoxRow[9], anBoxCol[9];
};

// One digit's placements row by row: a column in each row that must take the digit, a column or
// none in a row that may; never a column or box twice. Tries rows in order and stops at the
// first placement that serves every clean column and box lacking the digit. Partial placements
// already known to lead nowhere (the same row, columns and boxes reached another way) are kept
// in a small table and not searched again.
struct CTemplateSearch {
    uint16_t anRowCols[9];  // open cells of the row where the digit is a candidate, as columns
    uint16_t nRowsDone;     // rows that hold the digit already
    uint16_t nRowsNeed;     // clean rows lacking it
    uint16_t nColsNeed, nBoxesNeed;
    uint16_t anLaterCols[10];   // columns rows r.. can still take
    uint16_t anLaterBoxes[10];  // the same for boxes
    uint32_t anDeadEnds[256];  // failed states, key + 1 (0: empty slot)

    void Prepare() {
        anLaterCols[9] = anLaterBoxes[9] = 0;
        for (int r = 8; r >= 0; --r) {
            unsigned nBoxes = 0;
            for (unsigned m = anRowCols[r]; m != 0; m &= m - 1)
                nBoxes |= 1u << ((r / 3) * 3 + std::countr_zero(m) / 3);
            anLaterCols[r] = static_cast<uint16_t>(anLaterCols[r + 1] | anRowCols[r]);
            anLaterBoxes[r] = static_cast<uint16_t>(anLaterBoxes[r + 1] | nBoxes);
        }
        std::memset(anDeadEnds, 0, sizeof anDeadEnds);
    }

    bool Find(int r, unsigned nCols, unsigned nBoxes) {
        while (r < 9 && ((nRowsDone >> r) & 1)) ++r;
        if (r == 9) return (nColsNeed & ~nCols) == 0 && (nBoxesNeed & ~nBoxes) == 0;
        // Columns and boxes that only rows from here on can still serve.
        if ((nColsNeed & ~nCols & ~anLaterCols[r]) != 0) return false;
        if ((nBoxesNeed & ~nBoxes & ~anLaterBoxes[r]) != 0) return false;
        uint32_t nKey = (static_cast<uint32_t>(r) << 18) | (nCols << 9) | nBoxes;
        uint32_t& nSlot = anDeadEnds[(nKey * 2654435761u) >> 24];
        if (nSlot == nKey + 1) return false;
        for (unsigned m = anRowCols[r] & ~nCols; m != 0; m &= m - 1) {
            int c = std::countr_zero(m);
            int b = (r / 3) * 3 + c / 3;
            if ((nBoxes >> b) & 1) continue;
            if (Find(r + 1, nCols | (1u << c), nBoxes | (1u << b))) return true;
        }
        if (!((nRowsNeed >> r) & 1) && Find(r + 1, nCols, nBoxes)) return true;
        nSlot = nKey + 1;
        return false;
    }
};

}  // namespace

bool TemplatesFit(const DigitMask* anCand, uint32_t nClean) {
    uint16_t anRowCols[9][9] = {}, anRowsDone[9] = {}, anColsDone[9] = {}, anBoxesDone[9] = {};
    for (int i = 0; i < 81; ++i) {
        DigitMask m = anCand[i];
        bool bSolved = (m & SOLVED) != 0;
        for (m &= ALL_DIGITS; m != 0; m &= m - 1) {
            int d = std::countr_zero(m);
            if (bSolved) {
                anRowsDone[d] |= static_cast<uint16_t>(1u << RowOf(i));
                anColsDone[d] |= static_cast<uint16_t>(1u << ColOf(i));
                anBoxesDone[d] |= static_cast<uint16_t>(1u << BoxOf(i));
            } else {
                anRowCols[d][RowOf(i)] |= static_cast<uint16_t>(1u << ColOf(i));
            }
        }
    }
    CTemplateSearch search;
    for (int d = 0; d < 9; ++d) {
        std::memcpy(search.anRowCols, anRowCols[d], sizeof search.anRowCols);
        search.nRowsDone = anRowsDone[d];
        search.nRowsNeed = static_cast<uint16_t>(nClean & 0x1FF & ~search.nRowsDone);
        search.nColsNeed = static_cast<uint16_t>((nClean >> 9) & 0x1FF & ~anColsDone[d]);
        search.nBoxesNeed = static_cast<uint16_t>((nClean >> 18) & 0x1FF & ~anBoxesDone[d]);
        search.Prepare();
        if (!search.Find(0, 0, 0)) return false;
    }
    return true;
}

bool CountsFit(const DigitMask* anCand, uint32_t nClean) {
    DigitMask anPlaced[27] = {}, anOpen[27] = {};
    int nOpen = 0;
    for (int i = 0; i < 81; ++i) {
        DigitMask m = anCand[i];
        DigitMask* pMasks = (m & SOLVED) ? anPlaced : anOpen;
        nOpen += (m & SOLVED) ? 0 : 1;
        pMasks[RowOf(i)] |= m;
        pMasks[9 + ColOf(i)] |= m;
        pMasks[18 + BoxOf(i)] |= m;
    }
    int nLowSum = 0, nHighSum = 0;
    for (int d = 0; d < 9; ++d) {
        DigitMask nBit = static_cast<DigitMask>(1u << d);
        int nLow = 0, nHigh = 9 * 9;
        for (int nKind = 0; nKind < 3; ++nKind) {
            int nMust = 0, nMay = 0;
            for (int nUnit = nKind * 9; nUnit < nKind * 9 + 9; ++nUnit) {
                if ((anPlaced[nUnit] & nBit) || !(anOpen[nUnit] & nBit)) continue;
                if ((nClean >> nUnit) & 1)
                    ++nMust;
                else
                    ++nMay;
            }
            nLow = nMust > nLow ? nMust : nLow;
            nHigh = nMust + nMay < nHigh ? nMust + nMay : nHigh;
        }
        if (nLow > nHigh) return false;
        nLowSum += nLow;
        nHighSum += nHigh;
    }
    return nLowSum <= nOpen && nOpen <= nHighSum;
}

int UnitWithoutRoom(const DigitMask* anCand) {
    for (int nUnit = 0; nUnit < 27; ++nUnit) {
        uint16_t anAdj[9];
        int n = 0;
        DigitMask nUnion = 0;
        for (int k = 0; k < 9; ++k) {
            DigitMask m = anCand[GEOMETRY.anUnitCells[nUnit][k]];
            if (m & SOLVED) continue;
            anAdj[n++] = m;
            nUnion |= m;
        }
        if (n <= 1) continue;
        if (CountDigits(nUnion) < n || !CoversAll(anAdj, (1u << n) - 1)) return nUnit;
    }
    return -1;
}

bool DigitsFit(const DigitMask* anCand, uint32_t nClean) {
    CPlaces aPlaces[9] = {};
    DigitMask anPlaced[27] = {};
    for (int i = 0; i < 81; ++i) {
        int r = RowOf(i), c = ColOf(i), b = BoxOf(i);
        DigitMask m = anCand[i];
        if (m & SOLVED) {
            anPlaced[r] |= m;
            anPlaced[9 + c] |= m;
            anPlaced[18 + b] |= m;
            continue;
        }
        for (; m != 0; m &= m - 1) {
            CPlaces& places = aPlaces[std::countr_zero(m)];
            places.anRowCol[r] |= static_cast<uint16_t>(1u << c);
            places.anRowBox[r] |= static_cast<uint16_t>(1u << b);
            places.anColRow[c] |= static_cast<uint16_t>(1u << r);
            places.anColBox[c] |= static_cast<uint16_t>(1u << b);
            places.anBoxRow[b] |= static_cast<uint16_t>(1u << r);
            places.anBoxCol[b] |= static_cast<uint16_t>(1u << c);
        }
    }
    for (int nDigit = 0; nDigit < 9; ++nDigit) {
        // The clean units still without the digit, bit per unit as in nClean.
        uint32_t nNeed = 0;
        for (int nUnit = 0; nUnit < 27; ++nUnit)
            if (!(anPlaced[nUnit] & (1u << nDigit))) nNeed |= 1u << nUnit;
        nNeed &= nClean;
        unsigned nRows = nNeed & 0x1FF, nCols = (nNeed >> 9) & 0x1FF, nBoxes = nNeed >> 18;
        const CPlaces& places = aPlaces[nDigit];
        if (!CoversAll(places.anRowCol, nRows) || !CoversAll(places.anRowBox, nRows) ||
            !CoversAll(places.anColRow, nCols) || !CoversAll(places.anColBox, nCols) ||
            !CoversAll(places.anBoxRow, nBoxes) || !CoversAll(places.anBoxCol, nBoxes))
            return false;
    }
    return true;
}

}  // namespace engine
