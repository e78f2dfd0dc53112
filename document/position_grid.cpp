// Copy Position's text: the puzzle line and the board as a candidate grid.
//
//   .2.4......                                   <- the givens, 81 characters
//   1    2   379  | 4    58   6    | ...
//   ...
//   --------------+----------------+---- ...     <- between bands; '+' under each '|'
#include <algorithm>
#include <string>

#include "document/position_text.h"
#include "engine/board.h"
#include "engine/candidate_masks.h"

namespace {

// The figure a given's square shows: its cell, or, for a given without one, the solution's.
int GivenOf(const CBoard& board, int nCell) {
    const int d = board.m_aCells[nCell] != 0 ? board.m_aCells[nCell] : board.m_aSolution[nCell];
    return d >= 1 && d <= 9 ? d : 0;
}

// A figure, or the candidates the board shows in an empty cell ("55" for 5 alone). A cell whose
// candidates are all off cannot be written as a group: it gets the digits free there (all nine
// when none is).
std::string GroupOf(const CBoard& board, const engine::CUnitMasks& units, int nCell) {
    const int nFigure = board.m_abGiven[nCell] ? GivenOf(board, nCell) : board.m_aCells[nCell];
    if (nFigure >= 1 && nFigure <= 9) return std::string(1, static_cast<char>('0' + nFigure));
    engine::DigitMask nMask = units.Free(nCell) & engine::EnabledMask(board.m_abEnabled[nCell]);
    if (nMask == 0) nMask = units.Free(nCell);
    if (nMask == 0) nMask = engine::ALL_DIGITS;
    std::string str;
    for (int d = 1; d <= 9; ++d)
        if (nMask & engine::BitOf(d)) str += static_cast<char>('0' + d);
    // One digit alone is a figure: a cell with one candidate left writes it twice.
    if (str.size() == 1) str += str;
    return str;
}

std::string TrimRight(std::string str) {
    str.erase(str.find_last_not_of(' ') + 1);
    return str;
}

}  // namespace

void PositionToBoard(const CPositionText& position, CBoard& board) {
    for (int i = 0; i < 81; ++i) {
        const int nGiven = position.aGivens[i];
        board.m_aSolution[i] = nGiven;
        board.m_aCells[i] = nGiven != 0 ? nGiven : position.aFigures[i];
        board.m_abGiven[i] = nGiven != 0;
        board.m_aAux[i] = 0;
        for (int n = 1; n <= 9; ++n) board.m_abEnabled[i][n] = position.abEnabled[i][n];
    }
}

std::string FormatPositionText(const CBoard& board) {
    std::string strText(81, '.');
    int aShown[81];
    for (int i = 0; i < 81; ++i) {
        const int d = board.m_abGiven[i] ? GivenOf(board, i) : board.m_aCells[i];
        aShown[i] = d >= 1 && d <= 9 ? d : 0;
        if (board.m_abGiven[i] && aShown[i] != 0) strText[i] = static_cast<char>('0' + aShown[i]);
    }
    strText += '\n';
    engine::CUnitMasks units{};
    units.Load(aShown);
    std::string astrGroups[81];
    size_t anWidth[9] = {};
    for (int i = 0; i < 81; ++i) {
        astrGroups[i] = GroupOf(board, units, i);
        anWidth[i % 9] = std::max(anWidth[i % 9], astrGroups[i].size());
    }
    // A box's part of a row: its three cells, padded, one space apart.
    size_t anBoxWidth[3];
    for (int b = 0; b < 3; ++b)
        anBoxWidth[b] = anWidth[b * 3] + anWidth[b * 3 + 1] + anWidth[b * 3 + 2] + 2;
    for (int r = 0; r < 9; ++r) {
        if (r == 3 || r == 6)
            strText += std::string(anBoxWidth[0] + 1, '-') + "+" +
                       std::string(anBoxWidth[1] + 2, '-') + "+" +
                       std::string(anBoxWidth[2] + 1, '-') + "\n";
        std::string strRow;
        for (int c = 0; c < 9; ++c) {
            if (c == 3 || c == 6)
                strRow += " | ";
            else if (c != 0)
                strRow += ' ';
            std::string strGroup = astrGroups[r * 9 + c];
            strGroup.resize(anWidth[c], ' ');
            strRow += strGroup;
        }
        strText += TrimRight(strRow) + "\n";
    }
    return strText;
}
