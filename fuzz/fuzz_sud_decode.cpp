// The .sud reader alone on arbitrary bytes: no game, no solving, so it runs fast enough to go
// deep. An accepted file holds only values within the limits and reads back the same after it is
// written in the newest layout; a rejected one says why.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/doc_sudoku.h"
#include "document/sud_codec.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    CSudGame game;
    std::string strError;
    if (!DecodeSud(pData, nSize, HISTORY_SIZE, game, strError)) {
        Check(!strError.empty(), "a rejected file says why");
        return 0;
    }
    Check(game.nLevel >= 1, "a level of 1 or more");
    Check(game.bHasCandidates == (game.nLevel >= 2), "candidates are stored from level 2 on");
    const int nCount = static_cast<int>(game.history.size());
    Check(nCount <= HISTORY_SIZE, "history count within the limit");
    Check(0 <= game.nHistoryPos && game.nHistoryPos <= nCount, "0 <= position <= count");
    for (int i = 0; i < 81; ++i) Check(game.aCells[i] >= 0 && game.aCells[i] <= 9, "digit 0..9");
    for (const CMove& move : game.history)
        Check(move.m_nRow >= 0 && move.m_nRow <= 8 && move.m_nCol >= 0 && move.m_nCol <= 8 &&
                  move.m_nValue >= 0 && move.m_nValue <= 9,
              "history entry in range");

    // Written in the newest layout, the game reads back field for field.
    CBoard board;
    for (int i = 0; i < 81; ++i) {
        board.m_aCells[i] = game.aCells[i];
        board.m_abGiven[i] = game.abGiven[i];
        board.m_aAux[i] = game.aAux[i];
        for (int d = 1; d <= 9; ++d) board.m_abEnabled[i][d] = game.abEnabled[i][d];
    }
    const std::vector<uint8_t> bytes =
        EncodeSud(board, game.history.data(), game.nHistoryPos, nCount);
    CSudGame again;
    Check(DecodeSud(bytes.data(), bytes.size(), HISTORY_SIZE, again, strError),
          "a written game reads back");
    Check(again.nLevel == SUD_MARKER - 9 && again.bHasCandidates, "written in the newest layout");
    for (int i = 0; i < 81; ++i) {
        Check(again.aCells[i] == game.aCells[i] && again.abGiven[i] == game.abGiven[i] &&
                  again.aAux[i] == game.aAux[i],
              "the cells read back");
        for (int d = 1; d <= 9; ++d)
            Check(again.abEnabled[i][d] == game.abEnabled[i][d], "the candidate flags read back");
    }
    Check(again.nHistoryPos == game.nHistoryPos && again.history.size() == game.history.size(),
          "the history's position and count read back");
    for (int k = 0; k < nCount; ++k)
        Check(again.history[k].m_nRow == game.history[k].m_nRow &&
                  again.history[k].m_nCol == game.history[k].m_nCol &&
                  again.history[k].m_nValue == game.history[k].m_nValue,
              "the history entries read back");
    return 0;
}
