// A cell position on the 9 x 9 board.
#pragma once

struct CCellPos {
    int m_nRow;  // 0..8, or -1 for none
    int m_nCol;  // 0..8, or -1 for none
    bool operator==(const CCellPos&) const = default;
};
