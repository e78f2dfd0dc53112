#include "view/view_sudoku.h"
#include "view/explain_window.h"

#include <wx/app.h>
#include <wx/frame.h>

#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "cells/wnd_weblink.h"
#include "document/doc_sudoku.h"
#include "view/game_holder.h"
#include "view/printout_sudoku.h"

const char* const g_szWindowTitle = "The Sudoku Numora IIIc";

namespace {

wxRect ToWx(const CRect& rc) {
    return wxRect(rc.left, rc.top, rc.Width(), rc.Height());
}

}  // namespace

CViewSuDoKu::CViewSuDoKu()
    : m_bEyeCatcher(true),
      m_nHighlightDigit(0),
      m_nHoverRow(-1),
      m_nHoverCol(-1),
      m_nHideRow(-1),
      m_nHideCol(-1),
      m_bRedLines(false),
      m_wndLink(nullptr),
      m_nCellSize(50),
      m_bAutoFill(false),
      m_bDeveloperMenu(false),
      m_bShowSolution(false),
      m_aShield{},
      m_timerAutoFill(this, AUTO_FILL_TIMER) {
    g_bShowCandidates = false;
    g_nColorScheme = 2;
}

CViewSuDoKu::~CViewSuDoKu() {
    m_timerAutoFill.Stop();
    if (m_explain.pWindow) m_explain.pWindow->Detach();
    if (m_pObserved) m_pObserved->RemoveObserver(this);
    if (m_pCanvas) m_pCanvas->DetachView();
}

CDocSuDoKu* CViewSuDoKu::GetGame() const {
    auto* pHolder = dynamic_cast<IGameHolder*>(GetDocument());
    return pHolder ? &pHolder->Game() : nullptr;
}

bool CViewSuDoKu::IsConfigure() const {
    CDocSuDoKu* pGame = GetGame();
    return pGame && pGame->m_bConfigure;
}

bool CViewSuDoKu::OnCreate(wxDocument* pDoc, long nFlags) {
    if (!wxView::OnCreate(pDoc, nFlags)) return false;
    // One frame for the process: the main window, made before the first document.
    wxWindow* pFrame = wxTheApp->GetTopWindow();
    if (!pFrame) return false;
    SetFrame(pFrame);
    m_pCanvas = new CWndViewCanvas(pFrame, this);

    m_nCellSize = 50;
    // Out of sight until the first size change places them.
    for (int nRow = 0; nRow < 9; ++nRow) {
        for (int nCol = 0; nCol < 9; ++nCol) {
            auto* pShield = new CWndShield;
            wxRect rc = ToWx(CellRect(nRow, nCol).Offset(0, 1000));
            pShield->Create(m_pCanvas, this, CellId(nRow, nCol), rc);
            m_aShield[9 * nRow + nCol] = pShield;
        }
    }
    HookCellClicks();
    HookPauseInput();
    HookExplainInput();
    InitAccessibility();

    m_pObserved = GetGame();
    if (m_pObserved) m_pObserved->AddObserver(this);
    const CDocSettings settings = m_pObserved ? m_pObserved->Settings() : CDocSettings();
    m_wndLink = new CWndWeblink;
    m_wndLink->SetLink(
        "visit ", wxString::FromUTF8(settings.HostName()), " for updates!",
        wxString::FromUTF8(settings.strSite + "/en/updates/index.php?version=" + g_szWebVersion));
    m_wndLink->Create(m_pCanvas, 1, wxRect(0, 0, 16, 300));

    // The first game of the process arrives without a hint: the windows start from the board.
    if (m_pObserved) {
        for (int nCell = 0; nCell < 81; ++nCell) PushCell(nCell, true);
        RefreshCandidates();
    }
    pFrame->SendSizeEvent();
    OnSize(ClientHeight());
    Activate(true);
    m_pCanvas->SetFocus();
    return true;
}

bool CViewSuDoKu::OnClose(bool bDeleteWindow) {
    // The game itself, not a shown step, is what may be saved.
    CloseExplainWindow();
    if (!wxView::OnClose(bDeleteWindow)) return false;
    StopAutoFill();
    Activate(false);
    return true;
}

int CViewSuDoKu::ClientHeight() const {
    return m_pCanvas ? m_pCanvas->GetClientSize().y : 0;
}

void CViewSuDoKu::OnSize(int nClientHeight) {
    if (!m_pCanvas || !m_aShield[0]) return;
    m_nCellSize = geometry::CellSizeForHeight(nClientHeight);
    // The bands move with the cells: the next hover change repaints where they are now, not
    // where they stood at the old size (a hovered square would keep its mark).
    ComputeBands(m_nHoverRow, m_nHoverCol);
    PlaceCells();
    PushHintOverlay();
    if (m_wndLink) {
        CRect rc = geometry::LinkRect(m_nCellSize, nClientHeight);
        m_wndLink->SetSize(ToWx(rc), wxSIZE_ALLOW_MINUS_ONE);
        m_wndLink->Show();
    }
    // Geometry depends on the size: the whole board is drawn again.
    InvalidateView();
}

void CViewSuDoKu::PlaceCells() {
    CDocSuDoKu* pGame = GetGame();
    for (int nCell = 0; nCell < 81; ++nCell) {
        CWndShield* pShield = m_aShield[nCell];
        if (!pShield) continue;
        // A size change ends a fly-away: the window goes straight to its place.
        pShield->StopFlying();
        // While paused every square shows a window's empty tile, the givens' too.
        if (pGame && pGame->m_board.m_abGiven[nCell] && !m_bPaused)
            MoveCell(nCell, PARK_X, PARK_Y, true);
        else {
            CRect rc = CellRect(nCell / 9, nCell % 9);
            MoveCell(nCell, rc.left, rc.top, true);
        }
    }
}

void CViewSuDoKu::MoveCell(int nCell, int x, int y, bool bRaise) {
    CWndShield* pShield = m_aShield[nCell];
    pShield->SetSize(x, y, m_nCellSize, m_nCellSize, wxSIZE_ALLOW_MINUS_ONE);
    if (!pShield->IsShown()) pShield->Show();
    if (bRaise) pShield->Raise();
}

bool CViewSuDoKu::IsOnClient(int nCell) const {
    wxRect rc = m_aShield[nCell]->GetRect();
    wxPoint ptCentre((rc.GetLeft() + rc.GetLeft() + rc.width) / 2,
                     (rc.GetTop() + rc.GetTop() + rc.height) / 2);
    return wxRect(m_pCanvas->GetClientSize()).Contains(ptCentre);
}

void CViewSuDoKu::InvalidateView(bool bErase) {
    if (!m_pCanvas) return;
    if (m_repaintLog.bRecording) {
        wxSize size = m_pCanvas->GetClientSize();
        m_repaintLog.aView.push_back(CRect{0, 0, size.x, size.y});
    }
    m_pCanvas->Refresh(bErase);
}

void CViewSuDoKu::InvalidateRect(const CRect& rc) {
    if (!m_pCanvas || rc.IsEmpty()) return;
    if (m_repaintLog.bRecording) m_repaintLog.aView.push_back(rc);
    m_pCanvas->RefreshRect(ToWx(rc), false);
}

void CViewSuDoKu::InvalidateCell(int nCell) {
    if (!m_aShield[nCell]) return;
    if (m_repaintLog.bRecording) m_repaintLog.aCells.push_back(nCell);
    m_aShield[nCell]->Refresh(false);
}

void CViewSuDoKu::OnDraw(wxDC* pDC) {
    if (!m_pCanvas) return;
    wxSize size = m_pCanvas->GetClientSize();
    DrawBoard(*pDC, CRect{0, 0, size.x, size.y});
    DrawKeyCursor(*pDC);
    DrawHintLinks(*pDC);
}

// The framework's own update (hint 0 at creation) changes nothing: the game's hints come
// through OnDocumentUpdate.
void CViewSuDoKu::OnUpdate(wxView*, wxObject*) {}

void CViewSuDoKu::OnChangeFilename() {
    wxDocument* pDoc = GetDocument();
    auto* pFrame = dynamic_cast<wxTopLevelWindow*>(GetFrame());
    if (!pDoc || !pFrame) return;
    pFrame->SetTitle(pDoc->GetUserReadableName() + " - " + g_szWindowTitle);
}

wxPrintout* CViewSuDoKu::OnCreatePrintout() {
    CDocSuDoKu* pGame = GetGame();
    return pGame ? new CPrintoutSuDoKu(*pGame) : nullptr;
}
