#include "tests/support/board_text.h"

#include <stdexcept>

namespace testing_support {

void GridFromText(const std::string& strText, int aGrid[81]) {
    int n = 0;
    for (char ch : strText) {
        if (ch >= '1' && ch <= '9') {
            if (n < 81) aGrid[n] = ch - '0';
            ++n;
        } else if (ch == '.' || ch == '0') {
            if (n < 81) aGrid[n] = 0;
            ++n;
        }
    }
    if (n != 81) throw std::invalid_argument("a board needs 81 cells: " + strText);
}

CBoard BoardFromGivens(const std::string& strPuzzle) {
    CBoard board;
    GridFromText(strPuzzle, board.m_aSolution);
    for (int i = 0; i < 81; ++i) {
        board.m_aCells[i] = board.m_aSolution[i];
        board.m_abGiven[i] = board.m_aSolution[i] != 0;
    }
    return board;
}

std::string TextOf(const int aGrid[81]) {
    std::string str(81, '.');
    for (int i = 0; i < 81; ++i)
        if (aGrid[i] != 0) str[i] = static_cast<char>('0' + aGrid[i]);
    return str;
}

}  // namespace testing_support
