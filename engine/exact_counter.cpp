#include "engine/exact_counter.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr uint16_t ALL_DIGITS = 0x1FF;  // bit d-1 stands for digit d

struct Search {
    uint16_t anRow[9];
    uint16_t anCol[9];
    uint16_t anBox[9];
    uint8_t anEmpty[81];  // the cells still to fill; the first nLeft are open
    int nCap;
    int nFound;

    // Depth-first over the most constrained open cell. Stops once nFound passes nCap.
    void Run(int nLeft) {
        if (nLeft == 0) {
            ++nFound;
            return;
        }
        int nBestIndex = 0;
        uint16_t nBestFree = 0;
        int nBestCount = 10;
        for (int i = 0; i < nLeft; ++i) {
            int nCell = anEmpty[i];
            int r = nCell / 9, c = nCell % 9, b = (r / 3) * 3 + c / 3;
            uint16_t nFree = ALL_DIGITS & ~(anRow[r] | anCol[c] | anBox[b]);
            int nCount = std::popcount(nFree);
            if (nCount < nBestCount) {
                nBestCount = nCount;
                nBestFree = nFree;
                nBestIndex = i;
                if (nCount <= 1) break;
            }
        }
        if (nBestCount == 0) return;
        int nCell = anEmpty[nBestIndex];
        anEmpty[nBestIndex] = anEmpty[nLeft - 1];
        anEmpty[nLeft - 1] = static_cast<uint8_t>(nCell);
        int r = nCell / 9, c = nCell % 9, b = (r / 3) * 3 + c / 3;
        while (nBestFree != 0 && nFound <= nCap) {
            uint16_t nBit = nBestFree & static_cast<uint16_t>(-nBestFree);
            nBestFree ^= nBit;
            anRow[r] |= nBit;
            anCol[c] |= nBit;
            anBox[b] |= nBit;
            Run(nLeft - 1);
            anRow[r] &= ~nBit;
            anCol[c] &= ~nBit;
            anBox[b] &= ~nBit;
        }
        anEmpty[nLeft - 1] = anEmpty[nBestIndex];
        anEmpty[nBestIndex] = static_cast<uint8_t>(nCell);
    }
};

}  // namespace

int CountCompletions(const int* aGrid, int nCap) {
    Search search{};
    search.nCap = nCap;
    int nLeft = 0;
    for (int i = 0; i < 81; ++i) {
        int d = aGrid[i];
        if (d == 0) {
            search.anEmpty[nLeft++] = static_cast<uint8_t>(i);
            continue;
        }
        uint16_t nBit = static_cast<uint16_t>(1u << (d - 1));
        int r = i / 9, c = i % 9;
        search.anRow[r] |= nBit;
        search.anCol[c] |= nBit;
        search.anBox[(r / 3) * 3 + c / 3] |= nBit;
    }
    search.Run(nLeft);
    return search.nFound > nCap ? nCap + 1 : search.nFound;
}

}  // namespace engine
