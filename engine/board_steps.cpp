// The twelve logical solving steps and the hint entry. Each step stops at its first find, and
// either reports it, describes it in a message box or carries it out. The searching is done by
// CStepSolver on candidate masks derived from the board when the operation starts.
#include <cstdio>
#include <string>

#include "engine/board.h"
#include "engine/step_solver.h"
#include "platform/message_box.h"

using engine::CStepFind;
using engine::CStepSolver;

namespace {

// The arguments go to snprintf unchecked, so each must match its specifier and a string must be
// passed as a char pointer. Text beyond 159 characters is cut off.
template <class... Args>
std::string Format(const char* szFormat, Args... args) {
    char szBuffer[160];
    std::snprintf(szBuffer, sizeof szBuffer, szFormat, args...);
    return szBuffer;
}

void ShowHint(const std::string& strText) {
    platform::ShowMessage(strText, platform::MB_OK, platform::HELP_CONTEXT_HINT);
}

// Bit d-1 of the mask stands for digit d, so 0x005 becomes the set of 1 and 3. The conversion is
// needed because the message prints a subset through CDigitSet's own Format.
CDigitSet DigitSetOf(engine::DigitMask nMask) {
    CDigitSet set;
    set.Reset();
    for (int d = 1; d <= 9; ++d)
        if (nMask & engine::BitOf(d)) set.Add(d);
    return set;
}

// Lines and boxes are counted from 0 in the find and from 1 in the text: nLine 4 reads as row 5.
std::string MessageOf(const CStepFind& find) {
    int d = find.nDigit;
    switch (find.nKind) {
        case engine::FIND_NAKED_SINGLE:
            return Format("Somewhere, there is a cell that only allows the figure %d!", d);
        case engine::FIND_HIDDEN_IN_BOX:
            return Format("There is a 3x3-region that only allows the figure %d at one place!", d);
        case engine::FIND_HIDDEN_IN_ROW:
            return Format("There is one row that only allows the figure %d at one place!", d);
        case engine::FIND_HIDDEN_IN_COL:
            return Format("There is one column that only allows the figure %d at one place!", d);
        case engine::FIND_LINE_BOX_ROW:
            return Format("On row %d, all %d-digits belong to the same block", find.nLine + 1, d);
        case engine::FIND_LINE_BOX_COL:
            return Format("On column %d, all %d-digits belong to the same block", find.nLine + 1,
                          d);
        case engine::FIND_BOX_LINE_ROW:
            return Format("In block (%d,%d), all %d-digits belong to the same row",
                          find.nBoxRow + 1, find.nBoxCol + 1, d);
        case engine::FIND_BOX_LINE_COL:
            return Format("In block (%d,%d), all %d-digits belong to the same column",
                          find.nBoxRow + 1, find.nBoxCol + 1, d);
        case engine::FIND_SUBSET:
            return Format("In a certain region, %d cells are covered by %s. Do some disabling",
                          find.nSubsetSize, DigitSetOf(find.nSubsetDigits).Format().c_str());
        // This kind has no wording, so the result is the empty string; Report tests for the same
        // kind and opens no box.
        case engine::FIND_HIDDEN_SINGLE:
            break;
    }
    return std::string();
}

// The cells of a rectangle in row-major order; the count.
int RectCells(int nTop, int nLeft, int nHeight, int nWidth, uint8_t anCells[81]) {
    // Positions off the board are skipped, so the count can be below nHeight * nWidth: a 3x3
    // rectangle at row 7, column 0 yields the six cells of rows 7 and 8.
    int n = 0;
    for (int r = nTop; r < nTop + nHeight; ++r)
        for (int c = nLeft; c < nLeft + nWidth; ++c)
            if (r >= 0 && r < 9 && c >= 0 && c < 9) anCells[n++] = static_cast<uint8_t>(r * 9 + c);
    return n;
}

// Ties one search to the board it acts on. The solver is loaded in the constructor, so each
// operation builds a new run to start from the current cells and flags. The board is held by
// reference and must outlive the run.
class CStepRun {
public:
    explicit CStepRun(CBoard& board) : m_board(board) {
        m_solver.Load(board.m_aCells, board.m_abEnabled);
    }
    CStepSolver& Solver() { return m_solver; }
    // Describes or carries out the solver's find, as the mode says; returns true.
    bool Report(int nMode) {
        // Valid only after a successful search, which is why callers put Report behind && or a
        // test of the result.
        const CStepFind& find = m_solver.Found();
        if (nMode == STEP_SHOW) {
            if (find.nKind != engine::FIND_HIDDEN_SINGLE) ShowHint(MessageOf(find));
        } else if (nMode == STEP_APPLY) {
            // A find either fills a cell or strikes one candidate: with nCell 40, nDigit 7 and
            // bPlace false, digit 7 is disabled at row 4, column 4, and nothing else changes.
            if (find.bPlace)
                m_board.m_aCells[find.nCell] = find.nDigit;
            else
                m_board.m_abEnabled[find.nCell][find.nDigit] = false;
        }
        // True in every mode, so "search && Report" has the value of the search; a mode other than
        // show or apply just tells whether the step exists.
        return true;
    }

private:
    CBoard& m_board;
    CStepSolver m_solver;
};

}  // namespace

// Unlike RectCells, this does not clip to the board, so the rectangle must lie inside it and yield
// at most nine records. Filled cells and cells without candidates are left out, so an index in
// aOut is not a position in the rectangle; each record carries its own row and column.
int CBoard::CollectCells(CCellCandidates aOut[9], int nTop, int nLeft, int nHeight,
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

bool CBoard::FindNakedSingle(int nMode) {
    CStepRun run(*this);
    return run.Solver().NakedSingle() && run.Report(nMode);
}

// Returns the digit found, or 0 for none. Only apply mode goes through Report; in show mode the
// caller gets the digit and no message.
int CBoard::FindHiddenSingle(int nTop, int nLeft, int nHeight, int nWidth, int nMode) {
    CStepRun run(*this);
    uint8_t anCells[81];
    int n = RectCells(nTop, nLeft, nHeight, nWidth, anCells);
    int d = run.Solver().HiddenSingle(anCells, n);
    if (d != 0 && nMode == STEP_APPLY) run.Report(nMode);
    return d;
}

bool CBoard::FindHiddenSingleInBox(int nMode) {
    CStepRun run(*this);
    return run.Solver().HiddenSingleInBox() && run.Report(nMode);
}

bool CBoard::FindHiddenSingleInLine(int nMode) {
    CStepRun run(*this);
    return run.Solver().HiddenSingleInLine() && run.Report(nMode);
}

bool CBoard::FindLineBox(bool bRows, int nMode) {
    CStepRun run(*this);
    return run.Solver().LineBox(bRows) && run.Report(nMode);
}

bool CBoard::FindBoxLine(int nTop, int nLeft, int nSize, int nMode) {
    CStepRun run(*this);
    return run.Solver().BoxLine(nTop, nLeft, nSize) && run.Report(nMode);
}

bool CBoard::FindBoxLineAll(int nMode) {
    CStepRun run(*this);
    return run.Solver().BoxLineAll() && run.Report(nMode);
}

// Chooses nN cells whose united candidates number at most nN, then looks for one of those digits
// in another cell of the list. With nN 2 and cells {1,2}, {1,2}, {2,5}, the first two are chosen
// and 2 is struck from the third. The outer call passes depth 0 and an empty acc; anChosen needs
// room for nN indexes.
bool CBoard::FindCoveredSubset(const CCellCandidates* aList, int nCount, CDigitSet acc,
                               int* anChosen, int nDepth, int nN, int nMode) {
    if (nDepth == nN) {
        for (int k = 0; k < nCount; ++k) {
            bool bChosen = false;
            for (int j = 0; j < nN; ++j)
                if (anChosen[j] == k) bChosen = true;
            // The chosen cells keep their digits; only the others can lose one.
            if (bChosen) continue;
            for (int d = 1; d <= 9; ++d) {
                if (!aList[k].m_set.m_abHas[d] || !acc.m_abHas[d]) continue;
                if (nMode == STEP_SHOW)
                    ShowHint(
                        Format("In a certain region, %d cells are covered by %s. Do some disabling",
                               nN, acc.Format().c_str()));
                else if (nMode == STEP_APPLY)
                    m_abEnabled[aList[k].m_nRow * 9 + aList[k].m_nCol][d] = false;
                // One strike ends the whole recursion, so a subset that rules out several
                // candidates needs several calls.
                return true;
            }
        }
        // A subset with nothing left to strike counts as no find, and the callers go on to the
        // next combination.
        return false;
    }
    // Indexes rise with depth, so each combination is tried once: after cell 2 is chosen, the next
    // level starts at 3.
    for (int i = nDepth == 0 ? 0 : anChosen[nDepth - 1] + 1; i < nCount; ++i) {
        if (aList[i].m_set.m_nCount > nN) continue;
        // A copy, so that the next cell tried at this level starts again from the same acc.
        CDigitSet u = acc;
        u.Unite(aList[i].m_set);
        // The union never shrinks as cells are added, so one that is already too large can be
        // dropped here.
        if (u.m_nCount > nN) continue;
        anChosen[nDepth] = i;
        if (FindCoveredSubset(aList, nCount, u, anChosen, nDepth + 1, nN, nMode)) return true;
    }
    return false;
}

bool CBoard::FindSubsetInRect(int nN, int nTop, int nLeft, int nHeight, int nWidth, int nMode) {
    CStepRun run(*this);
    uint8_t anCells[81];
    int n = RectCells(nTop, nLeft, nHeight, nWidth, anCells);
    return run.Solver().SubsetInRegion(nN, anCells, n) && run.Report(nMode);
}

bool CBoard::FindSubsetInBoxes(int nN, int nMode) {
    CStepRun run(*this);
    return run.Solver().SubsetInBoxes(nN) && run.Report(nMode);
}

bool CBoard::FindSubsetInLines(int nN, int nMode) {
    CStepRun run(*this);
    return run.Solver().SubsetInLines(nN) && run.Report(nMode);
}

bool CBoard::RunStep(int nStep, int nMode) {
    CStepRun run(*this);
    return run.Solver().RunStep(nStep) && run.Report(nMode);
}

// Tries the steps by rising number on one load of the board and carries out the first that
// succeeds. The comma runs Report, drops its result and returns the step number; 0 means no step
// applied and the board is unchanged.
int CBoard::ApplyEasiestStep() {
    CStepRun run(*this);
    for (int nStep = 1; nStep <= 12; ++nStep)
        if (run.Solver().RunStep(nStep)) return run.Report(STEP_APPLY), nStep;
    return 0;
}

// The mode decides what happens to the first find, so apply mode changes the board here too.
bool CBoard::GiveHint(int nMode) {
    CStepRun run(*this);
    for (int nStep = 1; nStep <= 12; ++nStep)
        if (run.Solver().RunStep(nStep)) return run.Report(nMode);
    // Only show mode announces a failure; in other modes the false result is the only sign.
    if (nMode == STEP_SHOW) platform::ShowMessage("Sorry, no hints aviable!", platform::MB_OK, 0);
    return false;
}

// Leaves the board alone and opens no box, so it loads a solver directly: CStepRun needs a board
// it can write to. When nothing is found, step keeps its old contents.
bool CBoard::FindHint(CHintStep& step) const {
    CStepSolver solver;
    solver.Load(m_aCells, m_abEnabled);
    for (int nStep = 1; nStep <= 12; ++nStep) {
        if (!solver.RunStep(nStep)) continue;
        const CStepFind& find = solver.Found();
        step = {nStep, find.bPlace, find.nCell, find.nDigit, find.nUnit, MessageOf(find)};
        return true;
    }
    return false;
}
