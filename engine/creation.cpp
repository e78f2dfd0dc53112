// The creation run's core: generate, rate and keep the best acceptable puzzle until time is up.
#include "engine/creation.h"

#include "engine/random.h"

namespace engine {

int RunCreation(CBoard& board, int nMaxRating, bool bSymmetric, unsigned nSeconds,
                const std::function<uint32_t()>& pTick, ICreationListener& listener) {
    return RunCreation(board, nMaxRating, bSymmetric ? ESymmetry::POINT : ESymmetry::NONE, nSeconds, pTick,
                       listener);
}

int RunCreation(CBoard& board, int nMaxRating, ESymmetry eKind, unsigned nSeconds,
                const std::function<uint32_t()>& pTick, ICreationListener& listener) {
    // A fresh sequence for this run, so two runs in a row do not share their puzzles.
    Srand(static_cast<uint32_t>(Rand()));

    // The first puzzle stays only when nothing acceptable turns up: a score of 0 lets any
    // acceptable candidate replace it when its rating is too high.
    board.Generate(eKind);
    int nBestScore = 0;
    int nBestRating = board.Rate(&nBestScore);
    if (nBestRating > nMaxRating) nBestScore = 0;

    uint32_t nStart = pTick();
    int anHistogram[CREATION_HISTOGRAM_SIZE] = {};
    for (int nPass = 0;; ++nPass) {
        CBoard local;
        if (!local.Generate(eKind)) listener.OnGenerateFailed();
        int nScore = 0;
        int nRating = local.Rate(&nScore);
        if (nRating <= nMaxRating && nScore > nBestScore) {
            board = local;
            nBestRating = nRating;
            nBestScore = nScore;
        }
        if (nRating >= 0 && nRating < CREATION_HISTOGRAM_SIZE) ++anHistogram[nRating];
        // Unsigned difference: a wrap of the tick counter during the run does no harm.
        unsigned nElapsed = static_cast<uint32_t>(pTick() - nStart) / 1000u;
        listener.OnPass(
            {nPass, nElapsed, nRating, nBestRating, anHistogram, nScore, nBestScore, &local});
        if (nElapsed >= nSeconds) break;
    }
    return nBestRating;
}

}  // namespace engine
