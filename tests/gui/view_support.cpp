/*
 * Puts the running application's view and document into a known state for the GUI tests and tells
 * where the cell windows stand. FreshBoard resets the game and the view's switches, and OpenPuzzle
 * can then load a puzzle over it. The view is shared, so a test's changes last until they are
 * reset. Cells are numbered row * 9 + column, from 0 to 80, and this range is not checked.
 */
#include "view_support.h"

#include <gtest/gtest.h>

#include "app/app_sudoku.h"
#include "app/doc_manager.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "harness.h"
#include "view/view_sudoku.h"

using namespace harness;

namespace view_support {

const char* const g_szSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

void SetClientHeight(int nHeight) {
    Frame().SetClientSize(wxSize(800, nHeight));
    EXPECT_TRUE(PumpUntil([&] { return View().GetCanvas()->GetClientSize().y == nHeight; }))
        << "the board did not get the height " << nHeight;
    Pump();
}

void OpenPuzzle(const std::string& strPuzzle) {
    std::string strPath = WriteGame("view.sud", strPuzzle);
    // An unmodified document can be replaced without a question about saving it, which would hold
    // up the test.
    WxDoc().Modify(false);
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(strPath, wxDOC_SILENT));
    ASSERT_FALSE(View().IsFlying());
}

void FreshBoard() {
    ResetGame();
    CViewSuDoKu& view = View();
    view.Resume();
    view.StopAutoFill();
    g_bShowCandidates = false;
    g_nColorScheme = 2;
    view.m_bEyeCatcher = true;
    view.m_bRedLines = false;
    view.m_bDeveloperMenu = false;
    view.m_bShowSolution = false;
    // The pointer on a margin: no hovered cell, no highlighted digit.
    view.OnMouseMove(1, 1);
    // Emptied last, so that nothing recorded by the resetting steps above counts towards the test.
    Sound().played.clear();
    Clock().slept.clear();
}

CWndShield& Shield(int nCell) {
    return *View().m_aShield[nCell];
}

wxPoint ShieldPos(int nCell) {
    return Shield(nCell).GetPosition();
}

bool OnSquare(int nCell) {
    CRect rc = View().CellRect(nCell / 9, nCell % 9);
    return ShieldPos(nCell) == wxPoint(rc.left, rc.top);
}

bool Parked(int nCell) {
    return ShieldPos(nCell) == wxPoint(PARK_X, PARK_Y);
}

// Reading the fake clock normally advances it; a step of 0 makes time stand still until the
// destructor restores the saved step.
CStillClock::CStillClock() : m_nStep(Clock().nStepPerRead) {
    Clock().nStepPerRead = 0;
    Clock().slept.clear();
}

CStillClock::~CStillClock() {
    Clock().nStepPerRead = m_nStep;
}

}  // namespace view_support
