// The document's game state, its moves and the history that undoes and redoes them.
#include "document/doc_sudoku.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "document/format_text.h"
#include "engine/random.h"
#include "platform/services.h"

namespace {

bool IsCell(int nRow, int nCol) { return nRow >= 0 && nRow < 9 && nCol >= 0 && nCol < 9; }

}  // namespace

CDocSuDoKu::CDocSuDoKu() : m_nHistoryPos(0), m_nHistoryCount(0), m_bConfigure(false),
                           m_bPreferSymmetric(false), m_nPropertyCount(0) {
    for (CMove& move : m_aHistory) move = {-1, -1, -1, MOVE_DIGIT};
    engine::Srand(platform::TickCount());
}

void CDocSuDoKu::AddObserver(IDocObserver* pObserver) {
    if (pObserver && std::find(m_observers.begin(), m_observers.end(), pObserver) == m_observers.end())
        m_observers.push_back(pObserver);
}

void CDocSuDoKu::RemoveObserver(IDocObserver* pObserver) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), pObserver),
                      m_observers.end());
}

void CDocSuDoKu::UpdateAllViews(int nHint) {
    // Another game, or the player's figures all erased: the step to find is gone with the start.
    if (nHint == HINT_NEW_GAME || nHint == HINT_PUZZLE_LOADED || nHint == HINT_ERASE_ALL) m_lesson.reset();
    // A copy, so that an observer may come or go while the hint is delivered.
    std::vector<IDocObserver*> observers = m_observers;
    for (IDocObserver* pObserver : observers) pObserver->OnDocumentUpdate(nHint);
}

CMove CDocSuDoKu::ApplyMove(CMove move) {
    CMove result = move;
    if (!IsCell(move.m_nRow, move.m_nCol)) return result;
    int nCell = move.m_nRow * 9 + move.m_nCol;
    if (move.m_nKind == MOVE_DIGIT) {
        if (move.m_nValue < 0 || move.m_nValue > 9) return result;
        if (m_bConfigure) {
            result.m_nValue = m_board.m_aSolution[nCell];
            m_board.m_aSolution[nCell] = move.m_nValue;
            m_board.m_aCells[nCell] = move.m_nValue;
            m_board.m_abGiven[nCell] = move.m_nValue != 0;
            RefreshProperties();
            return result;
        }
        // A given keeps its figure in play mode, also when an old move (made before "Remove..."
        // turned the cell into a given) comes back through Undo.
        if (m_board.m_abGiven[nCell]) return result;
        result.m_nValue = m_board.m_aCells[nCell];
        m_board.m_aCells[nCell] = move.m_nValue;
        return result;
    }
    if (m_bConfigure || move.m_nValue < 1 || move.m_nValue > 9) return result;
    bool& bEnabled = m_board.m_abEnabled[nCell][move.m_nValue];
    if (move.m_nKind == MOVE_ENABLE && !bEnabled) {
        bEnabled = true;
        UpdateAllViews(HINT_CANDIDATES_CHANGED);
        result.m_nKind = MOVE_DISABLE;
    } else if (move.m_nKind == MOVE_DISABLE && bEnabled) {
        bEnabled = false;
        UpdateAllViews(HINT_CANDIDATES_CHANGED);
        result.m_nKind = MOVE_ENABLE;
    }
    return result;
}

int CDocSuDoKu::RecordMove(CMove move) {
    int p = m_nHistoryPos;
    if (p >= HISTORY_SIZE) {
        // Full: the oldest entry goes, so that the newest HISTORY_SIZE moves stay undoable.
        std::memmove(&m_aHistory[0], &m_aHistory[1], sizeof(CMove) * (HISTORY_SIZE - 1));
        p = HISTORY_SIZE - 1;
        m_nHistoryCount = HISTORY_SIZE - 1;
    }
    bool bKeepRedo = p < m_nHistoryCount && m_aHistory[p] == move;
    m_aHistory[p] = move;
    m_nHistoryPos = p + 1;
    if (!bKeepRedo) m_nHistoryCount = p + 1;
    return m_nHistoryPos;
}

void CDocSuDoKu::SetDigit(int nRow, int nCol, int nDigit) {
    if (m_bBusy || !IsCell(nRow, nCol) || nDigit < 0 || nDigit > 9) return;
    CMove move{nRow, nCol, nDigit, MOVE_DIGIT};
    CMove result = ApplyMove(move);
    if (!(result == move)) {
        RecordMove(result);
        SetModifiedFlag(true);
    }
    // Checked after every call in play mode, so the same digit again replays the sound.
    if (!IsSolved()) return;
    int nScore = 0;
    int nRating = m_board.Rate(&nScore);
    platform::PlayWave(nRating > 4 ? platform::WAVE_SOLVED_HARD : platform::WAVE_SOLVED);
    UpdateAllViews(HINT_SOLVED);
}

bool CDocSuDoKu::IsSolved() const {
    if (m_bConfigure) return false;
    for (int i = 0; i < 81; ++i)
        if (m_board.m_aCells[i] == 0 || m_board.m_aCells[i] != m_board.m_aSolution[i]) return false;
    return true;
}

void CDocSuDoKu::SetCandidate(int nRow, int nCol, int nDigit, bool bEnable) {
    if (m_bBusy || !IsCell(nRow, nCol) || nDigit < 1 || nDigit > 9) return;
    CMove move{nRow, nCol, nDigit, bEnable ? MOVE_ENABLE : MOVE_DISABLE};
    CMove result = ApplyMove(move);
    if (!(result == move)) {
        RecordMove(result);
        SetModifiedFlag(true);
    }
}

void CDocSuDoKu::SetConfigureMode(bool bConfigure) {
    if (m_bBusy) return;
    m_bConfigure = bConfigure;
    if (bConfigure) {
        m_lesson.reset();
        return;
    }
    m_board.Solve();
    RefreshProperties();
}

void CDocSuDoKu::OnEditUndo() {
    if (m_bBusy || !CanUndo()) return;
    --m_nHistoryPos;
    m_aHistory[m_nHistoryPos] = ApplyMove(m_aHistory[m_nHistoryPos]);
    SetModifiedFlag(true);
    UpdateAllViews(HINT_CELLS_CHANGED);
}

void CDocSuDoKu::OnEditRedo() {
    if (m_bBusy || !CanRedo()) return;
    m_aHistory[m_nHistoryPos] = ApplyMove(m_aHistory[m_nHistoryPos]);
    ++m_nHistoryPos;
    SetModifiedFlag(true);
    UpdateAllViews(HINT_CELLS_CHANGED);
}

// Neither command can be undone (the history no longer matches the board afterwards), so each
// asks first when the player's work would be lost.
void CDocSuDoKu::OnEditClearSolution() {
    if (m_bBusy) return;
    int nFigures = 0;
    bool bDisabled = false;
    for (int i = 0; i < 81; ++i) {
        if (!m_board.m_abGiven[i] && m_board.m_aCells[i] != 0) ++nFigures;
        for (int d = 1; d <= 9; ++d)
            if (!m_board.m_abEnabled[i][d]) bDisabled = true;
    }
    if (nFigures > 0 || bDisabled) {
        std::string strQuestion = "Enable all candidates again?";
        if (nFigures == 1)
            strQuestion = "Clear the 1 figure you have written?";
        else if (nFigures > 1)
            strQuestion = FormatText("Clear all %d figures you have written?", nFigures);
        if (platform::ShowMessage(strQuestion, platform::MB_YESNO) != platform::IDYES) return;
    }
    m_board.ResetToGivens();
    UpdateAllViews(HINT_CELLS_CHANGED);
}

void CDocSuDoKu::OnEditEraseAll() {
    if (m_bBusy) return;
    if (std::any_of(std::begin(m_board.m_aCells), std::end(m_board.m_aCells),
                    [](int n) { return n != 0; }) &&
        platform::ShowMessage("Erase the whole puzzle and every figure?", platform::MB_YESNO) !=
            platform::IDYES)
        return;
    m_board.Clear();
    m_bConfigure = true;
    RefreshProperties();
    UpdateAllViews(HINT_ERASE_ALL);
}
