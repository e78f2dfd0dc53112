// The new-document request: the New Game dialog, then an empty board for manual entry or a
// created puzzle in play mode.
#include "document/doc_sudoku.h"

bool CDocSuDoKu::OnNewDocument(INewGameDialog* pDialog) {
    if (m_bBusy) return false;
    bool bFirst = g_bFirstNewDocument;
    int nChoice = 0;
    // The dialog comes first, so that Cancel leaves the game, its name and its state alone.
    if (!bFirst && (pDialog == nullptr || !pDialog->Run(nChoice))) return false;

    SetPathName("");
    SetModifiedFlag(false);
    m_board.Clear();
    m_bConfigure = true;
    m_nHistoryPos = 0;
    m_nHistoryCount = 0;
    RefreshProperties();
    if (bFirst) {
        g_bFirstNewDocument = false;
        return true;
    }
    UpdateAllViews(HINT_NEW_GAME);
    if (nChoice == 1) {
        CreatePuzzle(g_nPreferredRating, true);
        m_bConfigure = false;
        RefreshProperties();
        UpdateAllViews(HINT_PUZZLE_LOADED);
    }
    return true;
}
