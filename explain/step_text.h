// Words for a step, made from the step value: the full sentence (after "<technique>: " in a list
// of steps) and the short phrase for a status bar, e.g. "X-Wing on 7 in rows 2 and 6".
// Notation: r3c5 a cell, r3c45 two cells of a row, (7)r2c3=(7)r2c8 a strong link, - a weak
// one, r4c3<>7 an elimination, r4c3=7 a placement.
#pragma once

#include <string>
#include <vector>

#include "explain/step.h"

namespace explain {

std::string Sentence(const CStep& step);
std::string PlacePhrase(const CStep& step);

// Pieces of the notation, also for other texts.
std::string CellName(int nCell);
std::string CellsName(const CCellSet& cells);
std::string UnitName(int nUnit);
std::string ChainText(const CChain& chain);
std::string ConclusionText(const CStep& step);

// A forcing step's proof, one node a line, branch by branch, each node after those it needs,
// with its reason: "r7c5=2: last place of 2 in column 5 (r4c5, r6c5 gone)". An inner net's
// lines follow the node it sets, two spaces further in. Empty for other steps.
std::vector<std::string> ProofLines(const CStep& step);

}  // namespace explain
