// Helpers for the explaining solver's tests: positions written cell by cell, the rated puzzle
// file, and the check of a step against the solutions of a board.
#pragma once

#include <string>
#include <vector>

#include "explain/position.h"
#include "explain/step.h"

namespace explain_test {

// A position with every cell empty and every digit a candidate, to be narrowed by the helpers.
explain::CPosition OpenPosition(bool bUnique = false);
// "r3c5" -> 22
int Cell(const std::string& strName);
// The cell's candidates become exactly the digits of strDigits ("27").
void Only(explain::CPosition& position, const std::string& strCell, const std::string& strDigits);
// Digit d stays a candidate in the unit ("r2", "c7", "b5") only in the cells named.
void Confine(explain::CPosition& position, int nDigit, const std::string& strUnit,
             const std::vector<std::string>& cells);
// A unique rectangle on 1 and 2 in r1c1, r1c2, r4c1, r4c2 (which also holds 3), nothing easier.
void UniqueRectangle(explain::CPosition& position);
// The recorded position of a technique (tests/explain/data/technique_positions.txt): its first
// step is that technique. False when the file has none.
bool RecordedPosition(const std::string& strTechnique, explain::CPosition& position);
// Candidates as "r3c5<>7" / placements as "r3c5=7", sorted, comma-separated.
std::string Conclusions(const explain::CStep& step);

struct RatedPuzzle {
    std::string strHash;
    int anCells[81];
    double dRating;
};
// The shared file's puzzles, or none (with the reason in *pError) when it cannot be read.
std::vector<RatedPuzzle> ReadRatedPuzzles(std::string* pError);

// True when running under AddressSanitizer, where the long tests take a sample.
bool UnderSanitizer();

}  // namespace explain_test
