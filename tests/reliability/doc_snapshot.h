// Everything a game document holds, copied field by field, so that a test or a fuzz target can
// say "nothing changed" about the whole game and not only about the cells it thought of.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "document/doc_sudoku.h"

struct CDocSnapshot {
    std::array<CMove, HISTORY_SIZE> aHistory{};
    int nHistoryPos = 0;
    int nHistoryCount = 0;
    std::array<CCellPos, 81> aOrder{};
    int nOrderCount = 0;
    std::array<int, 81> aSolution{};
    std::array<int, 81> aCells{};
    std::array<bool, 81> abGiven{};
    std::array<int, 81> aAux{};
    std::array<std::array<bool, 10>, 81> abEnabled{};
    bool bConfigure = false;
    bool bPreferSymmetric = false;
    int nPropertyCount = 0;
    std::array<std::string, PROPERTY_LINES> astrProperties{};
    bool bModified = false;
    std::string strPathName;

    bool operator==(const CDocSnapshot&) const = default;

    static CDocSnapshot Of(const CDocSuDoKu& doc) {
        CDocSnapshot s;
        std::copy(std::begin(doc.m_aHistory), std::end(doc.m_aHistory), s.aHistory.begin());
        s.nHistoryPos = doc.m_nHistoryPos;
        s.nHistoryCount = doc.m_nHistoryCount;
        const CBoard& board = doc.m_board;
        std::copy(std::begin(board.m_aOrder), std::end(board.m_aOrder), s.aOrder.begin());
        s.nOrderCount = board.m_nOrderCount;
        std::copy(std::begin(board.m_aSolution), std::end(board.m_aSolution), s.aSolution.begin());
        std::copy(std::begin(board.m_aCells), std::end(board.m_aCells), s.aCells.begin());
        std::copy(std::begin(board.m_abGiven), std::end(board.m_abGiven), s.abGiven.begin());
        std::copy(std::begin(board.m_aAux), std::end(board.m_aAux), s.aAux.begin());
        for (int i = 0; i < 81; ++i)
            std::copy(std::begin(board.m_abEnabled[i]), std::end(board.m_abEnabled[i]),
                      s.abEnabled[static_cast<size_t>(i)].begin());
        s.bConfigure = doc.m_bConfigure;
        s.bPreferSymmetric = doc.m_bPreferSymmetric;
        s.nPropertyCount = doc.m_nPropertyCount;
        std::copy(std::begin(doc.m_astrProperties), std::end(doc.m_astrProperties),
                  s.astrProperties.begin());
        s.bModified = doc.IsModified();
        s.strPathName = doc.GetPathName();
        return s;
    }

    // The board part alone, for checks where the history is meant to move.
    bool SameBoard(const CDocSnapshot& other) const {
        return aSolution == other.aSolution && aCells == other.aCells &&
               abGiven == other.abGiven && aAux == other.aAux && abEnabled == other.abEnabled;
    }
};
