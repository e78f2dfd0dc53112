// Difficulty rating: solve from the givens always taking the easiest step, and rate by the
// hardest step that was needed. One solver runs the whole sequence, so its candidate masks and
// its record of fruitless searches carry over from step to step.
#include "engine/board.h"
#include "engine/step_solver.h"

int CBoard::Rate(int* pScore) const {
    int aStart[81];
    for (int i = 0; i < 81; ++i) aStart[i] = m_abGiven[i] ? m_aSolution[i] : 0;
    engine::CStepSolver solver;
    solver.Load(aStart, m_abEnabled);
    int nMaxStep = 0;
    int nSum = 0;
    int t;
    do {
        t = 0;
        for (int nStep = 1; nStep <= 12 && t == 0; ++nStep)
            if (solver.RunStep(nStep)) t = nStep;
        if (t != 0) solver.Apply();
        if (t >= nMaxStep) nMaxStep = t;
        nSum += t * t;
    } while (t != 0);
    *pScore = nSum;
    for (int i = 0; i < 81; ++i)
        if (solver.Cell(i) == 0) return RATING_UNFINISHED;
    int nRating = (nMaxStep + 1) / 2;
    return nRating > 6 ? 6 : nRating;
}
