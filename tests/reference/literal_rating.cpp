// Difficulty rating: solve from the givens always taking the easiest step, and rate by the
// hardest step that was needed.
#include "tests/reference/literal_board.h"

namespace reference {

int CLiteralBoard::Rate(int* pScore) const {
    CLiteralBoard copy = *this;
    for (int i = 0; i < 81; ++i) copy.m_aCells[i] = copy.m_abGiven[i] ? copy.m_aSolution[i] : 0;
    int nMaxStep = 0;
    int nSum = 0;
    int t;
    do {
        t = copy.ApplyEasiestStep();
        if (t >= nMaxStep) nMaxStep = t;
        nSum += t * t;
    } while (t != 0);
    *pScore = nSum;
    for (int nDigit : copy.m_aCells)
        if (nDigit == 0) return RATING_UNFINISHED;
    int nRating = (nMaxStep + 1) / 2;
    return nRating > 6 ? 6 : nRating;
}

}  // namespace reference
