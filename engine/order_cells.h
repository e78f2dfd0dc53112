// The board's solving order, m_aOrder: 81 cell positions that BuildOrder may leave pending.
//
// Ranking the cells is most of what BuildOrder costs, and a count from the top does not need the
// order at all. So BuildOrder may only take its draws from the generator (moving it on exactly as
// the ranking would) and note what the ranking needs; the positions are worked out the first time
// anything reads the order. Until then the 648 bytes of the array hold that note instead:
//
//   pending:  int INT_MIN (where a[0].m_nRow would be) | uint64 generator state before the draws
//             | int8[81] the grid, clipped to -1..10 | uint8[81] the order before,
//             one cell per entry (0xFF for {-1, -1}), kept for its stale tail
//   settled:  CCellPos[81]
//
// Every read goes through Settle, so what anyone sees is exactly what an eager BuildOrder leaves.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/cell_pos.h"

class COrderCells {
public:
    static constexpr uint8_t NO_CELL = 0xFF;

    COrderCells() {
        for (CCellPos& pos : m_u.a) pos = {-1, -1};
    }

    template <class Index>
    CCellPos& operator[](Index k) {
        Settle();
        return m_u.a[k];
    }
    template <class Index>
    const CCellPos& operator[](Index k) const {
        Settle();
        return m_u.a[k];
    }
    CCellPos* begin() { return Settled(); }
    CCellPos* end() { return Settled() + 81; }
    const CCellPos* begin() const { return Settled(); }
    const CCellPos* end() const { return Settled() + 81; }
    operator CCellPos*() { return Settled(); }
    operator const CCellPos*() const { return Settled(); }

    bool IsPending() const { return m_u.pending.nMarker == INT_MIN; }
    // Pending only: the grid the order is for, each value clipped to -1..10 (what ranking needs).
    const int8_t* PendingGrid() const { return m_u.pending.anGrid; }
    int PendingCount() const { return m_u.pending.nCount; }

    // Notes a BuildOrder whose draws start at generator state nRandState; false (nothing
    // noted) when the order before cannot be kept in the note, and then the caller ranks now.
    bool Defer(const int8_t anGrid[81], int nCount, uint64_t nRandState);
    void Settle() const;

private:
    CCellPos* Settled() const {
        Settle();
        return m_u.a;
    }

    struct CPending {
        int nMarker;
        int nCount;
        uint64_t nRandState;
        int8_t anGrid[81];
        uint8_t anBefore[81];
    };
    union CStorage {
        CCellPos a[81];
        CPending pending;
    };
    mutable CStorage m_u;
};

static_assert(sizeof(COrderCells) == 81 * sizeof(CCellPos), "m_aOrder keeps the array's size");
