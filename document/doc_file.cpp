// Saving and loading .sud games.
#include <string>

#include "document/doc_sudoku.h"
#include "document/sud_codec.h"
#include "platform/files.h"
#include "platform/services.h"

namespace {

// A .sud file of the newest layout with a full history is about 13.5 KB; anything far beyond
// that is not a game.
constexpr size_t SUD_FILE_LIMIT = 16 * 1024 * 1024;

// A file of puzzles, one a line, of a few hundred thousand lines: Open takes its first.
constexpr size_t POSITION_FILE_LIMIT = 16 * 1024 * 1024;

const char* const BAD_FORMAT = "Unexpected file format.";

}  // namespace

std::vector<uint8_t> CDocSuDoKu::StoreBytes() const {
    return EncodeSud(m_board, m_aHistory, m_nHistoryPos, m_nHistoryCount);
}

bool CDocSuDoKu::LoadBytes(const std::vector<uint8_t>& bytes) {
    if (m_bBusy) return false;
    CSudGame game;
    std::string strWhy;
    if (!DecodeSud(bytes.data(), bytes.size(), HISTORY_SIZE, game, strWhy)) return false;

    for (int i = 0; i < 81; ++i) {
        m_board.m_aCells[i] = game.aCells[i];
        m_board.m_abGiven[i] = game.abGiven[i];
        m_board.m_aSolution[i] = game.abGiven[i] ? game.aCells[i] : 0;
        m_board.m_aAux[i] = game.aAux[i];
        for (int d = 1; d <= 9; ++d) m_board.m_abEnabled[i][d] = game.abEnabled[i][d];
    }
    m_nHistoryCount = static_cast<int>(game.history.size());
    m_nHistoryPos = game.nHistoryPos;
    for (int k = 0; k < m_nHistoryCount; ++k) m_aHistory[k] = game.history[k];
    m_bConfigure = false;
    m_board.Solve();
    // "Remove..." on an empty cell saves a given without a digit: it shows its solution digit,
    // so the board can still count as solved. Without a solution it stays an empty cell.
    for (int i = 0; i < 81; ++i) {
        if (!m_board.m_abGiven[i] || m_board.m_aCells[i] != 0) continue;
        if (m_board.m_aSolution[i] != 0)
            m_board.m_aCells[i] = m_board.m_aSolution[i];
        else
            m_board.m_abGiven[i] = false;
    }
    RefreshProperties();
    UpdateAllViews(HINT_PUZZLE_LOADED);
    return true;
}

bool CDocSuDoKu::SaveFile(const std::string& strPath, std::string& strError) {
    std::vector<uint8_t> bytes = StoreBytes();
    if (!platform::WriteFileAtomic(strPath, bytes.data(), bytes.size(), strError)) return false;
    SetPathName(strPath);
    SetModifiedFlag(false);
    return true;
}

CDocSuDoKu::LoadResult CDocSuDoKu::LoadFile(const std::string& strPath, std::string& strError) {
    if (m_bBusy) {
        strError = "a puzzle is being created";
        return LoadResult::ReadError;
    }
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(strPath, SUD_FILE_LIMIT, bytes, strError))
        return LoadResult::ReadError;
    // An empty file ends before its first value like any other short file: it is not a game.
    if (!LoadBytes(bytes)) {
        strError = BAD_FORMAT;
        return LoadResult::BadFormat;
    }
    SetPathName(strPath);
    SetModifiedFlag(false);
    // A program started with a file shows the New Game dialog at its first New.
    g_bFirstNewDocument = false;
    return LoadResult::Loaded;
}

bool CDocSuDoKu::OnOpenDocument(const std::string& strPath) {
    std::string strError;
    if (IsPositionFile(strPath)) {
        // Another program's file opens as Import reads it: a new game that no Save writes over it.
        std::vector<uint8_t> bytes;
        if (!m_bBusy && !platform::ReadWholeFile(strPath, POSITION_FILE_LIMIT, bytes, strError)) {
            platform::ShowMessage("Could not open the file " + strPath + ":\n" + strError + ".");
            return false;
        }
        if (!ImportText(std::string(bytes.begin(), bytes.end()))) return false;
        SetModifiedFlag(false);
        g_bFirstNewDocument = false;
        return true;
    }
    switch (LoadFile(strPath, strError)) {
    case LoadResult::Loaded:
        return true;
    case LoadResult::BadFormat:
        platform::ShowMessage(BAD_FORMAT);
        return false;
    case LoadResult::ReadError:
        break;
    }
    platform::ShowMessage("Could not open the file " + strPath + ":\n" + strError + ".");
    return false;
}

bool CDocSuDoKu::OnSaveDocument(const std::string& strPath) {
    std::string strError;
    if (SaveFile(strPath, strError)) return true;
    platform::ShowMessage("Could not save the file " + strPath + ":\n" + strError +
                          ".\nThe file on disk is unchanged.");
    return false;
}
