#include "view/view_sudoku.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/frame.h>

#include "document/doc_sudoku.h"
#include "platform/wx/fonts.h"
#include "view/printout_sudoku.h"

const char* const g_szWindowTitle = "The Sudoku Numora IIIc";

CWndViewCanvas::CWndViewCanvas(wxWindow* pParent, CViewSuDoKu* pView)
    : wxWindow(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      m_pView(pView) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CWndViewCanvas::OnPaint, this);
}

void CWndViewCanvas::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    ReportFirstPaint();
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (m_pView) m_pView->OnDraw(&dc);
}

// scripts/measure-startup.sh times the start-up to this moment.
void CWndViewCanvas::ReportFirstPaint() {
    static bool s_bReported = false;
    if (s_bReported || !std::getenv("NUMORA_TRACE_STARTUP")) return;
    s_bReported = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "numora: first paint at %lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

CViewSuDoKu::~CViewSuDoKu() {
    if (m_pObserved) m_pObserved->RemoveObserver(this);
    if (m_pCanvas) m_pCanvas->DetachView();
}

CDocSuDoKu* CViewSuDoKu::GetGame() const { return dynamic_cast<CDocSuDoKu*>(GetDocument()); }

bool CViewSuDoKu::OnCreate(wxDocument* pDoc, long nFlags) {
    if (!wxView::OnCreate(pDoc, nFlags)) return false;
    // One frame for the process: the main window, made before the first document.
    wxWindow* pFrame = wxTheApp->GetTopWindow();
    if (!pFrame) return false;
    SetFrame(pFrame);
    m_pCanvas = new CWndViewCanvas(pFrame, this);
    pFrame->SendSizeEvent();
    m_pObserved = GetGame();
    if (m_pObserved) m_pObserved->AddObserver(this);
    Activate(true);
    return true;
}

bool CViewSuDoKu::OnClose(bool bDeleteWindow) {
    if (!wxView::OnClose(bDeleteWindow)) return false;
    Activate(false);
    return true;
}

void CViewSuDoKu::OnDraw(wxDC* pDC) {
    CDocSuDoKu* pGame = GetGame();
    if (!pGame) return;
    pDC->SetTextForeground(*wxBLACK);
    // The board's own face at the label size, 8 x 16 pixels.
    pDC->SetFont(wxFont(wxFontInfo(wxSize(8, 16))
                            .Family(wxFONTFAMILY_SWISS)
                            .FaceName(wxString::FromUTF8(platform::DigitFaceName()))));
    int nLineHeight = pDC->GetCharHeight() + 2;
    for (int i = 0; i < pGame->GetPropertyCount(); ++i)
        pDC->DrawText(wxString::FromUTF8(pGame->GetProperty(i)), 20, 20 + i * nLineHeight);
}

void CViewSuDoKu::OnUpdate(wxView*, wxObject*) {
    if (m_pCanvas) m_pCanvas->Refresh(false);
}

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

void CViewSuDoKu::OnDocumentUpdate(int nHint) {
    if (nHint > 0 && nHint < 8) ++m_anHints[nHint];
    if (m_pCanvas) m_pCanvas->Refresh(false);
}
