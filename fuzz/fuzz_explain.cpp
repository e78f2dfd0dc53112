// The explaining solver on any board: the first 81 bytes are the cells ('1'..'9' a given,
// anything else empty, missing bytes empty), the next 81 bytes switch candidates off (bit k of
// a cell's byte takes digit k + 1 away), so boards with several solutions, none, clashing
// givens and candidates missing at random all come. Steps are taken until none applies (at most
// 120): never a crash, every step places or removes something the board still has, and when the
// givens have a solution that the candidates still allow, no step contradicts it. A forcing
// step's proof passes the checker written apart from the solver (tests/explain/proof_checker.h).
#include <cstdint>
#include <cstring>

#include "engine/candidate_masks.h"
#include "engine/exact_counter.h"
#include "explain/explainer.h"
#include "explain/step_text.h"
#include "fuzz/fuzz_check.h"
#include "tests/explain/proof_checker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    int anGivens[81];
    explain::CPosition position;
    for (int c = 0; c < 81; ++c) {
        uint8_t ch = static_cast<size_t>(c) < nSize ? pData[c] : '.';
        anGivens[c] = ch >= '1' && ch <= '9' ? ch - '0' : 0;
        position.anFigures[c] = anGivens[c];
        uint8_t nOff = static_cast<size_t>(81 + c) < nSize ? pData[81 + c] : 0;
        position.anCandidates[c] = anGivens[c] ? 0 : static_cast<engine::DigitMask>(engine::ALL_DIGITS & ~nOff);
    }
    const bool bClash = engine::DigitsClash(anGivens);
    int anSolution[81];
    const int nCount = bClash ? 0 : engine::CountCompletions(anGivens, 2, anSolution);
    position.bUnique = nCount == 1;
    // A solution of the givens that the candidates still allow: no step may contradict it.
    bool bKept = nCount > 0;
    for (int c = 0; c < 81 && bKept; ++c)
        if (!anGivens[c]) bKept = (position.anCandidates[c] >> (anSolution[c] - 1)) & 1;
    if (!bKept) position.bUnique = false;  // the caller's promise does not hold for this board

    for (int nStep = 0; nStep < 120; ++nStep) {
        std::optional<explain::CStep> step = explain::NextStep(position);
        if (!step) break;
        Check(!step->place.empty() || !step->eliminate.empty(), "a step concludes something");
        Check(!explain::Sentence(*step).empty() && !explain::PlacePhrase(*step).empty(), "a step has words");
        for (const explain::CCandidate& p : step->place) {
            Check(p.nCell >= 0 && p.nCell < 81 && p.nDigit >= 1 && p.nDigit <= 9, "a placement is on the board");
            Check(position.anFigures[p.nCell] == 0, "a placement is on an empty cell");
            if (bKept) Check(anSolution[p.nCell] == p.nDigit, "a placement agrees with the solution");
        }
        for (const explain::CCandidate& e : step->eliminate) {
            Check(e.nCell >= 0 && e.nCell < 81 && e.nDigit >= 1 && e.nDigit <= 9, "an elimination is on the board");
            Check((position.anCandidates[e.nCell] >> (e.nDigit - 1)) & 1, "an elimination removes a candidate");
            if (bKept) Check(anSolution[e.nCell] != e.nDigit, "an elimination keeps the solution");
        }
        const proof_check::CBoard board =
            proof_check::CBoard::OfPosition(position.anFigures, position.anCandidates);
        Check(proof_check::Check(board, *step).empty(), "a step's evidence proves it");
        explain::ApplyStep(position, *step);
    }
    return 0;
}
