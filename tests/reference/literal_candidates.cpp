// The board record itself and candidate computation.
#include "tests/reference/literal_board.h"

namespace reference {

CLiteralBoard::CLiteralBoard() {
    for (CCellPos& pos : m_aOrder) pos = {-1, -1};
    m_nOrderCount = 0;
    Clear();
}

void CLiteralBoard::Clear() {
    for (int i = 0; i < 81; ++i) {
        m_aSolution[i] = 0;
        m_aCells[i] = 0;
        m_aAux[i] = 0;
        m_abGiven[i] = false;
        for (bool& bEnabled : m_abEnabled[i]) bEnabled = true;
    }
}

void CLiteralBoard::ResetToGivens() {
    for (int i = 0; i < 81; ++i) {
        m_aCells[i] = m_abGiven[i] ? m_aSolution[i] : 0;
        for (bool& bEnabled : m_abEnabled[i]) bEnabled = true;
    }
}

void CLiteralBoard::TallyRow(const int* aGrid, int nRow, int anTally[10]) {
    for (int c = 0; c < 9; ++c) anTally[aGrid[nRow * 9 + c]] += 1;
}

void CLiteralBoard::TallyCol(const int* aGrid, int nCol, int anTally[10]) {
    for (int r = 0; r < 9; ++r) anTally[aGrid[r * 9 + nCol]] += 1;
}

void CLiteralBoard::TallyBox(const int* aGrid, int nRow, int nCol, int anTally[10]) {
    int nTop = nRow - nRow % 3;
    int nLeft = nCol - nCol % 3;
    for (int r = nTop; r < nTop + 3; ++r)
        for (int c = nLeft; c < nLeft + 3; ++c) anTally[aGrid[r * 9 + c]] += 1;
}

int CLiteralBoard::CountMissing(const int anTally[10]) {
    int nMissing = 0;
    for (int d = 1; d <= 9; ++d)
        if (anTally[d] == 0) ++nMissing;
    return nMissing;
}

int CLiteralBoard::GetCandidates(const int* aGrid, int nRow, int nCol, bool bAll, int* pOut) const {
    if (aGrid[nRow * 9 + nCol] != 0) return 0;
    int anTally[10] = {};
    TallyRow(aGrid, nRow, anTally);
    TallyCol(aGrid, nCol, anTally);
    TallyBox(aGrid, nRow, nCol, anTally);
    if (pOut == nullptr) return CountMissing(anTally);
    const bool* abEnabled = m_abEnabled[nRow * 9 + nCol];
    int n = 0;
    for (int d = 1; d <= 9; ++d)
        if (anTally[d] == 0 && (bAll || abEnabled[d])) pOut[n++] = d;
    return n;
}

int CLiteralBoard::GetSingleCandidate(int nRow, int nCol) const {
    int anList[10];
    return GetCandidates(m_aCells, nRow, nCol, false, anList) == 1 ? anList[0] : 0;
}

}  // namespace reference
