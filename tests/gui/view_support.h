// Helpers for the board view's tests: the window at a given client height, games in a known
// state, and where the cell windows stand.
#pragma once

#include <string>

#include <wx/gdicmn.h>

#include "view/view_geometry.h"

class CWndShield;

namespace view_support {

// The solution of g_szPuzzle.
extern const char* const g_szSolution;

// Resizes the main window so that the board's client area is nHeight pixels high.
void SetClientHeight(int nHeight);
// Opens a game file with these givens (play mode), after the flight has landed.
void OpenPuzzle(const std::string& strPuzzle);
// A fresh empty game in configure mode, with the view's switches back at their start values.
void FreshBoard();

CWndShield& Shield(int nCell);
wxPoint ShieldPos(int nCell);
// The window stands on its square.
bool OnSquare(int nCell);
bool Parked(int nCell);

// The fake clock stands still for the life of the object, so a flight frame that moved sleeps
// its full 50 ms on the clock and shows up in Clock().slept.
class CStillClock {
public:
    CStillClock();
    ~CStillClock();

private:
    unsigned m_nStep;
};

}  // namespace view_support
