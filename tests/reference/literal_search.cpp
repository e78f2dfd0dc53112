// Solution search and counting along the board's solving order.
#include "tests/reference/literal_board.h"
#include "engine/random.h"

namespace reference {

namespace {

constexpr float START_WEIGHT = 100.0f;  // above any real weight
constexpr float PEER_REDUCTION = 0.3f;  // per ordered peer, single precision on purpose

}  // namespace

void CLiteralBoard::BuildOrder(const int* aGrid) {
    CCellWeight aWeights[81];
    for (int i = 0; i < 81; ++i) {
        aWeights[i].m_bDone = aGrid[i] > 0;
        aWeights[i].m_fWeight =
            aWeights[i].m_bDone ? 0.0f
                                : static_cast<float>(GetCandidates(aGrid, i / 9, i % 9, true, nullptr));
    }
    m_nOrderCount = 0;
    for (CCellPos next = PickNextCell(aWeights); next.m_nRow >= 0; next = PickNextCell(aWeights)) {
        aWeights[next.m_nRow * 9 + next.m_nCol].m_bDone = true;
        m_aOrder[m_nOrderCount++] = next;
        LowerPeerWeights(aWeights, next.m_nRow, next.m_nCol);
    }
}

CCellPos CLiteralBoard::PickNextCell(CCellWeight aWeights[81]) {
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

void CLiteralBoard::LowerPeerWeights(CCellWeight aWeights[81], int nRow, int nCol) {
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

bool CLiteralBoard::FillRandom(int nDepth) {
    if (nDepth >= 81) return true;
    CCellPos pos = m_aOrder[nDepth];
    int nCell = pos.m_nRow * 9 + pos.m_nCol;
    int anList[10];
    int n = GetCandidates(m_aSolution, pos.m_nRow, pos.m_nCol, true, anList);
    for (int i = 0; i < n; ++i) {
        int j = engine::Rand() % n;
        int nSwap = anList[i];
        anList[i] = anList[j];
        anList[j] = nSwap;
    }
    for (int i = 0; i < n; ++i) {
        m_aSolution[nCell] = anList[i];
        if (FillRandom(nDepth + 1)) return true;
        m_aSolution[nCell] = 0;
    }
    return false;
}

int CLiteralBoard::CountFrom(int* aGrid, int nDepth, int nCap, bool bCountAll) {
    if (nDepth >= m_nOrderCount) return 1;
    CCellPos pos = m_aOrder[nDepth];
    int nCell = pos.m_nRow * 9 + pos.m_nCol;
    int anList[10];
    int n = GetCandidates(aGrid, pos.m_nRow, pos.m_nCol, true, anList);
    int nTotal = 0;
    for (int i = 0; i < n; ++i) {
        aGrid[nCell] = anList[i];
        int r = CountFrom(aGrid, nDepth + 1, nCap, bCountAll);
        if (!bCountAll && r >= 1) return r;
        nTotal += r;
        aGrid[nCell] = 0;
        if (nTotal > nCap) return nTotal;
    }
    return nTotal;
}

int CLiteralBoard::CountGivenSolutions(int nCap) {
    int aGrid[81];
    for (int i = 0; i < 81; ++i) aGrid[i] = m_abGiven[i] ? m_aSolution[i] : 0;
    BuildOrder(aGrid);
    return CountFrom(aGrid, 0, nCap, true);
}

int CLiteralBoard::Solve() {
    BuildOrder(m_aSolution);
    return CountFrom(m_aSolution, 0, 2, false);
}

}  // namespace reference
