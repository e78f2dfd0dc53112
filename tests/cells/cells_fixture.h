// A board of cell windows for the GUI tests: a frame, a plain canvas as the cells' parent (it
// records the characters typed into it), the 81 cells at the board's places (cell size 50), a
// recording owner and recording platform services.
#pragma once

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cells/rect.h"
#include "cells/shield_owner.h"
#include "cells/wnd_shield.h"
#include "platform/fakes/recording_services.h"

// Every report as one line: "move 143", "hover 143 5", "press 143 1 0", "digit 143 5",
// "candidate 143 5 0", "reserved 143 1", "remove 143".
class CRecordingOwner : public CShieldOwner {
public:
    void OnCellHover(int nID, int nDigit) override { Add("hover", nID, {nDigit}); }
    void OnCellPress(int nID, bool bPressed, bool bShift) override {
        Add("press", nID, {bPressed, bShift});
    }
    void OnCellDigit(int nID, int nDigit) override { Add("digit", nID, {nDigit}); }
    void OnCellCandidate(int nID, int nDigit, bool bEnable) override {
        Add("candidate", nID, {nDigit, bEnable});
    }
    void OnCellReserved(int nID, int nValue) override { Add("reserved", nID, {nValue}); }
    void OnCellRemove(int nID) override { Add("remove", nID, {}); }
    void OnCellMouseMove(int nID) override { Add("move", nID, {}); }

    // Reports other than the moves.
    std::vector<std::string> WithoutMoves() const;
    std::vector<std::string> reports;
    // Runs after each report (for example to answer as the view would).
    std::function<void(const std::string&)> fnOnReport;

private:
    void Add(const char* pszWhat, int nID, std::initializer_list<int> anValues);
};

// The board's geometry with cell size s = 50 (g = 6).
CRect BoardCellRect(int nRow, int nCol);

class CCellsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CWndShield& Cell(int nRow, int nCol) { return *m_apCells[9 * nRow + nCol]; }
    // Possible candidates for a cell, all enabled, laid out again.
    void SetPossible(CWndShield& cell, std::initializer_list<int> anDigits);
    // The centre of candidate d of a cell, in its client coordinates.
    static wxPoint CandidateCentre(const CWndShield& cell, int d);

    static void Mouse(wxWindow& window, wxEventType type, wxPoint pt, bool bLeftDown = false,
                      bool bShift = false);
    // Renders the cell as it paints itself.
    static wxImage Render(CWndShield& cell);

    wxFrame* m_pFrame = nullptr;
    wxWindow* m_pCanvas = nullptr;
    std::vector<CWndShield*> m_apCells;
    std::wstring m_strTyped;  // characters that reached the canvas
    CRecordingOwner m_owner;
    std::unique_ptr<platform::fakes::CFakePlatform> m_pPlatform;
};

void Pump();
bool PumpUntil(const std::function<bool()>& fnDone, int nMilliseconds = 5000);
