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
    // Checked before anything happens, so a rejected text leaves the screen as it was.
    std::string strCells = ReduceImportText(strText);
    if (strCells.size() != 81) {
        platform::ShowMessage("Invalid or unknown format");
        return false;
    }
    UpdateAllViews(HINT_NEW_GAME);
    for (int i = 0; i < 81; ++i) {
        int d = strCells[i] - '0';
        m_board.m_aSolution[i] = d;
        m_board.m_aCells[i] = d;
        m_board.m_abGiven[i] = d != 0;
        // As after a load, the old puzzle's marks do not carry over.
        m_board.m_aAux[i] = 0;
        for (int n = 1; n <= 9; ++n) m_board.m_abEnabled[i][n] = true;
    }
    m_nHistoryPos = 0;
    m_nHistoryCount = 0;
    m_bConfigure = false;
    // The imported game belongs to no file yet: Save asks for a name.
    SetPathName("");
    RefreshProperties();
    m_board.Solve();
    UpdateAllViews(HINT_PUZZLE_LOADED);
    return true;
}
