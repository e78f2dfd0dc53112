// The .sud loader on arbitrary bytes. A rejected file must leave the whole game exactly as it was;
// an accepted one must give a game within the document's limits that saves and loads back the same.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "document/doc_sudoku.h"
#include "fuzz/fuzz_check.h"
#include "platform/fakes/recording_services.h"
#include "tests/reliability/doc_snapshot.h"

namespace {

// A game in the middle of play, so that "unchanged" has something to compare: givens, player
// digits, struck candidates, a history with undo and redo entries, a name and the modified flag.
void MakeGameInProgress(CDocSuDoKu& doc) {
    doc.SetConfigureMode(true);
    const int aGivens[][3] = {{0, 0, 5}, {1, 4, 7}, {4, 4, 1}, {8, 8, 9}, {3, 6, 2}};
    for (const auto& g : aGivens) doc.SetDigit(g[0], g[1], g[2]);
    doc.SetConfigureMode(false);
    doc.SetDigit(2, 2, 4);
    doc.SetDigit(6, 1, 3);
    doc.SetCandidate(7, 7, 6, false);
    doc.SetCandidate(5, 0, 8, false);
    doc.OnEditUndo();
    doc.SetPathName("/games/in-progress.sud");
    doc.m_board.m_aAux[10] = 42;
}

void CheckLoadedGame(const CDocSuDoKu& doc) {
    Check(0 <= doc.m_nHistoryPos && doc.m_nHistoryPos <= doc.m_nHistoryCount &&
              doc.m_nHistoryCount <= HISTORY_SIZE,
          "0 <= pos <= count <= 1000");
    for (int i = 0; i < 81; ++i) {
        Check(doc.m_board.m_aCells[i] >= 0 && doc.m_board.m_aCells[i] <= 9, "cell digit 0..9");
        Check(doc.m_board.m_aSolution[i] >= 0 && doc.m_board.m_aSolution[i] <= 9,
              "solution digit 0..9");
        Check(!doc.m_board.m_abGiven[i] || doc.m_board.m_aCells[i] != 0, "a given shows a digit");
    }
    for (int k = 0; k < doc.m_nHistoryCount; ++k) {
        const CMove& move = doc.m_aHistory[k];
        Check(move.m_nRow >= 0 && move.m_nRow <= 8 && move.m_nCol >= 0 && move.m_nCol <= 8 &&
                  move.m_nValue >= 0 && move.m_nValue <= 9,
              "history entry in range");
    }
    Check(!doc.m_bConfigure, "a loaded game is in play mode");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    static platform::fakes::CFakePlatform* pFakes = new platform::fakes::CFakePlatform;
    pFakes->sound.played.clear();

    // Made once and copied: setting it up solves and rates a board every time.
    static const CDocSuDoKu* pInProgress = [] {
        auto* pDoc = new CDocSuDoKu;
        MakeGameInProgress(*pDoc);
        return pDoc;
    }();
    CDocSuDoKu doc = *pInProgress;
    const CDocSnapshot before = CDocSnapshot::Of(doc);
    const std::vector<uint8_t> bytes(pData, pData + nSize);

    if (!doc.LoadBytes(bytes)) {
        Check(CDocSnapshot::Of(doc) == before, "a rejected file leaves the game exactly as it was");
        return 0;
    }
    CheckLoadedGame(doc);

    // What Save writes from the loaded game loads again into the same game.
    const std::vector<uint8_t> stored = doc.StoreBytes();
    CDocSuDoKu again;
    Check(again.LoadBytes(stored), "a saved game loads");
    const CDocSnapshot first = CDocSnapshot::Of(doc), second = CDocSnapshot::Of(again);
    Check(first.aCells == second.aCells && first.abGiven == second.abGiven &&
              first.aAux == second.aAux && first.abEnabled == second.abEnabled,
          "save and load keep the board");
    Check(first.nHistoryPos == second.nHistoryPos && first.nHistoryCount == second.nHistoryCount &&
              std::equal(first.aHistory.begin(), first.aHistory.begin() + first.nHistoryCount,
                         second.aHistory.begin()),
          "save and load keep the history");

    // The loaded history can be walked to both ends without leaving the board.
    while (doc.CanUndo()) doc.OnEditUndo();
    while (doc.CanRedo()) doc.OnEditRedo();
    CheckLoadedGame(doc);
    return 0;
}
