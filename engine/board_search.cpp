// Solution search and counting along the board's solving order.
//
// The results are those of the plain algorithm: the order and the generator's draws of
// BuildOrder, the completion Solve leaves and the draws of FillRandom are reproduced step for
// step; only the candidate sets are bit masks and searches that cannot succeed are cut short.
#include <bit>
#include <cstring>

#include "engine/board.h"
#include "engine/candidate_masks.h"
#include "engine/completion_sat.h"
#include "engine/exact_counter.h"
#include "engine/random.h"

using engine::BitOf;
using engine::CUnitMasks;
using engine::DigitMask;
using engine::GEOMETRY;

namespace {

constexpr float START_WEIGHT = 100.0f;  // above any real weight
constexpr float PEER_REDUCTION = 0.3f;  // per ordered peer, single precision on purpose

// A weight of BuildOrder is always the float candidate count c with 0.3f subtracted j times
// (j ordered peers, at most 20), rounded to float after each subtraction. Its rank among all
// such values orders and ties cells exactly as the stored floats do, as a small integer.
constexpr uint8_t RANK_DONE = 255;
constexpr uint8_t STATE_DONE = 230;

struct CWeightRanks {
    uint8_t anRank[10][21];
    uint8_t anByState[256];  // the same by count * 21 + j; RANK_DONE from STATE_DONE on
    CWeightRanks() {
        float afValue[10][21];
        for (int c = 0; c < 10; ++c) {
            float fWeight = static_cast<float>(c);
            for (int j = 0; j < 21; ++j) {
                afValue[c][j] = fWeight;
                fWeight -= PEER_REDUCTION;
            }
        }
        for (int c = 0; c < 10; ++c) {
            for (int j = 0; j < 21; ++j) {
                int nBelow = 0;  // distinct values smaller than this one
                float afSeen[210];
                int nSeen = 0;
                for (int c2 = 0; c2 < 10; ++c2) {
                    for (int j2 = 0; j2 < 21; ++j2) {
                        float f = afValue[c2][j2];
                        if (!(f < afValue[c][j])) continue;
                        bool bNew = true;
                        for (int k = 0; k < nSeen && bNew; ++k) bNew = afSeen[k] != f;
                        if (bNew) afSeen[nSeen++] = f, ++nBelow;
                    }
                }
                anRank[c][j] = static_cast<uint8_t>(nBelow);
            }
        }
        for (int k = 0; k < 256; ++k) anByState[k] = k < 210 ? anRank[k / 21][k % 21] : RANK_DONE;
    }
};

const CWeightRanks& WeightRanks() {
    static const CWeightRanks ranks;
    return ranks;
}

// The ordered depth-first search of CountFrom on masks, for an order that is not just the empty
// cells of the grid (a search part way down, or a grid changed since BuildOrder).
struct COrderedSearch {
    CUnitMasks units;
    int* aGrid;
    uint8_t anOrder[81];
    int nOrderCount;
    int nCap;
    bool bCountAll;

    int Run(int nDepth) {
        if (nDepth >= nOrderCount) return 1;
        int nCell = anOrder[nDepth];
        if (aGrid[nCell] != 0) return 0;
        DigitMask nFree = units.Free(nCell);
        int nTotal = 0;
        while (nFree != 0) {
            int d = engine::LowestDigit(nFree);
            nFree &= static_cast<DigitMask>(nFree - 1);
            aGrid[nCell] = d;
            units.Add(nCell, d);
            int r = Run(nDepth + 1);
            if (!bCountAll && r >= 1) return r;
            nTotal += r;
            units.Remove(nCell, d);
            aGrid[nCell] = 0;
            if (nTotal > nCap) return nTotal;
        }
        return nTotal;
    }
};

// FillRandom on masks, drawing from the generator exactly as the plain version does.
struct CRandomFill {
    CUnitMasks units;
    int* aGrid;
    const CCellPos* aOrder;

    bool Run(int nDepth) {
        if (nDepth >= 81) return true;
        int nCell = aOrder[nDepth].m_nRow * 9 + aOrder[nDepth].m_nCol;
        if (static_cast<unsigned>(nCell) > 80u) return false;
        int anList[10];
        int n = 0;
        if (aGrid[nCell] == 0)
            for (DigitMask nFree = units.Free(nCell); nFree != 0; nFree &= nFree - 1)
                anList[n++] = engine::LowestDigit(nFree);
        for (int i = 0; i < n; ++i) {
            int j = engine::Rand() % n;
            int nSwap = anList[i];
            anList[i] = anList[j];
            anList[j] = nSwap;
        }
        for (int i = 0; i < n; ++i) {
            aGrid[nCell] = anList[i];
            units.Add(nCell, anList[i]);
            if (Run(nDepth + 1)) return true;
            units.Remove(nCell, anList[i]);
            aGrid[nCell] = 0;
        }
        return false;
    }
};

// The ranks of the 81 cells as 16-byte vectors (GCC/Clang vector extensions, which compile to
// plain byte-wise SIMD where there is one), padded with RANK_DONE to 96 bytes:
//
//   byte:  0 ........ 15 | 16 ....... 31 | ... | 80 | 81 .. 95 = RANK_DONE
//   cell:  0 ........ 15 | 16 ....... 31 | ... | 80 |
typedef uint8_t RankVector __attribute__((vector_size(16)));

union CRankRow {
    RankVector av[6];
    uint8_t an[96];
    uint64_t an64[12];
};

// One bit per byte that is 0xFF: bit k of the result for byte k of the 8-byte word.
inline unsigned ByteMaskBits(uint64_t nWord) {
    return static_cast<unsigned>(((nWord & 0x8080808080808080ull) * 0x0002040810204081ull) >> 56);
}

// The n-th (from 0) member of an 81-bit set, counting up from cell 0.
int NthCell(const uint64_t anSet[2], int n) {
    int nLow = engine::CountBits64(anSet[0]);
    uint64_t nWord = n < nLow ? anSet[0] : anSet[1];
    int nBase = n < nLow ? 0 : 64;
    for (n -= n < nLow ? 0 : nLow; n > 0; --n) nWord &= nWord - 1;
    return nBase + std::countr_zero(nWord);
}

}  // namespace

namespace {

// BuildOrder's state of each cell: count * 21 while open (count: its free digits), STATE_DONE
// for a filled cell. T is int or the clipped int8_t of a pending order.
template <class T>
void StatesOf(const T* aGrid, uint8_t anState[81]) {
    CUnitMasks units{};
    for (int i = 0; i < 81; ++i)
        if (aGrid[i] > 0 && aGrid[i] <= 9) units.Add(i, aGrid[i]);
    for (int i = 0; i < 81; ++i) {
        // A non-zero cell has no candidates, so a negative one is ordered with weight 0.
        int nCount = aGrid[i] != 0 ? 0 : engine::CountDigits(units.Free(i));
        anState[i] = aGrid[i] > 0 ? STATE_DONE : static_cast<uint8_t>(nCount * 21);
    }
}

// The ranking of BuildOrder: the open cells into aOrder, one draw from the generator each.
void RankCells(uint8_t anState[81], CCellPos* aOrder) {
    const CWeightRanks& ranks = WeightRanks();
    CRankRow row;
    // Per cell an index into the rank table: count * 21 + ordered peers while open; done cells
    // start at STATE_DONE, whose entries (and the 20 after it) are all RANK_DONE.
    for (int i = 0; i < 81; ++i) row.an[i] = ranks.anByState[anState[i]];
    for (int i = 81; i < 96; ++i) row.an[i] = RANK_DONE;
    int nPlaced = 0;
    for (;;) {
        RankVector vMin = row.av[0];
        for (int k = 1; k < 6; ++k) vMin = vMin < row.av[k] ? vMin : row.av[k];
        uint8_t nBest = RANK_DONE;
        for (int k = 0; k < 16; ++k) nBest = vMin[k] < nBest ? vMin[k] : nBest;
        if (nBest == RANK_DONE) break;
        // The tied cells as an 81-bit set, row-major.
        CRankRow eq;
        for (int k = 0; k < 6; ++k) eq.av[k] = reinterpret_cast<RankVector>(row.av[k] == nBest);
        uint64_t anTies[2] = {0, 0};
        for (int k = 0; k < 8; ++k)
            anTies[0] |= static_cast<uint64_t>(ByteMaskBits(eq.an64[k])) << (8 * k);
        for (int k = 8; k < 11; ++k)
            anTies[1] |= static_cast<uint64_t>(ByteMaskBits(eq.an64[k])) << (8 * (k - 8));
        int nTies = engine::CountBits64(anTies[0]) + engine::CountBits64(anTies[1]);
        int nCell = NthCell(anTies, engine::Rand() % nTies);
        anState[nCell] = STATE_DONE;
        row.an[nCell] = RANK_DONE;
        aOrder[nPlaced++] = {nCell / 9, nCell % 9};
        for (uint8_t nPeer : GEOMETRY.anPeers[nCell])
            row.an[nPeer] = ranks.anByState[++anState[nPeer]];
    }
}

}  // namespace

bool COrderCells::Defer(const int8_t anGrid[81], int nCount, uint64_t nRandState) {
    if (!IsPending()) {
        uint8_t anBefore[81];
        for (int k = 0; k < 81; ++k) {
            const CCellPos& pos = m_u.a[k];
            if (pos.m_nRow == -1 && pos.m_nCol == -1)
                anBefore[k] = NO_CELL;
            else if (static_cast<unsigned>(pos.m_nRow) <= 8u && static_cast<unsigned>(pos.m_nCol) <= 8u)
                anBefore[k] = static_cast<uint8_t>(pos.m_nRow * 9 + pos.m_nCol);
            else
                return false;  // something no BuildOrder writes: rank now, keep it as it is
        }
        std::memcpy(m_u.pending.anBefore, anBefore, sizeof anBefore);
    }
    // A pending order is only replaced by one at least as long, which covers all of it: the
    // order before it is still what shows past the new one.
    m_u.pending.nMarker = INT_MIN;
    m_u.pending.nCount = nCount;
    m_u.pending.nRandState = nRandState;
    std::memcpy(m_u.pending.anGrid, anGrid, sizeof m_u.pending.anGrid);
    return true;
}

void COrderCells::Settle() const {
    if (!IsPending()) return;
    CPending pending = m_u.pending;
    for (int k = 0; k < 81; ++k) {
        uint8_t nCell = pending.anBefore[k];
        m_u.a[k] = nCell == NO_CELL ? CCellPos{-1, -1} : CCellPos{nCell / 9, nCell % 9};
    }
    // The draws the deferred BuildOrder took, taken again; the generator stays where it is now.
    uint64_t nNow = engine::GetRandState();
    engine::SetRandState(pending.nRandState);
    uint8_t anState[81];
    StatesOf(pending.anGrid, anState);
    RankCells(anState, m_u.a);
    engine::SetRandState(nNow);
}

void CBoard::BuildOrder(const int* aGrid) {
    int8_t anGrid[81];
    int nOpen = 0;
    for (int i = 0; i < 81; ++i) {
        int n = aGrid[i];
        anGrid[i] = static_cast<int8_t>(n < 0 ? -1 : n > 9 ? 10 : n);
        nOpen += n > 0 ? 0 : 1;
    }
    // A pending order that reaches further than this one still shows past its end: rank it now.
    if (m_aOrder.IsPending() && m_aOrder.PendingCount() > nOpen) m_aOrder.Settle();
    m_nOrderCount = nOpen;
    if (m_aOrder.Defer(anGrid, nOpen, engine::GetRandState())) {
        engine::SkipRand(static_cast<uint64_t>(nOpen));
        return;
    }
    uint8_t anState[81];
    StatesOf(aGrid, anState);
    RankCells(anState, m_aOrder);
}

CCellPos CBoard::PickNextCell(CCellWeight aWeights[81]) {
    float fBest = START_WEIGHT;
    int anTie[81];
    int nTies = 0;
    for (int i = 0; i < 81; ++i) {
        if (aWeights[i].m_bDone) continue;
        if (aWeights[i].m_fWeight == fBest) {
            anTie[nTies++] = i;
        } else if (aWeights[i].m_fWeight < fBest) {
            fBest = aWeights[i].m_fWeight;
            anTie[0] = i;
            nTies = 1;
        }
    }
    if (nTies == 0) return {-1, -1};
    int nCell = anTie[engine::Rand() % nTies];
    return {nCell / 9, nCell % 9};
}

void CBoard::LowerPeerWeights(CCellWeight aWeights[81], int nRow, int nCol) {
    for (int c = 0; c < 9; ++c) {
        CCellWeight& w = aWeights[nRow * 9 + c];
        if (!w.m_bDone) w.m_fWeight -= PEER_REDUCTION;
    }
    for (int r = 0; r < 9; ++r) {
        CCellWeight& w = aWeights[r * 9 + nCol];
        if (!w.m_bDone) w.m_fWeight -= PEER_REDUCTION;
    }
    int nTop = nRow - nRow % 3, nLeft = nCol - nCol % 3;
    for (int r = nTop; r < nTop + 3; ++r) {
        if (r == nRow) continue;
        for (int c = nLeft; c < nLeft + 3; ++c) {
            if (c == nCol) continue;
            CCellWeight& w = aWeights[r * 9 + c];
            if (!w.m_bDone) w.m_fWeight -= PEER_REDUCTION;
        }
    }
}

bool CBoard::FillRandom(int nDepth) {
    CRandomFill fill;
    fill.units.Load(m_aSolution);
    fill.aGrid = m_aSolution;
    fill.aOrder = m_aOrder;
    return fill.Run(nDepth);
}

namespace {

constexpr int SEVERAL_COMPLETIONS = -1;

// A search from the top over exactly the grid's empty cells. A full count does not depend on the
// order: any exact counter gives the same number up to the cap, and the grid is left as it was.
// Otherwise the first completion along the order is the only one when there is just one, and it
// is written into the grid. With several, aFirst holds one of them and the caller walks the
// order for the first.
int CountOrTakeOnly(int* aGrid, int nCap, bool bCountAll, int* aFirst) {
    if (bCountAll) return engine::CountCompletions(aGrid, nCap);
    int n = engine::CountCompletions(aGrid, 1, aFirst);
    if (n == 1) std::memcpy(aGrid, aFirst, 81 * sizeof(int));
    return n <= 1 ? n : SEVERAL_COMPLETIONS;
}

}  // namespace

int CBoard::CountFrom(int* aGrid, int nDepth, int nCap, bool bCountAll) {
    if (nDepth >= m_nOrderCount) return 1;
    COrderedSearch search;
    search.aGrid = aGrid;
    search.nOrderCount = m_nOrderCount;
    search.nCap = nCap;
    search.bCountAll = bCountAll;
    bool bSeveral = false;  // a count from the top has already found several completions
    if (nDepth == 0 && m_aOrder.IsPending() && engine::IsDigitGrid(aGrid)) {
        // A pending order holds the open cells of its grid; if they are the empty cells of this
        // one, a count from the top needs no order, and Solve needs it only with several
        // completions.
        const int8_t* anOrderGrid = m_aOrder.PendingGrid();
        bool bSameCells = true;
        for (int i = 0; i < 81; ++i) bSameCells &= (anOrderGrid[i] <= 0) == (aGrid[i] == 0);
        // With clashing givens the walk below settles the count as it goes.
        if (bSameCells && (bCountAll || !engine::DigitsClash(aGrid))) {
            int aFirst[81];
            int n = CountOrTakeOnly(aGrid, nCap, bCountAll, aFirst);
            if (n != SEVERAL_COMPLETIONS) return n;
            bSeveral = true;
        }
    }
    // Does the order from nDepth on hold exactly the empty cells of the grid, each once?
    bool bExact = nDepth == 0;
    uint64_t anSeen[2] = {};
    for (int k = nDepth; k < m_nOrderCount; ++k) {
        int nCell = m_aOrder[k].m_nRow * 9 + m_aOrder[k].m_nCol;
        if (static_cast<unsigned>(m_aOrder[k].m_nRow) > 8u ||
            static_cast<unsigned>(m_aOrder[k].m_nCol) > 8u)
            return 0;  // not an order BuildOrder writes; nothing sensible to search
        search.anOrder[k] = static_cast<uint8_t>(nCell);
        uint64_t nBit = 1ull << (nCell & 63);
        if (anSeen[nCell >> 6] & nBit) bExact = false;
        anSeen[nCell >> 6] |= nBit;
        if (aGrid[nCell] != 0) bExact = false;
    }
    if (!engine::IsDigitGrid(aGrid)) bExact = false;
    int nEmpty = 0;
    for (int i = 0; i < 81; ++i) nEmpty += aGrid[i] == 0;
    if (nEmpty != m_nOrderCount) bExact = false;

    if (bExact) {
        // With clashing givens the walk settles by itself whether there is a completion.
        if (!bSeveral && (bCountAll || !engine::DigitsClash(aGrid))) {
            int aFirst[81];
            int n = CountOrTakeOnly(aGrid, nCap, bCountAll, aFirst);
            if (n != SEVERAL_COMPLETIONS) return n;
        }
        // Several: at each cell of the order the smallest digit under which a completion still
        // exists, which is where the depth-first search finds its first one. Proving that no
        // smaller digit fits is the costly part; learnt clauses make the proofs share their work.
        return engine::FirstCompletionSat(aGrid, search.anOrder, m_nOrderCount) ? 1 : 0;
    } else if (!engine::IsDigitGrid(aGrid)) {
        return 0;  // the digit arrays hold 0..9; other values are outside what a search means
    }
    search.units.Load(aGrid);
    return search.Run(nDepth);
}

int CBoard::CountGivenSolutions(int nCap) {
    int aGrid[81];
    for (int i = 0; i < 81; ++i) aGrid[i] = m_abGiven[i] ? m_aSolution[i] : 0;
    BuildOrder(aGrid);
    return CountFrom(aGrid, 0, nCap, true);
}

int CBoard::Solve() {
    BuildOrder(m_aSolution);
    return CountFrom(m_aSolution, 0, 2, false);
}
