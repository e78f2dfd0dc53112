// The rules of one flight of the 81 cell windows, apart from the windows themselves.
//
// No window starts in the first frame (no distance reaches 10000): the threshold becomes the
// largest distance, and from then on a window starts once its own distance reaches the largest
// distance of the frame before, so the farthest go first and all arrive together. A moving window
// travels at most 20 pixels a frame straight at its target; the flight ends when the farthest is
// under a pixel away and nothing moved, or when all are exactly in place.
#pragma once

class CCellFlight {
public:
    CCellFlight();

    void BeginFrame();
    // One window's move in this frame, from its top-left (nLeft, nTop) towards the target.
    // False when it does not move; otherwise the new top-left, and whether it starts now (it is
    // then raised above its siblings).
    bool MoveCell(int nCell, int nLeft, int nTop, int nTargetX, int nTargetY, int& nNewLeft,
                  int& nNewTop, bool& bStarts);
    // True while another frame is needed.
    bool EndFrame();
    bool Moved() const { return m_bMoved; }

private:
    bool m_abMoving[81];
    float m_fThreshold;
    float m_fMaxDist;
    bool m_bMoved;
};
