/*
 * Converts a board and its move history to the bytes of a .sud file and back. Encoding appends the
 * fields one by one; decoding pulls them in the same order through a cursor that stops at the end
 * of the data, and checks ranges as it goes. Only the layout with candidates is written, but level
 * 1 files can be read too. A failed decode leaves the game partly filled, so its contents count
 * only when the result is true.
 */
#include "document/sud_codec.h"

namespace {

// Shifting an unsigned copy gives the same byte order on every machine: 11 becomes 0B 00 00 00.
void PutInt(std::vector<uint8_t>& out, int32_t n) {
    uint32_t u = static_cast<uint32_t>(n);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// Reads fields in order and remembers whether the file ran out.
class CReader {
public:
    CReader(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}
    bool Int(int32_t& n) {
        // The subtraction cannot wrap, because m_nPos never passes m_nSize; a failed read leaves
        // the position and n as they were.
        if (m_nSize - m_nPos < 4) return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(m_pData[m_nPos + i]) << (8 * i);
        m_nPos += 4;
        n = static_cast<int32_t>(u);
        return true;
    }
    bool Byte(uint8_t& b) {
        if (m_nPos >= m_nSize) return false;
        b = m_pData[m_nPos++];
        return true;
    }
    size_t Pos() const { return m_nPos; }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
};

bool Fail(std::string& strError, const std::string& strWhy) {
    strError = strWhy;
    return false;
}

}  // namespace

std::vector<uint8_t> EncodeSud(const CBoard& board, const CMove* aHistory, int nHistoryPos,
                               int nHistoryCount) {
    std::vector<uint8_t> out;
    out.reserve(SUD_HEADER_AND_CELLS + 8 + 12 * static_cast<size_t>(nHistoryCount));
    PutInt(out, SUD_MARKER);
    for (int i = 0; i < 81; ++i) {
        PutInt(out, board.m_aCells[i]);
        out.push_back(board.m_abGiven[i] ? 1 : 0);
        PutInt(out, board.m_aAux[i]);
        for (int d = 1; d <= 9; ++d) out.push_back(board.m_abEnabled[i][d] ? 1 : 0);
    }
    // DecodeSud takes the result back only if this lies in 0..nHistoryCount; entries from this
    // position on are written as well.
    PutInt(out, nHistoryPos);
    PutInt(out, nHistoryCount);
    for (int k = 0; k < nHistoryCount; ++k) {
        PutInt(out, aHistory[k].m_nRow);
        PutInt(out, aHistory[k].m_nCol);
        PutInt(out, aHistory[k].m_nValue);
    }
    return out;
}

bool DecodeSud(const uint8_t* pData, size_t nSize, int nMaxHistory, CSudGame& game,
               std::string& strError) {
    CReader in(pData, nSize);
    const std::string strShort = "the file ends too early";
    int32_t nFirst = 0;
    if (!in.Int(nFirst)) return Fail(strError, strShort);
    int32_t nDigit = nFirst;
    // 11 gives level 2, and the digit of cell 0 follows; 10 gives level 1, a marker with short
    // records; 5 is itself the digit of cell 0.
    if (nFirst > 9) {
        // A marker; anything from 11 up reads as the newest layout.
        game.nLevel = nFirst - 9;
        if (!in.Int(nDigit)) return Fail(strError, strShort);
    } else {
        game.nLevel = 1;
    }
    game.bHasCandidates = game.nLevel >= 2;
    for (int i = 0; i < 81; ++i) {
        // The digit of cell 0 was already read above, in either layout.
        if (i > 0 && !in.Int(nDigit)) return Fail(strError, strShort);
        // A negative first value also ends up here, as the digit of cell 0, and is refused.
        if (nDigit < 0 || nDigit > 9)
            return Fail(strError, "cell " + std::to_string(i) + " holds " + std::to_string(nDigit));
        uint8_t bGiven = 0;
        if (!in.Byte(bGiven)) return Fail(strError, strShort);
        game.aCells[i] = nDigit;
        game.abGiven[i] = bGiven != 0;
        game.aAux[i] = 0;
        // Level 1 records store no flags, so all candidates stay on for them.
        for (int d = 1; d <= 9; ++d) game.abEnabled[i][d] = true;
        if (game.bHasCandidates) {
            int32_t nAux = 0;
            if (!in.Int(nAux)) return Fail(strError, strShort);
            game.aAux[i] = nAux;
            for (int d = 1; d <= 9; ++d) {
                uint8_t bEnabled = 0;
                if (!in.Byte(bEnabled)) return Fail(strError, strShort);
                game.abEnabled[i][d] = bEnabled != 0;
            }
        }
    }
    int32_t nPos = 0, nCount = 0;
    if (!in.Int(nPos) || !in.Int(nCount)) return Fail(strError, strShort);
    // Checked before the reserve below, so that a damaged count cannot ask for a huge allocation,
    // and before the position, which is measured against it.
    if (nCount < 0 || nCount > nMaxHistory)
        return Fail(strError, "history count " + std::to_string(nCount));
    if (nPos < 0 || nPos > nCount) return Fail(strError, "history position " + std::to_string(nPos));
    game.nHistoryPos = nPos;
    game.history.clear();
    game.history.reserve(static_cast<size_t>(nCount));
    for (int k = 0; k < nCount; ++k) {
        int32_t nRow = 0, nCol = 0, nValue = 0;
        if (!in.Int(nRow) || !in.Int(nCol) || !in.Int(nValue)) return Fail(strError, strShort);
        if (nRow < 0 || nRow > 8 || nCol < 0 || nCol > 8 || nValue < 0 || nValue > 9)
            return Fail(strError, "history entry " + std::to_string(k));
        game.history.push_back({nRow, nCol, nValue, MOVE_DIGIT});
    }
    return true;
}
