// A rectangle as the board's geometry counts it: left and top inside, right and bottom just
// outside, so a square of edge s at (x, y) is {x, y, x + s, y + s}. Plain, so that geometry and
// hit tests can be checked without a window.
#pragma once

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // Right and bottom edges belong to the neighbour, as with a point-in-rectangle test.
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    CRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    CRect Inflate(int d) const { return {left - d, top - d, right + d, bottom + d}; }
    bool operator==(const CRect&) const = default;
};
