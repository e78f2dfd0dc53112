// The puzzle generator: a random full grid, then a short random walk that takes cells away and
// puts some back, keeping the unique puzzle with the fewest givens met on the way.
#include <cstdio>
#include <cstring>

#include "tests/reference/literal_board.h"
#include "engine/random.h"

namespace reference {

namespace {

constexpr int MAX_ADDS = 5;
constexpr int MAX_PASSES = 100;

// The cell that goes and comes back together with (nRow, nCol).
int MirrorOf(int nRow, int nCol, bool bSymmetric) {
    return bSymmetric ? (8 - nRow) * 9 + (8 - nCol) : nRow * 9 + nCol;
}

}  // namespace

bool CLiteralBoard::Generate(bool bSymmetric) {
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

    while (nAdds < MAX_ADDS) {
        BuildOrder(m_aSolution);
        int n = CountFrom(m_aSolution, 0, 2, true);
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
            int nCell = nRow * 9 + nCol, nMirror = MirrorOf(nRow, nCol, bSymmetric);
            m_aSolution[nCell] = aFull[nCell];
            m_aSolution[nMirror] = aFull[nMirror];
            nGivens += nMirror != nCell ? 2 : 1;
        } else {
            while (m_aSolution[nRow * 9 + nCol] == 0) {
                nRow = engine::Rand() % 9;
                nCol = engine::Rand() % 9;
            }
            int nCell = nRow * 9 + nCol, nMirror = MirrorOf(nRow, nCol, bSymmetric);
            int nTaken = nMirror != nCell ? 2 : 1;
            m_aSolution[nCell] = 0;
            m_aSolution[nMirror] = 0;
            nGivens -= nTaken;
            BuildOrder(m_aSolution);
            int m = CountFrom(m_aSolution, 0, 2, true);
            if (m >= 2 && engine::Rand() % 10 != 0) {
                m_aSolution[nCell] = aFull[nCell];
                m_aSolution[nMirror] = aFull[nMirror];
                nGivens += nTaken;
            }
        }
        if (++nPasses >= MAX_PASSES) break;
    }

    for (int i = 0; i < 81; ++i) {
        m_aSolution[i] = aFull[i];
        m_abGiven[i] = aBest[i] != 0;
        m_aCells[i] = aBest[i] != 0 ? aFull[i] : 0;
    }
    return bFound;
}

std::string CLiteralBoard::GetPatternKey() const {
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

}  // namespace reference
