// What a cell window tells its owner (the board view). The six reports keep their slot order;
// OnCellMouseMove follows them. A cell window never reads the game: the owner decides what each
// report means and pushes the cell's figure and candidate flags back.
#pragma once

// A cell window's id is 100 + 20 * row + column; the owner decodes it with these.
constexpr int CELL_ID_BASE = 100;
constexpr int CellId(int nRow, int nCol) { return CELL_ID_BASE + 20 * nRow + nCol; }
constexpr int CellRowOf(int nID) { return (nID - CELL_ID_BASE) / 20; }
constexpr int CellColOf(int nID) { return (nID - CELL_ID_BASE) % 20; }

class CShieldOwner {
public:
    // m_nHover changed during a mouse move (0: the pointer left the figure or candidate).
    virtual void OnCellHover(int nID, int nDigit) = 0;
    // m_bPressed changed on a press, a release or a move; bShift is false from a press.
    virtual void OnCellPress(int nID, bool bPressed, bool bShift) = 0;
    // The user put figure nDigit into the cell, or erased it (0).
    virtual void OnCellDigit(int nID, int nDigit) = 0;
    // The user switched candidate nDigit from the menu; the cell has already switched it.
    virtual void OnCellCandidate(int nID, int nDigit, bool bEnable) = 0;
    // Never sent.
    virtual void OnCellReserved(int nID, int nValue) = 0;
    // The user chose "Remove..." in the cell's menu.
    virtual void OnCellRemove(int nID) = 0;
    // Every mouse move over a cell, before any other report of that move.
    virtual void OnCellMouseMove(int nID) = 0;

protected:
    ~CShieldOwner() = default;
};
