// Boards written as text in tests: 81 characters, '1'..'9' for digits and '.' or '0' for empty.
#pragma once

#include <string>

#include "engine/board.h"

namespace testing_support {

// A board whose givens are the puzzle (in m_aSolution, m_aCells and m_abGiven).
CBoard BoardFromGivens(const std::string& strPuzzle);
// Fills a digit array from the text.
void GridFromText(const std::string& strText, int aGrid[81]);
std::string TextOf(const int aGrid[81]);

}  // namespace testing_support
