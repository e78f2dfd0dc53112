// The .sud game file: little-endian fields without padding.
//
//   int32 marker (11 when written)
//   81 cell records, row-major, 18 bytes each:
//       int32 digit | byte given | int32 aux | 9 bytes: candidate flags of digits 1..9
//   int32 history position | int32 history count N | N entries of int32 row, col, value
//
// Older files: a first int32 of 9 or less is no marker but the digit of cell 0 (level 1); a marker
// v above 9 means level v - 9. Level 1 cell records are 5 bytes (digit, given flag) only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document/move.h"
#include "engine/board.h"

constexpr int SUD_MARKER = 11;
constexpr size_t SUD_HEADER_AND_CELLS = 4 + 81 * 18;  // where the history part starts

// Everything a .sud file holds, as read.
struct CSudGame {
    int nLevel = 2;
    int aCells[81] = {};
    bool abGiven[81] = {};
    bool bHasCandidates = false;  // level 2 or more: aux values and candidate flags were stored
    int aAux[81] = {};
    bool abEnabled[81][10] = {};  // index 0 unused
    int nHistoryPos = 0;
    std::vector<CMove> history;   // kind MOVE_DIGIT: the file does not store it
};

// The file's bytes for a board and the history entries 0 .. nHistoryCount - 1.
std::vector<uint8_t> EncodeSud(const CBoard& board, const CMove* aHistory, int nHistoryPos,
                               int nHistoryCount);

// Parses and checks a whole file. False on a short file or on a value out of range (a digit
// outside 0..9, a history count above nMaxHistory, a position outside 0..count, a history row or
// column outside 0..8, a history value outside 0..9); strError then says where.
bool DecodeSud(const uint8_t* pData, size_t nSize, int nMaxHistory, CSudGame& game,
               std::string& strError);
