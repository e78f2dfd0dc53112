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
// The sentence without its " => <conclusions>".
std::string Reasoning(const CStep& step);

// Wings, chains and almost locked sets in plain words, ending in what they conclude: "r1c1 and
// r8c3 are each 6 or 1; one of r5c3, r6c1 is 1 (...), so one of r1c1, r8c3 is 6: r9c1 is not 6".
// Empty for other steps (their sentence is already plain).
std::string PlainSentence(const CStep& step);
// The conclusions in words: "r9c1 and r9c2 are not 6, r3c3 is not 5".
std::string ConclusionWords(const CStep& step);
// Hint's text for what a step concludes, the conclusions first so that a cut status bar still
// shows them: "r9c1<>6: W-Wing: <sentence>. In words: <plain sentence>".
std::string HintText(const CStep& step);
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
