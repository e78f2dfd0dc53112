// The property lines beside the board and the solution-count question.
#include <string>

#include "document/doc_sudoku.h"
#include "document/format_text.h"
#include "platform/services.h"

namespace {

// Counts up to and including the cap are shown as exact; a result above it reads as "more than
// 100".
constexpr int SOLUTION_CAP = 100;

}  // namespace

// Rebuilds the four lines from the givens. A rating is worked out only for a puzzle with one
// solution.
void CDocSuDoKu::RefreshProperties() {
    int nGivens = 0;
    for (bool bGiven : m_board.m_abGiven) nGivens += bGiven ? 1 : 0;
    m_astrProperties[0] = "Properties:   ";
    m_astrProperties[1] = FormatText(" %d visible cells", nGivens);
    int n = m_board.CountGivenSolutions(SOLUTION_CAP);
    if (n == 1) {
        m_astrProperties[2] = " 1 unique solution";
        int nScore = 0;
        int nRating = m_board.Rate(&nScore);
        m_astrProperties[3] = nRating > 6 ? " Rating: 6+ (the exact rating is not disclosed)"
                                          : FormatText(" Rating: %d ", nRating);
    } else {
        m_astrProperties[2] = n > SOLUTION_CAP ? FormatText(" more than %d solutions", SOLUTION_CAP)
                                               : FormatText(" %d unique solution(s)", n);
        m_astrProperties[3] = " (Rating: not aplicative)";
    }
    // A creation run leaves 13 lines; setting the count back to 4 hides the rest of them from
    // GetProperty.
    m_nPropertyCount = 4;
}

std::string CDocSuDoKu::GetProperty(int i) const {
    // Tests the lines in use as well as the array's size, so a stale or negative index yields "?".
    if (i < 0 || i >= m_nPropertyCount || i >= PROPERTY_LINES) return "?";
    return m_astrProperties[i];
}

void CDocSuDoKu::OnCheckSolvable() {
    int n = m_board.CountGivenSolutions(SOLUTION_CAP);
    // The message spells out the cap, so it must change together with SOLUTION_CAP.
    if (n > SOLUTION_CAP)
        platform::ShowMessage("This puzzle has more than 100 solutions...");
    else
        platform::ShowMessage(
            FormatText("This puzzle (the initial configuration) has exactly %d solution(s)", n));
}
