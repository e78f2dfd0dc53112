// A checker of forcing steps' proofs written apart from the explaining solver: it reads a step's
// nodes with nothing but the rules of Sudoku and a plain board of candidate masks, and shares no
// code with the finders or the hypotheses that made the proof.
#pragma once

#include <cstdint>
#include <string>

#include "explain/step.h"

namespace proof_check {

// Figures and candidates, 9 bits a cell (bit d-1 for digit d), nothing else.
struct CBoard {
    int anFigure[81] = {};
    uint16_t anCand[81] = {};

    static CBoard OfGivens(const int* anGivens);
    // Figures and candidates as given, less the candidates a figure of a peer rules out.
    static CBoard OfPosition(const int* anFigures, const uint16_t* anCandidates);
    void Place(int nCell, int nDigit);
    void Remove(int nCell, int nDigit) { anCand[nCell] &= static_cast<uint16_t>(~(1u << (nDigit - 1))); }
    bool Has(int nCell, int nDigit) const { return nDigit >= 1 && nDigit <= 9 && (anCand[nCell] >> (nDigit - 1)) & 1; }
};

// Empty when the step's proof proves its conclusion on the board, else what is wrong with it.
// Steps of other families must carry no proof.
std::string Check(const CBoard& board, const explain::CStep& step);

// Carries out a step's placements and eliminations.
void Apply(CBoard& board, const explain::CStep& step);

}  // namespace proof_check
