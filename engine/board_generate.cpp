// The puzzle generator: a random full grid, then a short random walk that takes cells away and
// puts some back, keeping the unique puzzle with the fewest givens met on the way.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/board.h"
#include "engine/exact_counter.h"
#include "engine/random.h"
#include "engine/symmetry.h"

namespace {

constexpr int MAX_ADDS = 5;
constexpr int MAX_PASSES = 100;

// The walk asks "BuildOrder, then count with cap 2" up to 200 times per puzzle. The count does
// not depend on the order, so the orders are built only at the end, and only those that still
// show in m_aOrder: the last one, and before it each one that reached further (its stale tail).
// The generator is moved on as BuildOrder would have moved it (one draw per cell it places, that
// is per empty cell), and put back to where it was once the orders are rebuilt.
class COrderedCount {
public:
    // The number of completions of aGrid as far as the walk needs it: 0, 1, or 2 and more.
    int Count(const int* aGrid) {
        bool bSameGrid = Remember(aGrid);
        if (!bSameGrid) m_nLastCount = engine::CountCompletions(aGrid, 2);
        return m_nLastCount;
    }

    // The same (1, or 2 for two or more) for aGrid made from a puzzle with exactly one solution, aFull, by emptying the
    // cells of orbit. Any other solution must differ from aFull in one of those cells (else it
    // would solve the unique puzzle too), so it is enough to try their other candidates one at a
    // time, the orbit's other cells left empty.
    int CountAfterRemoval(const int* aGrid, const int* aFull, const engine::COrbit& orbit) {
        Remember(aGrid);
        int aWork[81];
        std::memcpy(aWork, aGrid, sizeof aWork);
        m_nLastCount = 1;
        for (int i = 0; i < orbit.nCount && m_nLastCount == 1; ++i) {
            int nEmptied = orbit.anCells[i];
            int nFree = FreeDigits(aWork, nEmptied) & ~(1 << aFull[nEmptied]);
            for (int d = 1; d <= 9 && m_nLastCount == 1; ++d) {
                if ((nFree & (1 << d)) == 0) continue;
                aWork[nEmptied] = d;
                if (engine::CountCompletions(aWork, 0) > 0) m_nLastCount = 2;
                aWork[nEmptied] = 0;
            }
        }
        return m_nLastCount;
    }

    // Replays the remembered orders into board, oldest first, leaving the generator where it is.
    void BuildOrders(CBoard& board) const {
        uint64_t nNow = engine::GetRandState();
        int aGrid[81];
        for (int b = 0; b < m_nBuilds; ++b) {
            const Build& build = m_aBuilds[b];
            for (int i = 0; i < 81; ++i) aGrid[i] = build.anGrid[i];
            engine::SetRandState(build.nState);
            board.BuildOrder(aGrid);
        }
        engine::SetRandState(nNow);
    }

private:
    // Notes the order BuildOrder would make for aGrid and moves the generator on past it.
    // True when aGrid is the grid counted last (the walk often counts the same grid twice).
    bool Remember(const int* aGrid) {
        bool bSameGrid = m_nBuilds > 0;
        int nEmpty = 0;
        for (int i = 0; i < 81; ++i) {
            if (aGrid[i] <= 0) ++nEmpty;
            if (bSameGrid && m_aBuilds[m_nBuilds - 1].anGrid[i] != aGrid[i]) bSameGrid = false;
        }
        // An order no longer than this one is wholly overwritten by it.
        while (m_nBuilds > 0 && m_aBuilds[m_nBuilds - 1].nEmpty <= nEmpty) --m_nBuilds;
        Build& build = m_aBuilds[m_nBuilds++];
        build.nState = engine::GetRandState();
        build.nEmpty = nEmpty;
        for (int i = 0; i < 81; ++i) build.anGrid[i] = static_cast<int8_t>(aGrid[i]);
        engine::SkipRand(static_cast<uint64_t>(nEmpty));
        return bSameGrid;
    }

    // Bit d set for each digit d that the row, column and box of nCell leave free.
    static int FreeDigits(const int* aGrid, int nCell) {
        int nRow = nCell / 9, nCol = nCell % 9, nTop = nRow - nRow % 3, nLeft = nCol - nCol % 3;
        int nUsed = 0;
        for (int k = 0; k < 9; ++k) {
            nUsed |= 1 << aGrid[nRow * 9 + k];
            nUsed |= 1 << aGrid[k * 9 + nCol];
            nUsed |= 1 << aGrid[(nTop + k / 3) * 9 + nLeft + k % 3];
        }
        return ~nUsed & 0x3FE;
    }

    struct Build {
        uint64_t nState;
        int nEmpty;
        int8_t anGrid[81];
    };
    // Strictly fewer empty cells from each entry to the next, so at most 82 entries.
    Build m_aBuilds[82];
    int m_nBuilds = 0;
    int m_nLastCount = 0;
};

}  // namespace

bool CBoard::Generate(bool bSymmetric) {
    return Generate(bSymmetric ? engine::ESymmetry::POINT : engine::ESymmetry::NONE);
}

// The draws of the walk do not depend on the kind, so none and point make the puzzles they made
// when a cell's only partner was its point image.
bool CBoard::Generate(engine::ESymmetry eKind) {
    for (int i = 0; i < 81; ++i) {
        m_aSolution[i] = 0;
        m_aCells[i] = 0;
        m_abGiven[i] = false;
    }
    BuildOrder(m_aSolution);
    if (!FillRandom(0)) return false;

    int aFull[81];
    int aBest[81] = {};
    std::memcpy(aFull, m_aSolution, sizeof aFull);
    int nGivens = 81, nBestGivens = 81, nAdds = 0, nPasses = 0;
    bool bFound = false;
    COrderedCount counter;

    while (nAdds < MAX_ADDS) {
        int n = counter.Count(m_aSolution);
        if (n == 1 && nGivens < nBestGivens) {
            nBestGivens = nGivens;
            std::memcpy(aBest, m_aSolution, sizeof aBest);
            bFound = true;
        }
        int nRow = engine::Rand() % 9;
        int nCol = engine::Rand() % 9;
        if (n >= 2) {
            ++nAdds;
            while (m_aSolution[nRow * 9 + nCol] != 0) {
                nRow = engine::Rand() % 9;
                nCol = engine::Rand() % 9;
            }
            const engine::COrbit& orbit = engine::OrbitOf(eKind, nRow * 9 + nCol);
            for (int i = 0; i < orbit.nCount; ++i) m_aSolution[orbit.anCells[i]] = aFull[orbit.anCells[i]];
            nGivens += orbit.nCount;
        } else {
            while (m_aSolution[nRow * 9 + nCol] == 0) {
                nRow = engine::Rand() % 9;
                nCol = engine::Rand() % 9;
            }
            const engine::COrbit& orbit = engine::OrbitOf(eKind, nRow * 9 + nCol);
            for (int i = 0; i < orbit.nCount; ++i) m_aSolution[orbit.anCells[i]] = 0;
            nGivens -= orbit.nCount;
            // n is 1 here: the working puzzle is a part of the full grid, so it has a solution.
            int m = n == 1 ? counter.CountAfterRemoval(m_aSolution, aFull, orbit) : counter.Count(m_aSolution);
            if (m >= 2 && engine::Rand() % 10 != 0) {
                for (int i = 0; i < orbit.nCount; ++i) m_aSolution[orbit.anCells[i]] = aFull[orbit.anCells[i]];
                nGivens += orbit.nCount;
            }
        }
        if (++nPasses >= MAX_PASSES) break;
    }
    counter.BuildOrders(*this);

    for (int i = 0; i < 81; ++i) {
        m_aSolution[i] = aFull[i];
        m_abGiven[i] = aBest[i] != 0;
        m_aCells[i] = aBest[i] != 0 ? aFull[i] : 0;
    }
    return bFound;
}

std::string CBoard::GetPatternKey() const {
    std::string strKey;
    char szPart[16];
    for (int nBoxRow = 0; nBoxRow < 9; nBoxRow += 3) {
        for (int nBoxCol = 0; nBoxCol < 9; nBoxCol += 3) {
            int nMask = 0;
            for (int r = nBoxRow; r < nBoxRow + 3; ++r)
                for (int c = nBoxCol; c < nBoxCol + 3; ++c)
                    nMask = nMask * 2 + (m_abGiven[r * 9 + c] ? 1 : 0);
            std::snprintf(szPart, sizeof szPart, ":%d", nMask);
            strKey += szPart;
            for (int r = nBoxRow; r < nBoxRow + 3; ++r) {
                const int* aRow = &m_aSolution[r * 9 + nBoxCol];
                std::snprintf(szPart, sizeof szPart, ".%d", aRow[0] * 169 + aRow[1] * 13 + aRow[2]);
                strKey += szPart;
            }
        }
    }
    return strKey;
}
