// Helpers for the board view's tests: the window at a given client height, games in a known
// state, and where the cell windows stand.
#pragma once

#include <string>

#include <wx/gdicmn.h>

#include "view/commands/command_ids.h"
#include "view/view_geometry.h"

class CWndShield;

namespace view_support {

// The framework commands under the numbers the resources gave them, and their wx ids.
struct CFrameworkId {
    int nResource;
    int nWxId;
};
inline constexpr CFrameworkId g_aFrameworkIds[] = {
    {57600, wxID_NEW},   {57601, wxID_OPEN},         {57603, wxID_SAVE},   {57604, wxID_SAVEAS},
    {57606, wxID_PRINT_SETUP}, {57607, wxID_PRINT},  {57609, wxID_PREVIEW}, {57616, wxID_FILE1},
    {57634, wxID_COPY},  {57635, wxID_CUT},          {57637, wxID_PASTE},  {57643, wxID_UNDO},
    {57664, wxID_ABOUT},
};

// The wx id of a resource command number, and back.
constexpr int WxIdOf(int nResource) {
    for (const CFrameworkId& id : g_aFrameworkIds)
        if (id.nResource == nResource) return id.nWxId;
    if (nResource >= DEVELOPER_RESOURCE_FIRST && nResource <= DEVELOPER_RESOURCE_LAST)
        return nResource - DEVELOPER_ID_OFFSET;
    return nResource - RESOURCE_OFFSET;
}
constexpr int ResourceOf(int nWxId) {
    for (const CFrameworkId& id : g_aFrameworkIds)
        if (id.nWxId == nWxId) return id.nResource;
    if (nWxId >= ID_DEV_FIRST && nWxId <= ID_DEV_LAST) return nWxId + DEVELOPER_ID_OFFSET;
    return nWxId + RESOURCE_OFFSET;
}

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
