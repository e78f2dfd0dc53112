#include "engine/exact_counter.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/band_counter.h"
#include "engine/candidate_masks.h"
#include "engine/completion_sat.h"

namespace engine {
namespace {

// Marks a filled cell in a candidate array, beside its digit's bit.
constexpr DigitMask SOLVED = 0x8000;

struct CState {
    DigitMask anCand[81];  // open cell: its candidates; filled cell: SOLVED | its digit's bit
    int nOpen;
    uint32_t nDirty;  // units changed since hidden singles last looked at them, bit per unit
};

// The row, column and box of each cell as a set of units (bits 0..8, 9..17, 18..26).
struct CUnitsOfCell {
    uint32_t an[81];
    constexpr CUnitsOfCell() : an{} {
        for (int i = 0; i < 81; ++i)
            an[i] = (1u << RowOf(i)) | (1u << (9 + ColOf(i))) | (1u << (18 + BoxOf(i)));
    }
};
constexpr CUnitsOfCell UNITS_OF_CELL{};
constexpr uint32_t ALL_UNITS = (1u << 27) - 1;

constexpr int SAT_COUNT_LIMIT = 1000;           // the largest cap the clause solver counts to
constexpr long long PROPAGATION_BUDGET = 2000;  // branching nodes before the clause solver

// Constraint propagation with naked singles (Assign) and hidden singles (HiddenSingles),
// branching on the open cell with the fewest candidates (Search). Count runs the naked singles on
// every grid the band counter leaves, distinct givens or not, so that a grid they already kill
// never reaches the clause solver; the search runs only for counts past what the clause solver
// counts to, without a budget. Givens may clash: hidden singles then hold only in the units whose
// givens are distinct (nClean).
struct CPropagator {
    int nCap;
    int nFound;
    int* aFirst;
    uint32_t nClean;  // units whose givens are distinct, bit per unit: hidden singles hold there

    // Writes the digit into the cell and takes it from the peers; every peer left with one
    // candidate is filled in turn. False on a contradiction.
    static bool Assign(CState& s, int nCell, DigitMask nBit) {
        uint8_t anQueue[81];
        DigitMask anQueueBit[81];
        int nHead = 0, nTail = 0;
        anQueue[nTail] = static_cast<uint8_t>(nCell);
        anQueueBit[nTail++] = nBit;
        while (nHead < nTail) {
            int nNow = anQueue[nHead];
            DigitMask nNowBit = anQueueBit[nHead++];
            DigitMask nMine = s.anCand[nNow];
            if (nMine & SOLVED) {
                if ((nMine & ALL_DIGITS) != nNowBit) return false;
                continue;
            }
            if (!(nMine & nNowBit)) return false;
            s.anCand[nNow] = SOLVED | nNowBit;
            --s.nOpen;
            s.nDirty |= UNITS_OF_CELL.an[nNow];
            for (uint8_t nPeer : GEOMETRY.anPeers[nNow]) {
                DigitMask m = s.anCand[nPeer];
                if (!(m & nNowBit)) continue;
                if (m & SOLVED) return false;
                m = static_cast<DigitMask>(m & ~nNowBit);
                if (m == 0) return false;
                s.anCand[nPeer] = m;
                s.nDirty |= UNITS_OF_CELL.an[nPeer];
                if ((m & (m - 1)) == 0) {
                    anQueue[nTail] = nPeer;
                    anQueueBit[nTail++] = m;
                    if (nTail == 81) {
                        // Every slot used: compact what is still waiting.
                        std::memmove(anQueue, anQueue + nHead, (nTail - nHead) * sizeof anQueue[0]);
                        std::memmove(anQueueBit, anQueueBit + nHead,
                                     (nTail - nHead) * sizeof anQueueBit[0]);
                        nTail -= nHead;
                        nHead = 0;
                    }
                }
            }
        }
        return true;
    }

    // Hidden singles in the clean units until none is left, looking only at units changed since
    // the last look. False on a contradiction.
    bool HiddenSingles(CState& s) {
        while ((s.nDirty &= nClean) != 0 && s.nOpen > 0) {
            int nUnit = std::countr_zero(s.nDirty);
            s.nDirty &= s.nDirty - 1;
            const uint8_t* anCells = GEOMETRY.anUnitCells[nUnit];
            DigitMask nOnce = 0, nTwice = 0, nPlaced = 0;
            for (int k = 0; k < 9; ++k) {
                DigitMask m = s.anCand[anCells[k]];
                if (m & SOLVED) {
                    nPlaced |= m;
                } else {
                    nTwice |= nOnce & m;
                    nOnce |= m;
                }
            }
            if (((nOnce | nPlaced) & ALL_DIGITS) != ALL_DIGITS) return false;
            DigitMask nSingle = static_cast<DigitMask>(nOnce & ~nTwice);
            if (nSingle == 0) continue;
            DigitMask nBit = static_cast<DigitMask>(nSingle & -nSingle);
            int k = 0;
            while (!(s.anCand[anCells[k]] & nBit) || (s.anCand[anCells[k]] & SOLVED)) ++k;
            if (!Assign(s, anCells[k], nBit)) return false;  // marks this unit again
        }
        return true;
    }

    static int PickCell(const CState& s) {
        int nBest = -1, nBestCount = 10;
        for (int i = 0; i < 81; ++i) {
            DigitMask m = s.anCand[i];
            if (m & SOLVED) continue;
            int n = CountDigits(m);
            if (n < nBestCount) {
                nBestCount = n;
                nBest = i;
                if (n <= 2) break;
            }
        }
        return nBest;
    }

    void Search(CState& s) {
        if (!HiddenSingles(s)) return;
        if (s.nOpen == 0) {
            if (nFound == 0 && aFirst != nullptr)
                for (int i = 0; i < 81; ++i) aFirst[i] = LowestDigit(s.anCand[i] & ALL_DIGITS);
            ++nFound;
            return;
        }
        int nBest = PickCell(s);
        DigitMask nFree = s.anCand[nBest];
        while (nFree != 0 && nFound <= nCap) {
            DigitMask nBit = static_cast<DigitMask>(nFree & -nFree);
            nFree ^= nBit;
            CState next = s;
            if (Assign(next, nBest, nBit)) Search(next);
        }
    }
};

}  // namespace

namespace {

int Count(const int* aGrid, int nCap, int* aFirst) {
    // Propagation settles an ordinary puzzle in a few dozen nodes. Clashing givens weaken hidden
    // singles, and on those and on sparse grids the reasons that a part of the grid has no
    // completion can run across many units at once: the search wanders through dead ends for
    // seconds where learnt clauses close them at once. So the search runs on a budget, and only
    // for distinct givens; what it does not settle goes to the clause solver.
    int nSettled = CountByBands(aGrid, nCap, aFirst, PROPAGATION_BUDGET);
    if (nSettled >= 0) return nSettled;
    CUnitMasks units{};
    uint32_t nClean = ALL_UNITS;
    for (int i = 0; i < 81; ++i) {
        int d = aGrid[i];
        if (d == 0) continue;
        DigitMask nBit = BitOf(d);
        if (units.anRow[RowOf(i)] & nBit) nClean &= ~(1u << RowOf(i));
        if (units.anCol[ColOf(i)] & nBit) nClean &= ~(1u << (9 + ColOf(i)));
        if (units.anBox[BoxOf(i)] & nBit) nClean &= ~(1u << (18 + BoxOf(i)));
        units.Add(i, d);
    }
    CState s;
    s.nOpen = 0;
    s.nDirty = ALL_UNITS;
    uint8_t anSingles[81];
    int nSingles = 0;
    bool bDead = false;
    for (int i = 0; i < 81; ++i) {
        if (aGrid[i] != 0) {
            s.anCand[i] = SOLVED | BitOf(aGrid[i]);
            continue;
        }
        DigitMask m = units.Free(i);
        s.anCand[i] = m;
        ++s.nOpen;
        if (m == 0) bDead = true;
        if (m != 0 && (m & (m - 1)) == 0) anSingles[nSingles++] = static_cast<uint8_t>(i);
    }
    for (int k = 0; k < nSingles && !bDead; ++k) {
        DigitMask m = s.anCand[anSingles[k]];
        if (m & SOLVED) continue;
        if (!CPropagator::Assign(s, anSingles[k], m)) bDead = true;
    }
    if (bDead) return 0;
    // The clause solver pays for each completion it rules out, though, so a count past a
    // thousand (asked only from the command line) goes back to the search once it is known to
    // be large, and there completions are many and dead ends few.
    if (nCap <= SAT_COUNT_LIMIT) return CountCompletionsSat(aGrid, nCap, aFirst);
    int n = CountCompletionsSat(aGrid, SAT_COUNT_LIMIT, aFirst);
    if (n <= SAT_COUNT_LIMIT) return n;
    CPropagator prop{nCap, 0, aFirst, nClean};
    prop.Search(s);
    return prop.nFound > nCap ? nCap + 1 : prop.nFound;
}
}  // namespace

int CountCompletions(const int* aGrid, int nCap, int* aFirst) {
    return Count(aGrid, nCap < 0 ? 0 : nCap, aFirst);
}

}  // namespace engine
