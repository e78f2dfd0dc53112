// Import: puzzle text reduced to 81 cells that become the givens of a new game in play mode.
#include <cstring>
#include <string>

#include "document/doc_sudoku.h"
#include "platform/files.h"
#include "platform/services.h"

namespace {

// Characters that stand for an empty cell.
constexpr const char* EMPTY_CELL_CHARS = ".xX?0";

}  // namespace

std::string CDocSuDoKu::ReduceImportText(const std::string& strText) {
    std::string strCells;
    for (char ch : strText) {
        if (ch != '\0' && std::strchr(EMPTY_CELL_CHARS, ch) != nullptr)
            strCells += '0';
        else if (ch >= '0' && ch <= '9')
            strCells += ch;
    }
    return strCells;
}

bool CDocSuDoKu::OnFileImport(IImportDialog& dialog) {
    if (m_bBusy) return false;
    int nSource = 2;
    std::string strText, strFile;
    if (!dialog.Run(nSource, strText, strFile)) return false;
    if (nSource == 1) {
        std::vector<uint8_t> bytes;
        std::string strError;
        if (strFile.empty() ||
            !platform::ReadWholeFile(strFile, IMPORT_FILE_LIMIT, bytes, strError)) {
            platform::ShowMessage("Could not read the file");
            return false;
        }
        strText.assign(bytes.begin(), bytes.end());
    }
    return ImportText(strText);
}

bool CDocSuDoKu::ReadImportText(const std::string& strText, CPositionText& position,
                                std::string& strMessage) {
    std::string strWhy;
    switch (ReadPositionText(strText, position, strWhy)) {
        case EReadResult::Read:
            return true;
        case EReadResult::Refused:
            strMessage = "This position cannot be played: " + strWhy + ".";
            return false;
        case EReadResult::Unknown:
            break;
    }
    strMessage = "Invalid or unknown format";
    return false;
}

bool CDocSuDoKu::ImportText(const std::string& strText) {
    if (m_bBusy) return false;
    // Read and checked before anything happens, so a rejected text leaves the screen as it was.
    CPositionText position;
    std::string strMessage;
    if (!ReadImportText(strText, position, strMessage)) {
        platform::ShowMessage(strMessage);
        return false;
    }
    LoadPosition(position);
    return true;
}

void CDocSuDoKu::LoadPosition(const CPositionText& position) {
    UpdateAllViews(HINT_NEW_GAME);
    // As after a load, the old puzzle's marks do not carry over.
    PositionToBoard(position, m_board);
    m_nHistoryPos = 0;
    m_nHistoryCount = 0;
    m_bConfigure = false;
    // The imported game belongs to no file yet: Save asks for a name.
    SetPathName("");
    RefreshProperties();
    m_board.Solve();
    UpdateAllViews(HINT_PUZZLE_LOADED);
}

bool CDocSuDoKu::IsPositionFile(const std::string& strPath) {
    const size_t nDot = strPath.find_last_of("./");
    if (nDot == std::string::npos || strPath[nDot] != '.') return false;
    std::string strExt = strPath.substr(nDot + 1);
    for (char& ch : strExt)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return strExt == "sdk" || strExt == "sdm" || strExt == "ss";
}
