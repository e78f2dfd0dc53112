#include "engine/exact_counter.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "engine/candidate_masks.h"
#include "engine/unit_matching.h"

namespace engine {
namespace {

// Constraint propagation with naked and hidden singles, branching on the open cell with the
// fewest candidates. A new digit must differ from every peer, givens included, so a unit whose
// givens are distinct ("clean") ends up holding each digit exactly once: hidden singles hold
// there. A unit with clashing givens only takes distinct digits in its empty cells, so it gets
// no hidden singles.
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

constexpr long long PROBED_BUDGET_SHARE = 16;

// How a search on clashing givens picks the cell to branch on. SHUFFLED is FEWEST with ties and
// the order of the digits drawn at random (from a generator of its own: the program's one is
// not touched), so that each restart looks at other parts of the grid first.
enum class CPick { FEWEST, FAILING, FAILING_ANY, SHUFFLED };

// The distinct completions found by all runs of one count: more than the cap of them settle it,
// whichever runs found them. The only allocation of the counter, and only for clashing givens,
// which the generator never makes.
struct CFoundSet {
    static constexpr int LIMIT = 1000;  // kept only for caps up to this
    std::vector<std::array<uint8_t, 81>> grids;
    int nCap;

    bool Add(const CState& s);
    bool Settled() const { return nCap < LIMIT && static_cast<int>(grids.size()) > nCap; }
};

struct CPropagator {
    int nCap;
    int nFound;
    int* aFirst;
    uint32_t nClean;  // units whose givens are distinct, bit per unit
    bool bClash;      // some givens clash: digits are also checked unit against unit
    CPick pick = CPick::FEWEST;
    // FAILING: how often each unit was found without room for its open cells; FAILING_ANY also
    // counts a clean unit left without a place for a digit. Cells in such units go first.
    int anFailures[27] = {};
    long long nNodes = 0;
    long long nBudget = -1;  // nodes this run may visit, -1 for no bound
    bool bStopped = false;   // the budget ran out: nFound is not the count
    CFoundSet* pFound = nullptr;
    bool bProbeEach = false;  // every node drops the candidates that fail on their own
    uint64_t nRandom = 0;  // SHUFFLED: xorshift state

    unsigned Draw(unsigned n) {
        nRandom ^= nRandom << 13;
        nRandom ^= nRandom >> 7;
        nRandom ^= nRandom << 17;
        return static_cast<unsigned>(nRandom % n);
    }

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
            if (((nOnce | nPlaced) & ALL_DIGITS) != ALL_DIGITS) {
                if (pick == CPick::FAILING_ANY) ++anFailures[nUnit];
                return false;
            }
            DigitMask nSingle = static_cast<DigitMask>(nOnce & ~nTwice);
            if (nSingle == 0) continue;
            DigitMask nBit = static_cast<DigitMask>(nSingle & -nSingle);
            int k = 0;
            while (!(s.anCand[anCells[k]] & nBit) || (s.anCand[anCells[k]] & SOLVED)) ++k;
            if (!Assign(s, anCells[k], nBit)) return false;  // marks this unit again
        }
        return true;
    }

    // Clashing givens weaken hidden singles: each node also checks that every unit has room for
    // its open cells and every digit room in the units that must take it.
    bool ClashChecksHold(const CState& s) {
        int nUnit = UnitWithoutRoom(s.anCand);
        if (nUnit >= 0) {
            ++anFailures[nUnit];
            return false;
        }
        return CountsFit(s.anCand, nClean) && DigitsFit(s.anCand, nClean) &&
               TemplatesFit(s.anCand, nClean);
    }

    // Tries every candidate of every open cell on its own and drops those that fail at once,
    // until nothing changes. False when some cell is left without a candidate.
    bool Probe(CState& s) {
        for (bool bChanged = true; bChanged;) {
            bChanged = false;
            for (int i = 0; i < 81; ++i) {
                DigitMask m = s.anCand[i];
                if (m & SOLVED) continue;
                for (DigitMask nLeft = m; nLeft != 0; nLeft &= nLeft - 1) {
                    DigitMask nBit = static_cast<DigitMask>(nLeft & -nLeft);
                    CState trial = s;
                    if (Assign(trial, i, nBit) && HiddenSingles(trial) && ClashChecksHold(trial))
                        continue;
                    m = static_cast<DigitMask>(m & ~nBit);
                    bChanged = true;
                }
                if (m == s.anCand[i]) continue;
                if (m == 0) return false;
                s.anCand[i] = m;
                s.nDirty = ALL_UNITS;
                if ((m & (m - 1)) == 0 && !Assign(s, i, m)) return false;
                if (!HiddenSingles(s) || !ClashChecksHold(s)) return false;
            }
        }
        return true;
    }

    int PickCell(const CState& s) {
        int nBest = -1;
        if (pick == CPick::SHUFFLED && bClash) {
            int nBestCount = 10, nTies = 0;
            for (int i = 0; i < 81; ++i) {
                DigitMask m = s.anCand[i];
                if (m & SOLVED) continue;
                int n = CountDigits(m);
                if (n < nBestCount) {
                    nBestCount = n;
                    nBest = i;
                    nTies = 1;
                } else if (n == nBestCount && Draw(++nTies) == 0) {
                    nBest = i;
                }
            }
            return nBest;
        }
        if (pick == CPick::FEWEST || !bClash) {
            int nBestCount = 10;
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
        // Fewest candidates per failure of the cell's units, compared as fractions.
        int nBestCount = 10, nBestWeight = 0;
        for (int i = 0; i < 81; ++i) {
            DigitMask m = s.anCand[i];
            if (m & SOLVED) continue;
            int n = CountDigits(m);
            int nWeight = 1 + anFailures[RowOf(i)] + anFailures[9 + ColOf(i)] +
                          anFailures[18 + BoxOf(i)];
            if (nBest < 0 || n * nBestWeight < nBestCount * nWeight) {
                nBestCount = n;
                nBestWeight = nWeight;
                nBest = i;
            }
        }
        return nBest;
    }

    void Search(CState& s) {
        if (!HiddenSingles(s)) return;
        if (bClash && !ClashChecksHold(s)) return;
        if (bProbeEach && s.nOpen > 0 && !Probe(s)) return;
        if (s.nOpen == 0) {
            if (nFound == 0 && aFirst != nullptr)
                for (int i = 0; i < 81; ++i) aFirst[i] = LowestDigit(s.anCand[i] & ALL_DIGITS);
            ++nFound;
            if (pFound != nullptr && pFound->Add(s) && pFound->Settled()) bStopped = true;
            return;
        }
        if (nBudget >= 0 && ++nNodes > nBudget) {
            bStopped = true;
            return;
        }
        int nBest = PickCell(s);
        DigitMask nFree = s.anCand[nBest];
        if (pick == CPick::SHUFFLED && bClash) {
            // The digits from a random one on, round the nine.
            int nShift = static_cast<int>(Draw(9));
            nFree = static_cast<DigitMask>(((nFree >> nShift) | (nFree << (9 - nShift))) & ALL_DIGITS);
            while (nFree != 0 && nFound <= nCap && !bStopped) {
                int nBit = std::countr_zero(nFree);
                nFree &= static_cast<DigitMask>(nFree - 1);
                CState next = s;
                if (Assign(next, nBest, static_cast<DigitMask>(1u << ((nBit + nShift) % 9))))
                    Search(next);
            }
            return;
        }
        while (nFree != 0 && nFound <= nCap && !bStopped) {
            DigitMask nBit = static_cast<DigitMask>(nFree & -nFree);
            nFree ^= nBit;
            CState next = s;
            if (Assign(next, nBest, nBit)) Search(next);
        }
    }
};

bool CFoundSet::Add(const CState& s) {
    if (nCap >= LIMIT) return false;
    std::array<uint8_t, 81> grid;
    for (int i = 0; i < 81; ++i) grid[i] = static_cast<uint8_t>(LowestDigit(s.anCand[i] & ALL_DIGITS));
    for (const auto& kept : grids)
        if (kept == grid) return false;
    grids.push_back(grid);
    return true;
}

}  // namespace

namespace {

// CountCompletions, with the empty cell nOnly (or none, -1) held to the digits of nOnlyMask.
int Count(const int* aGrid, int nCap, int* aFirst, int nOnly, DigitMask nOnlyMask) {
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
    bool bClash = nClean != ALL_UNITS;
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
        if (i == nOnly) m &= nOnlyMask;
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
    if (!bClash) {
        CPropagator prop{nCap, 0, aFirst, nClean, bClash};
        prop.Search(s);
        return prop.nFound > nCap ? nCap + 1 : prop.nFound;
    }
    // With clashing givens no one branching rule is quick on every grid: fewest candidates finds
    // completions fast, failure-directed picking proves fast that there are none, and which
    // failures to follow differs from grid to grid. All run in turn on a node budget that doubles
    // each round, the failure-directed ones keeping what they learnt; the first to finish gives
    // the count (each search counts every completion once), and finding more than the cap in any
    // of them settles it.
    // Before the second round every candidate is tried on its own and dropped when it fails at
    // once: costly for an easy grid, which the first round settles, and what cuts a hard one down.
    CPropagator prober{nCap, 0, nullptr, nClean, bClash};
    CFoundSet found{{}, nCap};
    CPropagator fewest{nCap, 0, aFirst, nClean, bClash};
    CPropagator failing{nCap, 0, aFirst, nClean, bClash};
    CPropagator failingAny{nCap, 0, aFirst, nClean, bClash};
    CPropagator shuffled{nCap, 0, aFirst, nClean, bClash};
    failing.pick = CPick::FAILING;
    failingAny.pick = CPick::FAILING_ANY;
    shuffled.pick = CPick::SHUFFLED;
    shuffled.nRandom = 0x9E3779B97F4A7C15ull;
    // Trying every candidate at every node costs some fifty plain nodes, and proves in a few
    // hundred what the others cannot in millions: it runs on a sixteenth of the budget.
    CPropagator probed{nCap, 0, aFirst, nClean, bClash};
    probed.pick = CPick::FAILING_ANY;
    probed.bProbeEach = true;
    for (long long nBudget = 64;; nBudget *= 2) {
        if (nBudget == 128 &&
            (!prober.HiddenSingles(s) || !prober.ClashChecksHold(s) || !prober.Probe(s)))
            return 0;
        for (CPropagator* pRun : {&fewest, &failing, &failingAny, &shuffled, &probed}) {
            pRun->nFound = 0;
            pRun->nNodes = 0;
            pRun->nBudget = pRun->bProbeEach ? nBudget / PROBED_BUDGET_SHARE : nBudget;
            if (pRun->nBudget == 0) continue;
            pRun->bStopped = false;
            pRun->pFound = &found;
            CState start = s;
            pRun->Search(start);
            if (pRun->nFound > nCap || found.Settled()) return nCap + 1;
            if (!pRun->bStopped) return pRun->nFound;
        }
    }
}

}  // namespace

int CountCompletions(const int* aGrid, int nCap, int* aFirst) {
    return Count(aGrid, nCap < 0 ? 0 : nCap, aFirst, -1, ALL_DIGITS);
}

bool FindCompletionBelow(const int* aGrid, int nCell, int nBelow, int* aFound) {
    if (nBelow <= 1) return false;
    return Count(aGrid, 0, aFound, nCell, static_cast<DigitMask>(BitOf(nBelow) - 1)) > 0;
}

}  // namespace engine
