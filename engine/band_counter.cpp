#include "engine/band_counter.h"

#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

// Each digit keeps the cells where it may still go as three 27-bit bands of three rows each:
//
//   band b = rows 3b .. 3b+2          bit = (row % 3) * 9 + col
//   bits:  0 ........ 8 | 9 ....... 17 | 18 ...... 26
//   row:   3b           | 3b + 1       | 3b + 2
//
// so a cell's band is cell / 27 and its bit cell % 27. Within a band a row is a 9-bit field
// (0x1FF << 9k), a box three 3-bit pieces (0x1C0E07 << 3k); a column is the bits c, c + 9 and
// c + 18 of each band (0x40201 << c).
//
// A digit's bits are not cleared where another digit is written: what it may take is always
// its bits and the band's open cells. Writing a digit then touches only that digit's bands.
constexpr uint32_t FULL_BAND = (1u << 27) - 1;
constexpr uint32_t ROW_FIELD = 0x1FF;
constexpr uint32_t BOX_FIELD = 0x1C0E07;
constexpr uint32_t COL_FIELD = 0x40201;
constexpr unsigned ALL_DIGIT_BITS = 0x1FF;

struct CBitTables {
    uint32_t anRowAndBox[27];  // the bit's row and box in its band, itself included
    uint32_t anCol[27];        // the bit's column, in every band
    constexpr CBitTables() : anRowAndBox{}, anCol{} {
        for (int p = 0; p < 27; ++p) {
            anRowAndBox[p] = (ROW_FIELD << (p / 9 * 9)) | (BOX_FIELD << (p % 9 / 3 * 3));
            anCol[p] = COL_FIELD << (p % 9);
        }
    }
};
constexpr CBitTables BITS{};

struct CBands {
    uint32_t anCand[9][3];    // digit index d (the digit d + 1), band: where it may still go
    uint32_t anPlaced[9][3];  // where it is written
    uint32_t anOpen[3];       // the empty cells
};

// Calls f with each digit index 0..8 as a compile-time constant: the loops over the nine digits
// are the innermost ones, and unrolled they have no branches left.
template <class F, int... D>
inline void EachDigitOf(F&& f, std::integer_sequence<int, D...>) {
    (f(std::integral_constant<int, D>{}), ...);
}
template <class F>
inline void ForEachDigit(F&& f) {
    EachDigitOf(f, std::make_integer_sequence<int, 9>{});
}

// Writes digit index d into bit p of band b; the caller has checked that it may go there.
inline void Place(CBands& s, int d, int b, int p) {
    uint32_t m = 1u << p;
    s.anOpen[b] &= ~m;
    s.anPlaced[d][b] |= m;
    uint32_t nNotCol = ~BITS.anCol[p];
    s.anCand[d][0] &= nNotCol;
    s.anCand[d][1] &= nNotCol;
    s.anCand[d][2] &= nNotCol;
    s.anCand[d][b] &= ~BITS.anRowAndBox[p];
}

// Columns (9-bit set) holding at least one bit of a band, and holding two or more.
inline uint32_t ColsOf(uint32_t x) {
    return (x | x >> 9 | x >> 18) & ROW_FIELD;
}
inline uint32_t ColsTwiceOf(uint32_t x) {
    return ((x & x >> 9) | (x & x >> 18) | (x >> 9 & x >> 18)) & ROW_FIELD;
}

// The bits of x when it holds at most one, else 0 (without a branch: which way it goes is
// anyone's guess).
inline uint32_t Alone(uint32_t x) {
    return (x & (x - 1)) == 0 ? x : 0;
}

class CBandSearch {
public:
    int nCap;
    int* aFirst;
    long long nBudget;  // branching nodes still allowed, negative for no bound
    int nFound = 0;
    bool bStopped = false;

    CBandSearch(int nCapIn, int* aFirstIn, long long nBudgetIn)
        : nCap(nCapIn), aFirst(aFirstIn), nBudget(nBudgetIn) {}

    // Naked singles, then hidden singles of the digits in nDirty (those whose places changed
    // since they were last looked at), until neither finds anything. False on a contradiction.
    static bool Propagate(CBands& s, unsigned nDirty) {
        for (;;) {
            bool bPlaced = false;
            for (int b = 0; b < 3; ++b) {
                uint32_t nOpen = s.anOpen[b];
                if (nOpen == 0) continue;
                // A cell with one candidate has the digit index's bit k in anBits[k].
                uint32_t nOnce = 0, nTwice = 0, anBits[4] = {0, 0, 0, 0};
                ForEachDigit([&](auto d) {
                    uint32_t x = s.anCand[d][b];
                    nTwice |= nOnce & x;
                    nOnce |= x;
                    if constexpr ((d & 1) != 0) anBits[0] |= x;
                    if constexpr ((d & 2) != 0) anBits[1] |= x;
                    if constexpr ((d & 4) != 0) anBits[2] |= x;
                    if constexpr ((d & 8) != 0) anBits[3] |= x;
                });
                if (nOpen & ~nOnce) return false;
                for (uint32_t nSingle = nOpen & ~nTwice; nSingle != 0; nSingle &= nSingle - 1) {
                    int p = std::countr_zero(nSingle);
                    int d = static_cast<int>((anBits[0] >> p & 1) | (anBits[1] >> p & 1) << 1 |
                                             (anBits[2] >> p & 1) << 2 | (anBits[3] >> p & 1) << 3);
                    if (!(s.anCand[d][b] >> p & 1))
                        return false;  // a single written just before took its digit
                    Place(s, d, b, p);
                    nDirty |= 1u << d;
                    bPlaced = true;
                }
            }
            if (bPlaced) continue;
            unsigned nNext = 0;
            for (; nDirty != 0; nDirty &= nDirty - 1) {
                int d = std::countr_zero(nDirty);
                uint32_t anHere[3], anHits[3] = {0, 0, 0};
                bool bMissing = false;  // a row or box neither holds the digit nor can take it
                for (int b = 0; b < 3; ++b) {
                    uint32_t x = anHere[b] = s.anCand[d][b] & s.anOpen[b];
                    uint32_t c = x | s.anPlaced[d][b];
                    anHits[b] = Alone(x & ROW_FIELD) | Alone(x & ROW_FIELD << 9) |
                                Alone(x & ROW_FIELD << 18) | Alone(x & BOX_FIELD) |
                                Alone(x & BOX_FIELD << 3) | Alone(x & BOX_FIELD << 6);
                    bMissing |= ((c & ROW_FIELD) == 0) | ((c & ROW_FIELD << 9) == 0) |
                                ((c & ROW_FIELD << 18) == 0) | ((c & BOX_FIELD) == 0) |
                                ((c & BOX_FIELD << 3) == 0) | ((c & BOX_FIELD << 6) == 0);
                }
                if (bMissing) return false;
                uint32_t a0 = ColsOf(anHere[0]), a1 = ColsOf(anHere[1]), a2 = ColsOf(anHere[2]);
                uint32_t nAny = a0 | a1 | a2;
                uint32_t nDone = ColsOf(s.anPlaced[d][0] | s.anPlaced[d][1] | s.anPlaced[d][2]);
                if (ROW_FIELD & ~(nAny | nDone)) return false;
                uint32_t nMany = ColsTwiceOf(anHere[0]) | ColsTwiceOf(anHere[1]) |
                                 ColsTwiceOf(anHere[2]) | (a0 & a1) | (a0 & a2) | (a1 & a2);
                uint32_t nOne = nAny & ~nMany;
                if (nOne != 0) {
                    uint32_t nCols = nOne * COL_FIELD;  // the 9 bits copied to all three rows
                    for (int b = 0; b < 3; ++b) anHits[b] |= anHere[b] & nCols;
                }
                for (int b = 0; b < 3; ++b) {
                    for (uint32_t h = anHits[b]; h != 0; h &= h - 1) {
                        int p = std::countr_zero(h);
                        uint32_t m = 1u << p;
                        // Gone when a single of the same digit came first; the unit it was
                        // alone in is then found empty on the next look, as the digit changed.
                        if (!(s.anCand[d][b] & s.anOpen[b] & m)) continue;
                        ForEachDigit([&](auto e) { nNext |= (s.anCand[e][b] >> p & 1) << e; });
                        Place(s, d, b, p);
                    }
                }
            }
            if (nNext == 0) return true;
            nDirty = nNext;
        }
    }

    void Search(CBands& s, unsigned nDirty) {
        if (!Propagate(s, nDirty)) return;
        if ((s.anOpen[0] | s.anOpen[1] | s.anOpen[2]) == 0) {
            if (nFound == 0 && aFirst != nullptr)
                for (int d = 0; d < 9; ++d)
                    for (int b = 0; b < 3; ++b)
                        for (uint32_t x = s.anPlaced[d][b]; x != 0; x &= x - 1)
                            aFirst[27 * b + std::countr_zero(x)] = d + 1;
            ++nFound;
            return;
        }
        if (nBudget >= 0 && nBudget-- == 0) {
            bStopped = true;
            return;
        }
        int nBand = 0, nBit = 0;
        PickCell(s, nBand, nBit);
        uint32_t m = 1u << nBit;
        unsigned nDigits = 0;
        for (int d = 0; d < 9; ++d)
            if (s.anCand[d][nBand] & m) nDigits |= 1u << d;
        for (unsigned nLeft = nDigits; nLeft != 0 && nFound <= nCap && !bStopped;
             nLeft &= nLeft - 1) {
            CBands next = s;
            Place(next, std::countr_zero(nLeft), nBand, nBit);
            Search(next, nDigits);
        }
    }

private:
    // The first open cell (in cell order) with the fewest candidates; at least two remain.
    static void PickCell(const CBands& s, int& nBand, int& nBit) {
        for (int b = 0; b < 3; ++b) {
            uint32_t nOnce = 0, nTwice = 0, nThrice = 0;
            for (int d = 0; d < 9; ++d) {
                uint32_t x = s.anCand[d][b];
                nThrice |= nTwice & x;
                nTwice |= nOnce & x;
                nOnce |= x;
            }
            uint32_t nPairs = s.anOpen[b] & nTwice & ~nThrice;
            if (nPairs != 0) {
                nBand = b;
                nBit = std::countr_zero(nPairs);
                return;
            }
        }
        int nBest = 10;
        for (int b = 0; b < 3; ++b) {
            for (uint32_t nOpen = s.anOpen[b]; nOpen != 0; nOpen &= nOpen - 1) {
                int p = std::countr_zero(nOpen);
                int n = 0;
                for (int d = 0; d < 9; ++d) n += (s.anCand[d][b] >> p) & 1;
                if (n < nBest) {
                    nBest = n;
                    nBand = b;
                    nBit = p;
                }
            }
        }
    }
};

}  // namespace

int CountByBands(const int* aGrid, int nCap, int* aFirst, long long nBudget) {
    CBands s;
    for (int b = 0; b < 3; ++b) {
        s.anOpen[b] = FULL_BAND;
        for (int d = 0; d < 9; ++d) {
            s.anCand[d][b] = FULL_BAND;
            s.anPlaced[d][b] = 0;
        }
    }
    for (int b = 0; b < 3; ++b) {
        // The givens as a bit set first: a branch per cell on whether it is given would be
        // mispredicted about every third cell.
        const int* aBand = aGrid + 27 * b;
        uint32_t nGiven = 0;
        for (int p = 0; p < 27; ++p) nGiven |= static_cast<uint32_t>(aBand[p] != 0) << p;
        for (; nGiven != 0; nGiven &= nGiven - 1) {
            int p = std::countr_zero(nGiven);
            int d = aBand[p] - 1;
            if (!(s.anCand[d][b] & (1u << p))) return BANDS_CLASH;
            Place(s, d, b, p);
        }
    }
    CBandSearch search(nCap, aFirst, nBudget);
    search.Search(s, ALL_DIGIT_BITS);
    if (search.bStopped) return BANDS_STOPPED;
    return search.nFound > nCap ? nCap + 1 : search.nFound;
}

}  // namespace engine
