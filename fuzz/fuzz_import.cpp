// Import on arbitrary text: the reduction keeps only cell characters, and Import either makes a
// game of exactly the 81 cells, reads another form of position (fuzz_position_text checks those
// forms), or says why and changes nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "document/doc_sudoku.h"
#include "document/position_text.h"
#include "fuzz/fuzz_check.h"
#include "platform/fakes/recording_services.h"
#include "tests/reliability/doc_snapshot.h"

namespace {

// The reduction written out the slow way: one output character per cell character.
std::string ExpectedCells(const std::string& strText) {
    std::string strCells;
    for (char ch : strText) {
        if (ch == '.' || ch == 'x' || ch == 'X' || ch == '?' || ch == '0')
            strCells.push_back('0');
        else if (ch >= '1' && ch <= '9')
            strCells.push_back(ch);
    }
    return strCells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    static platform::fakes::CFakePlatform* pFakes = new platform::fakes::CFakePlatform;
    pFakes->messageBox.shown.clear();

    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    const std::string strCells = CDocSuDoKu::ReduceImportText(strText);
    Check(strCells == ExpectedCells(strText), "the reduction keeps exactly the cell characters");

    CDocSuDoKu doc;
    doc.SetDigit(4, 4, 7);
    doc.SetPathName("/games/kept.sud");
    const CDocSnapshot before = CDocSnapshot::Of(doc);
    CTextImport dialog(strText);
    doc.OnFileImport(dialog);

    if (strCells.size() != 81) {
        // No puzzle by the reduction: a text of another form (a candidate grid, a 729 line, a
        // file's rows) is read as that position, anything else is refused with the reason.
        CPositionText position;
        std::string strMessage;
        if (!CDocSuDoKu::ReadImportText(strText, position, strMessage)) {
            Check(CDocSnapshot::Of(doc) == before, "a rejected import changes nothing");
            Check(pFakes->messageBox.Texts() == std::vector<std::string>{strMessage},
                  "a rejected import says why once");
            return 0;
        }
        Check(position.eForm != ETextForm::Cells, "a reduction of other than 81 cells is no puzzle");
        Check(pFakes->messageBox.shown.empty(), "an accepted import shows no message");
        for (int i = 0; i < 81; ++i) {
            const int d = position.aGivens[i] ? position.aGivens[i] : position.aFigures[i];
            Check(doc.m_board.m_aCells[i] == d, "the cells are the position's");
            Check(doc.m_board.m_abGiven[i] == (position.aGivens[i] != 0), "the givens are the position's");
        }
        return 0;
    }
    Check(pFakes->messageBox.shown.empty(), "an accepted import shows no message");
    for (int i = 0; i < 81; ++i) {
        const int d = strCells[static_cast<size_t>(i)] - '0';
        Check(doc.m_board.m_aCells[i] == d, "the cells are the imported ones");
        Check(doc.m_board.m_abGiven[i] == (d != 0), "the filled cells are the givens");
    }
    Check(doc.m_nHistoryPos == 0 && doc.m_nHistoryCount == 0, "an import starts a new history");
    Check(!doc.m_bConfigure && doc.GetPathName().empty(), "an import is an untitled game in play");
    return 0;
}
