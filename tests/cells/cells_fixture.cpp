/*
 * Builds a real window tree around the cells and lets tests drive it with made-up mouse events.
 * The cells report to CRecordingOwner, which keeps each report as a line of text. SetUp sets the
 * global options and makes the fake platform before any cell exists; TearDown destroys the windows
 * first and the platform last. Pump and PumpUntil handle waiting events between a test's steps.
 */
#include "tests/cells/cells_fixture.h"

#include <wx/app.h>
#include <wx/dcmemory.h>

#include <chrono>
#include <thread>

#include "cells/shield_globals.h"

void CRecordingOwner::Add(const char* pszWhat, int nID, std::initializer_list<int> anValues) {
    std::string strLine = std::string(pszWhat) + " " + std::to_string(nID);
    for (int n : anValues) strLine += " " + std::to_string(n);
    reports.push_back(strLine);
    // Called after the line is stored, so the callback finds it in reports, and reports it causes
    // in turn land behind it.
    if (fnOnReport) fnOnReport(strLine);
}

std::vector<std::string> CRecordingOwner::WithoutMoves() const {
    std::vector<std::string> a;
    for (const std::string& str : reports)
        if (str.rfind("move ", 0) != 0) a.push_back(str);
    return a;
}

CRect BoardCellRect(int nRow, int nCol) {
    // A step is 56 pixels, with 18 more before each box: column 2 spans 136 to 186 and column 3
    // starts at 210, a gap of 24 where neighbours within a box have 6.
    const int s = 50, g = s / 10 + 1;
    const int nLeft = nCol * (s + g) + (nCol / 3 + 1) * 3 * g + g;
    const int nTop = nRow * (s + g) + (nRow / 3 + 1) * 3 * g + g;
    return CRect{nLeft, nTop, nLeft + s, nTop + s};
}

void CCellsTest::SetUp() {
    g_bShowCandidates = true;
    g_nColorScheme = 2;
    m_pPlatform = std::make_unique<platform::fakes::CFakePlatform>();
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "cells", wxPoint(0, 0), wxSize(700, 640));
    m_pCanvas = new wxWindow(m_pFrame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxWANTS_CHARS | wxBORDER_NONE);
    m_pCanvas->Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
        m_strTyped += static_cast<wchar_t>(event.GetUnicodeKey());
    });
    for (int nRow = 0; nRow < 9; ++nRow) {
        for (int nCol = 0; nCol < 9; ++nCol) {
            auto* pCell = new CWndShield;
            const CRect rc = BoardCellRect(nRow, nCol);
            EXPECT_TRUE(pCell->Create(m_pCanvas, &m_owner, CellId(nRow, nCol),
                                      wxRect(rc.left, rc.top, rc.Width(), rc.Height())));
            // Row by row, as Cell indexes them: row 8, column 8 is entry 80. The canvas owns the
            // windows; these pointers are only for looking them up.
            m_apCells.push_back(pCell);
        }
    }
    m_pFrame->Show();
    m_pCanvas->SetFocus();
    ASSERT_TRUE(PumpUntil([this] { return Cell(8, 8).IsShownOnScreen(); }));
    Pump();
    // Showing the window can cause reports of its own; a test starts with none.
    m_owner.reports.clear();
}

void CCellsTest::TearDown() {
    // A test that stopped between press and release can leave the mouse captured, and a window
    // must not be destroyed while it holds the capture.
    if (wxWindow* pCapture = wxWindow::GetCapture()) pCapture->ReleaseMouse();
    // Nothing was made when the set-up stopped early.
    if (m_pFrame) {
        m_pFrame->Destroy();
        // wx may put off deleting a top-level window until events are handled; this lets it happen
        // while m_owner and the platform still exist.
        Pump();
    }
    m_pPlatform.reset();
}

void CCellsTest::SetPossible(CWndShield& cell, std::initializer_list<int> anDigits) {
    // Clears what an earlier call set. Only the possible flags change; the layout must follow, as
    // CandidateCentre reads the stored rectangles.
    for (int d = 1; d <= 9; ++d) cell.m_abCandPossible[d] = false;
    for (int d : anDigits) cell.m_abCandPossible[d] = true;
    cell.LayoutCandidates();
    cell.Refresh(false);
}

wxPoint CCellsTest::CandidateCentre(const CWndShield& cell, int d) {
    const CRect& rc = cell.m_rcCand[d];
    return wxPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

void CCellsTest::Mouse(wxWindow& window, wxEventType type, wxPoint pt, bool bLeftDown,
                       bool bShift) {
    wxMouseEvent event(type);
    event.SetPosition(pt);
    event.SetEventObject(&window);
    event.SetId(window.GetId());
    event.m_leftDown = bLeftDown;
    event.m_shiftDown = bShift;
    // Handled before this returns, so a test can check the reports straight away. The real pointer
    // does not move.
    window.GetEventHandler()->ProcessEvent(event);
}

wxImage CCellsTest::Render(CWndShield& cell) {
    const wxSize size = cell.GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        // The inner block ends the DC's hold on the bitmap before the bitmap is converted.
        wxMemoryDC dc(bitmap);
        cell.Paint(dc);
    }
    return bitmap.ConvertToImage();
}

void Pump() {
    // Several rounds, because handling one event can post another.
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxTheApp->ProcessPendingEvents();
    }
}

bool PumpUntil(const std::function<bool()>& fnDone, int nMilliseconds) {
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMilliseconds);
    // The condition is tested before the time, so one that already holds succeeds without handling
    // any event.
    while (!fnDone()) {
        if (std::chrono::steady_clock::now() > tEnd) return false;
        wxYield();
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
