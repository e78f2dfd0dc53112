// The view's window: it paints the board and hands sizes, pointer moves, typed characters and
// context menus to the view.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <wx/dcbuffer.h>
#include <wx/menu.h>

#include "platform/wx/accessible.h"
#include "view/commands/command_ids.h"
#include "view/view_sudoku.h"

CWndViewCanvas::CWndViewCanvas(wxWindow* pParent, CViewSuDoKu* pView)
    : wxWindow(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxCLIP_CHILDREN | wxWANTS_CHARS),
      m_pView(pView) {
    // The paint covers the whole client area: nothing is erased first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CWndViewCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &CWndViewCanvas::OnSize, this);
    Bind(wxEVT_MOTION, &CWndViewCanvas::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CWndViewCanvas::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &CWndViewCanvas::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CWndViewCanvas::OnChar, this);
    Bind(wxEVT_CONTEXT_MENU, &CWndViewCanvas::OnContextMenu, this);
    Bind(wxEVT_MENU, &CWndViewCanvas::OnMenu, this, ID_DEV_FIRST, ID_DEV_LAST);
    Bind(wxEVT_IDLE, &CWndViewCanvas::OnIdle, this);
    // Back from a menu or a dialog: a screen reader says the board, then, once its focus event
    // is out, hears which square the cursor is on.
    m_nFocusHook = platform::OnAccessibleFocus(this, [this] {
        CallAfter([this] {
            if (m_pView) m_pView->AnnounceKeyCursor();
        });
    });
}

CWndViewCanvas::~CWndViewCanvas() {
    platform::StopOnAccessibleFocus(this, m_nFocusHook);
    if (m_pView) m_pView->OnCanvasDestroyed();
}

void CWndViewCanvas::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    ReportFirstPaint();
    if (m_pView) m_pView->OnDraw(&dc);
}

void CWndViewCanvas::OnSize(wxSizeEvent& event) {
    if (m_pView) m_pView->OnSize(GetClientSize().y);
    event.Skip();
}

void CWndViewCanvas::OnMouseMove(wxMouseEvent& event) {
    if (m_pView) m_pView->OnMouseMove(event.GetX(), event.GetY());
    event.Skip();
}

// A click on the board brings the typed characters here.
void CWndViewCanvas::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    if (m_pView) m_pView->OnBoardClick(event.GetX(), event.GetY());
    event.Skip();
}

void CWndViewCanvas::OnChar(wxKeyEvent& event) {
    wxChar ch = event.GetUnicodeKey();
    if (m_pView && ch != WXK_NONE) m_pView->OnChar(static_cast<char32_t>(ch));
    event.Skip();
}

// Keys for the board; whatever the view leaves goes on to the accelerators and, as a character,
// to OnChar.
void CWndViewCanvas::OnKeyDown(wxKeyEvent& event) {
    const int nModifiers = event.GetModifiers();
    const bool bShift = (nModifiers & wxMOD_SHIFT) != 0;
    const bool bOther = (nModifiers & ~wxMOD_SHIFT) != 0;
    if (m_pView && m_pView->OnKeyDown(event.GetKeyCode(), bShift, bOther)) return;
    event.Skip();
}

void CWndViewCanvas::OnContextMenu(wxContextMenuEvent& event) {
    if (!m_pView) return;
    wxPoint pt = event.GetPosition();
    // From the keyboard there is no point: the cursor's square has its menu, or else the
    // menu opens at the pointer.
    if (pt == wxDefaultPosition && m_pView->OpenCursorMenu()) return;
    if (pt == wxDefaultPosition) pt = wxGetMousePosition();
    m_pView->OnContextMenu(pt.x, pt.y);
}

void CWndViewCanvas::OnMenu(wxCommandEvent& event) {
    if (m_pView) m_pView->OnDeveloperCommand(event.GetId());
}

// Whatever changed meanwhile reaches the screen reader's names.
void CWndViewCanvas::OnIdle(wxIdleEvent& event) {
    if (m_pView) m_pView->UpdateAccessibility();
    event.Skip();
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
