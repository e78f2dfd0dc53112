// The twelve logical solving steps and the hint entry. Each step stops at its first find, and
// either reports it, describes it in a message box or carries it out.
#include <cstdio>
#include <string>

#include "tests/reference/literal_board.h"
#include "platform/message_box.h"

namespace reference {

namespace {

template <class... Args>
std::string Format(const char* szFormat, Args... args) {
    char szBuffer[160];
    std::snprintf(szBuffer, sizeof szBuffer, szFormat, args...);
    return szBuffer;
}

void ShowHint(const std::string& strText) {
    platform::ShowMessage(strText, platform::MB_OK, platform::HELP_CONTEXT_HINT);
}

}  // namespace

int CLiteralBoard::CollectCells(CCellCandidates aOut[9], int nTop, int nLeft, int nHeight,
                         int nWidth) const {
    int nCount = 0;
    for (int r = nTop; r < nTop + nHeight; ++r) {
        for (int c = nLeft; c < nLeft + nWidth; ++c) {
            if (m_aCells[r * 9 + c] != 0) continue;
            int anList[10];
            int n = GetCandidates(m_aCells, r, c, false, anList);
            if (n == 0) continue;
            CCellCandidates& rec = aOut[nCount++];
            rec.m_set.Reset();
            for (int i = 0; i < n; ++i) rec.m_set.Add(anList[i]);
            rec.m_nRow = r;
            rec.m_nCol = c;
        }
    }
    return nCount;
}

bool CLiteralBoard::FindNakedSingle(int nMode) {
    for (int i = 0; i < 81; ++i) {
        if (m_aCells[i] != 0) continue;
        int anList[10];
        if (GetCandidates(m_aCells, i / 9, i % 9, false, anList) != 1) continue;
        if (nMode == STEP_SHOW)
            ShowHint(Format("Somewhere, there is a cell that only allows the figure %d!", anList[0]));
        else if (nMode == STEP_APPLY)
            m_aCells[i] = anList[0];
        return true;
    }
    return false;
}

int CLiteralBoard::FindHiddenSingle(int nTop, int nLeft, int nHeight, int nWidth, int nMode) {
    int anTally[10] = {};
    for (int r = nTop; r < nTop + nHeight; ++r) {
        for (int c = nLeft; c < nLeft + nWidth; ++c) {
            int anList[10];
            int n = GetCandidates(m_aCells, r, c, false, anList);
            for (int i = 0; i < n; ++i) anTally[anList[i]] += 1;
        }
    }
    int nResult = 0;
    for (int d = 9; d >= 1 && nResult == 0; --d)
        if (anTally[d] == 1) nResult = d;
    if (nMode == STEP_APPLY && nResult != 0) {
        for (int r = nTop; r < nTop + nHeight; ++r) {
            for (int c = nLeft; c < nLeft + nWidth; ++c) {
                int anList[10];
                int n = GetCandidates(m_aCells, r, c, false, anList);
                for (int i = 0; i < n; ++i)
                    if (anList[i] == nResult) m_aCells[r * 9 + c] = nResult;
            }
        }
    }
    return nResult;
}

bool CLiteralBoard::FindHiddenSingleInBox(int nMode) {
    for (int nTop = 0; nTop < 9; nTop += 3) {
        for (int nLeft = 0; nLeft < 9; nLeft += 3) {
            int d = FindHiddenSingle(nTop, nLeft, 3, 3, nMode);
            if (d == 0) continue;
            if (nMode == STEP_SHOW)
                ShowHint(Format("There is a 3x3-region that only allows the figure %d at one place!", d));
            return true;
        }
    }
    return false;
}

bool CLiteralBoard::FindHiddenSingleInLine(int nMode) {
    for (int r = 0; r < 9; ++r) {
        int d = FindHiddenSingle(r, 0, 1, 9, nMode);
        if (d == 0) continue;
        if (nMode == STEP_SHOW)
            ShowHint(Format("There is one row that only allows the figure %d at one place!", d));
        return true;
    }
    for (int c = 0; c < 9; ++c) {
        int d = FindHiddenSingle(0, c, 9, 1, nMode);
        if (d == 0) continue;
        if (nMode == STEP_SHOW)
            ShowHint(Format("There is one column that only allows the figure %d at one place!", d));
        return true;
    }
    return false;
}

bool CLiteralBoard::FindLineBox(bool bRows, int nMode) {
    for (int i = 0; i < 9; ++i) {
        CCellCandidates aList[9];
        int nCount = bRows ? CollectCells(aList, i, 0, 1, 9) : CollectCells(aList, 0, i, 9, 1);
        for (int d = 1; d <= 9; ++d) {
            int nBox = -1;
            bool bSame = true;
            for (int k = 0; k < nCount && bSame; ++k) {
                if (!aList[k].m_set.m_abHas[d]) continue;
                int nPos = bRows ? aList[k].m_nCol / 3 : aList[k].m_nRow / 3;
                if (nBox == -1)
                    nBox = nPos;
                else if (nBox != nPos)
                    bSame = false;
            }
            if (nBox == -1 || !bSame) continue;
            CCellCandidates aBox[9];
            int nBoxCount = bRows ? CollectCells(aBox, (i / 3) * 3, 3 * nBox, 3, 3)
                                  : CollectCells(aBox, 3 * nBox, (i / 3) * 3, 3, 3);
            for (int k = 0; k < nBoxCount; ++k) {
                const CCellCandidates& rec = aBox[k];
                if (!rec.m_set.m_abHas[d]) continue;
                if ((bRows ? rec.m_nRow : rec.m_nCol) == i) continue;
                if (nMode == STEP_SHOW)
                    ShowHint(bRows ? Format("On row %d, all %d-digits belong to the same block", i + 1, d)
                                   : Format("On column %d, all %d-digits belong to the same block", i + 1, d));
                else if (nMode == STEP_APPLY)
                    m_abEnabled[rec.m_nRow * 9 + rec.m_nCol][d] = false;
                return true;
            }
        }
    }
    return false;
}

bool CLiteralBoard::FindBoxLine(int nTop, int nLeft, int nSize, int nMode) {
    CCellCandidates aList[9];
    int nCount = CollectCells(aList, nTop, nLeft, nSize, nSize);
    for (int d = 1; d <= 9; ++d) {
        int nRow = -1, nCol = -1;
        bool bAny = false, bSameRow = true, bSameCol = true;
        for (int k = 0; k < nCount; ++k) {
            if (!aList[k].m_set.m_abHas[d]) continue;
            if (!bAny) {
                nRow = aList[k].m_nRow;
                nCol = aList[k].m_nCol;
                bAny = true;
            } else {
                if (aList[k].m_nRow != nRow) bSameRow = false;
                if (aList[k].m_nCol != nCol) bSameCol = false;
            }
        }
        int r = bAny && bSameRow ? nRow : -1;
        int c = bAny && bSameCol ? nCol : -1;
        if (r != -1) {
            CCellCandidates aRow[9];
            int nRowCount = CollectCells(aRow, r, 0, 1, 9);
            for (int k = 0; k < nRowCount; ++k) {
                const CCellCandidates& rec = aRow[k];
                if (!rec.m_set.m_abHas[d] || (rec.m_nCol >= nLeft && rec.m_nCol < nLeft + nSize))
                    continue;
                if (nMode == STEP_SHOW)
                    ShowHint(Format("In block (%d,%d), all %d-digits belong to the same row",
                                    nTop / nSize + 1, nLeft / nSize + 1, d));
                else if (nMode == STEP_APPLY)
                    m_abEnabled[rec.m_nRow * 9 + rec.m_nCol][d] = false;
                return true;
            }
        } else if (c != -1) {
            CCellCandidates aCol[9];
            int nColCount = CollectCells(aCol, 0, c, 9, 1);
            for (int k = 0; k < nColCount; ++k) {
                const CCellCandidates& rec = aCol[k];
                if (!rec.m_set.m_abHas[d] || (rec.m_nRow >= nTop && rec.m_nRow < nTop + nSize))
                    continue;
                if (nMode == STEP_SHOW)
                    ShowHint(Format("In block (%d,%d), all %d-digits belong to the same column",
                                    nTop / nSize + 1, nLeft / nSize + 1, d));
                else if (nMode == STEP_APPLY)
                    m_abEnabled[rec.m_nRow * 9 + rec.m_nCol][d] = false;
                return true;
            }
        }
    }
    return false;
}

bool CLiteralBoard::FindBoxLineAll(int nMode) {
    for (int nTop = 0; nTop < 9; nTop += 3)
        for (int nLeft = 0; nLeft < 9; nLeft += 3)
            if (FindBoxLine(nTop, nLeft, 3, nMode)) return true;
    return false;
}

bool CLiteralBoard::FindCoveredSubset(const CCellCandidates* aList, int nCount, CDigitSet acc,
                               int* anChosen, int nDepth, int nN, int nMode) {
    if (nDepth == nN) {
        for (int k = 0; k < nCount; ++k) {
            bool bChosen = false;
            for (int j = 0; j < nN; ++j)
                if (anChosen[j] == k) bChosen = true;
            if (bChosen) continue;
            for (int d = 1; d <= 9; ++d) {
                if (!aList[k].m_set.m_abHas[d] || !acc.m_abHas[d]) continue;
                if (nMode == STEP_SHOW)
                    ShowHint(Format("In a certain region, %d cells are covered by %s. Do some disabling",
                                    nN, acc.Format().c_str()));
                else if (nMode == STEP_APPLY)
                    m_abEnabled[aList[k].m_nRow * 9 + aList[k].m_nCol][d] = false;
                return true;
            }
        }
        return false;
    }
    for (int i = nDepth == 0 ? 0 : anChosen[nDepth - 1] + 1; i < nCount; ++i) {
        if (aList[i].m_set.m_nCount > nN) continue;
        CDigitSet u = acc;
        u.Unite(aList[i].m_set);
        if (u.m_nCount > nN) continue;
        anChosen[nDepth] = i;
        if (FindCoveredSubset(aList, nCount, u, anChosen, nDepth + 1, nN, nMode)) return true;
    }
    return false;
}

bool CLiteralBoard::FindSubsetInRect(int nN, int nTop, int nLeft, int nHeight, int nWidth, int nMode) {
    CCellCandidates aList[9];
    int nCount = CollectCells(aList, nTop, nLeft, nHeight, nWidth);
    CDigitSet acc;
    acc.Reset();
    int anChosen[4] = {};
    return FindCoveredSubset(aList, nCount, acc, anChosen, 0, nN, nMode);
}

bool CLiteralBoard::FindSubsetInBoxes(int nN, int nMode) {
    for (int nTop = 0; nTop < 9; nTop += 3)
        for (int nLeft = 0; nLeft < 9; nLeft += 3)
            if (FindSubsetInRect(nN, nTop, nLeft, 3, 3, nMode)) return true;
    return false;
}

bool CLiteralBoard::FindSubsetInLines(int nN, int nMode) {
    for (int r = 0; r < 9; ++r)
        if (FindSubsetInRect(nN, r, 0, 1, 9, nMode)) return true;
    for (int c = 0; c < 9; ++c)
        if (FindSubsetInRect(nN, 0, c, 9, 1, nMode)) return true;
    return false;
}

bool CLiteralBoard::RunStep(int nStep, int nMode) {
    switch (nStep) {
        case 1: return FindNakedSingle(nMode);
        case 2: return FindHiddenSingleInBox(nMode);
        case 3: return FindHiddenSingleInLine(nMode);
        case 4: return FindLineBox(true, nMode);
        case 5: return FindLineBox(false, nMode);
        case 6: return FindBoxLineAll(nMode);
        case 7: return FindSubsetInBoxes(2, nMode);
        case 8: return FindSubsetInLines(2, nMode);
        case 9: return FindSubsetInBoxes(3, nMode);
        case 10: return FindSubsetInLines(3, nMode);
        case 11: return FindSubsetInBoxes(4, nMode);
        case 12: return FindSubsetInLines(4, nMode);
        default: return false;
    }
}

int CLiteralBoard::ApplyEasiestStep() {
    for (int nStep = 1; nStep <= 12; ++nStep)
        if (RunStep(nStep, STEP_APPLY)) return nStep;
    return 0;
}

bool CLiteralBoard::GiveHint(int nMode) {
    for (int nStep = 1; nStep <= 12; ++nStep)
        if (RunStep(nStep, nMode)) return true;
    if (nMode == STEP_SHOW) platform::ShowMessage("Sorry, no hints aviable!", platform::MB_OK, 0);
    return false;
}

}  // namespace reference
