// The position readers alone on arbitrary bytes: what a paste, an Import or an opened file of
// another program becomes, and the command line's reading of one position after another. No game
// is made, so it runs fast.
#include <cstdint>
#include <string>

#include "document/doc_sudoku.h"
#include "document/position_text.h"
#include "engine/board.h"
#include "engine/candidate_masks.h"
#include "fuzz/fuzz_check.h"

namespace {

void CheckPosition(const CPositionText& position) {
    for (int i = 0; i < 81; ++i) {
        Check(position.aGivens[i] >= 0 && position.aGivens[i] <= 9, "givens are digits");
        Check(position.aFigures[i] >= 0 && position.aFigures[i] <= 9, "figures are digits");
        Check(position.aGivens[i] == 0 || position.aFigures[i] == 0,
              "a given is no figure of the player's");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    CPositionText position;
    std::string strWhy;
    const EReadResult eResult = ReadPositionText(strText, position, strWhy);
    const std::string strCells = CDocSuDoKu::ReduceImportText(strText);
    Check(eResult != EReadResult::Refused || !strWhy.empty(), "a refusal says why");
    if (eResult == EReadResult::Read) {
        CheckPosition(position);
        const bool bCandidates = position.eForm == ETextForm::CandidateGrid ||
                                 position.eForm == ETextForm::CandidateLine;
        if (bCandidates) {
            Check(!engine::DigitsClash(position.aGivens), "a grid's givens do not clash");
            // Copy Position's text of it reads back as the same givens.
            const std::string strCopy = [&] {
                CBoard board;
                PositionToBoard(position, board);
                return FormatPositionText(board);
            }();
            CPositionText copy;
            std::string strCopyWhy;
            Check(ReadPositionText(strCopy, copy, strCopyWhy) == EReadResult::Read,
                  "a copy reads back");
            for (int i = 0; i < 81; ++i)
                Check(copy.aGivens[i] == position.aGivens[i], "a copy keeps the givens");
        } else if (strCells.size() == 81) {
            // Import's rule keeps every text it has always read, to the cell.
            Check(position.eForm == ETextForm::Cells, "Import's rule reads its own texts");
            for (int i = 0; i < 81; ++i)
                Check(position.aGivens[i] == strCells[i] - '0', "Import's cells");
        } else {
            Check(position.eForm == ETextForm::Rows, "other texts give a file's rows");
        }
    } else if (strCells.size() == 81) {
        Check(eResult == EReadResult::Refused, "a text Import's rule reads is never unknown");
    }

    // The command line's reading always moves on and ends.
    const std::vector<std::string_view> lines = SplitLines(strText);
    size_t nLine = 0;
    for (;;) {
        const size_t nBefore = nLine;
        CPositionText next;
        const EReadResult eNext = ReadNextPosition(lines, nLine, next, strWhy);
        if (eNext == EReadResult::Unknown && strWhy.empty()) {
            Check(nLine == lines.size(), "nothing is left when nothing is read");
            break;
        }
        Check(nLine > nBefore && nLine <= lines.size(), "each position moves past its lines");
        if (eNext == EReadResult::Read) CheckPosition(next);
    }
    return 0;
}
