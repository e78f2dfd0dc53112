#include "app/frame_main.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "app/app_sudoku.h"
#include "app/art.h"
#include "view/commands/command_ids.h"
#include "app/command_table.h"
#include "view/commands/extra_command_ids.h"
#include "app/doc_manager.h"
#include "app/game_clock.h"
#include "app/practise_command.h"
#include "app/puzzle_clipboard.h"
#include "app/puzzle_sheets_command.h"
#include "app/status_bar.h"
#include "app/wx_doc_sudoku.h"
#include "platform/wx/window_place.h"
#include "view/view_sudoku.h"

namespace {

class CDropTargetSuDoKu : public wxFileDropTarget {
public:
    explicit CDropTargetSuDoKu(CFrameMain* pFrame) : m_pFrame(pFrame) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override {
        return m_pFrame->OpenDroppedFiles(files);
    }

private:
    CFrameMain* m_pFrame;
};

}  // namespace

wxBEGIN_EVENT_TABLE(CFrameMain, wxDocParentFrame)
    EVT_IDLE(CFrameMain::OnIdle)
    EVT_MENU(ID_APP_EXIT, CFrameMain::OnExit)
    EVT_MENU(ID_VIEW_TOOLBAR, CFrameMain::OnViewToolbar)
    EVT_MENU(ID_VIEW_STATUS_BAR, CFrameMain::OnViewStatusBar)
    EVT_UPDATE_UI(ID_VIEW_TOOLBAR, CFrameMain::OnUpdateViewToolbar)
    EVT_UPDATE_UI(ID_VIEW_STATUS_BAR, CFrameMain::OnUpdateViewStatusBar)
    EVT_UPDATE_UI(ID_CONFIGURE, CFrameMain::OnUpdateConfigure)
    // Last: whatever no one above and no document, view or manager served.
    EVT_UPDATE_UI(wxID_ANY, CFrameMain::OnUpdateUnserved)
wxEND_EVENT_TABLE()

CFrameMain::CFrameMain(CDocManagerSuDoKu* pManager)
    : wxDocParentFrame(pManager, nullptr, wxID_ANY, wxTheApp->GetAppDisplayName(),
                       wxDefaultPosition, wxSize(800, 630)),
      m_pManager(pManager) {
    SetIcons(art::AppIcons());
    SetMenuBar(commands::CreateMenuBar());
    CreateToolBar128();
    CreateStatusBar128();
    m_pClockPane = std::make_unique<CClockPane>(this, pManager);
    BindPrintPuzzles(this, pManager);
    BindPuzzleClipboard(this, pManager);
    BindPractise(this, pManager);
    SetAcceleratorTable(commands::CreateExtraAccelerators());
    AcceptDroppedFiles(this);
    SetSize(wxSize(800, 630));
    // Shown at once rather than after wx has asked the window manager for the frame's size: that
    // wait realizes the window at a width of 2 pixels (GTK then warns of the toolbar's negative
    // width) and lets the manager place the window before the saved place is given.
    m_deferShow = false;
    // wx's frame binds its own close handler, which closes the document at once; bound later,
    // this one is asked first.
    Bind(wxEVT_CLOSE_WINDOW, &CFrameMain::OnClose, this);
    Bind(wxEVT_SIZE, &CFrameMain::OnPlacementChanged, this);
    Bind(wxEVT_MOVE, &CFrameMain::OnPlacementChanged, this);
}

CFrameMain::~CFrameMain() = default;

wxMenu* CFrameMain::GetFileMenu() const {
    wxMenuBar* pBar = GetMenuBar();
    return pBar ? pBar->GetMenu(0) : nullptr;
}

void CFrameMain::CreateToolBar128() {
    wxToolBar* pBar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TOP | wxNO_BORDER);
    pBar->SetToolBitmapSize(wxSize(art::TOOL_WIDTH, art::TOOL_HEIGHT));
    for (int nId : commands::ToolbarIds()) {
        if (nId == 0) {
            pBar->AddSeparator();
            continue;
        }
        wxItemKind eKind = wxITEM_NORMAL;
        if (nId == ID_SCHEME_BLUE || nId == ID_SCHEME_PINK || nId == ID_SCHEME_3X3W)
            eKind = wxITEM_RADIO;
        else if (nId == ID_CONFIGURE || nId == ID_GAME_PLAY || nId == ID_GAME_AUTO ||
                 nId == ID_VIEW_CANDIDATES || nId == ID_VIEW_RED_LINES ||
                 nId == ID_VIEW_EYE_CATCHER)
            eKind = wxITEM_CHECK;
        // The label is the button's name for screen readers; a toolbar without wxTB_TEXT
        // does not show it.
        pBar->AddTool(nId, wxString::FromUTF8(commands::ToolName(nId)), art::ToolBitmap(nId),
                      wxNullBitmap, eKind,
                      wxString::FromUTF8(commands::ToolTip(nId)),
                      wxString::FromUTF8(commands::Prompt(nId)));
    }
    pBar->Realize();
}

void CFrameMain::CreateStatusBar128() {
    // Without wx's own tips: the view puts a long hint's whole sentence in the tooltip itself.
    wxStatusBar* pBar =
        CreateStatusBar(4, wxSTB_SIZEGRIP | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE);
    // The indicator panes are as wide as their longest text.
    int nWidth = pBar->GetTextExtent("SCRL").x + 12;
    const int anWidths[4] = {-1, nWidth, nWidth, nWidth};
    pBar->SetStatusWidths(4, anWidths);
    SetStatusBarPane(PANE_MESSAGE);
    SetStatusText("Ready", PANE_MESSAGE);
    UpdateIndicators(ReadLockKeys());
}

void CFrameMain::UpdateIndicators(const CLockKeys& keys) {
    wxStatusBar* pBar = GetStatusBar();
    if (!pBar || (m_bIndicatorsShown && keys == m_lockKeys)) return;
    m_lockKeys = keys;
    m_bIndicatorsShown = true;
    pBar->SetStatusText(keys.bCaps ? "CAP" : "", PANE_CAP);
    pBar->SetStatusText(keys.bNum ? "NUM" : "", PANE_NUM);
    pBar->SetStatusText(keys.bScroll ? "SCRL" : "", PANE_SCRL);
}

void CFrameMain::AcceptDroppedFiles(wxWindow* pWindow) {
    pWindow->SetDropTarget(new CDropTargetSuDoKu(this));
}

bool CFrameMain::OpenDroppedFiles(const wxArrayString& files) {
    if (files.empty() || m_pManager->IsBusy()) return false;
    return m_pManager->CreateDocument(files[0], wxDOC_SILENT) != nullptr;
}

bool CFrameMain::IsHeldWhileBusy(int nId) {
    const CCommandInfo* pInfo = commands::FindCommand(nId);
    return pInfo && pInfo->bHeldWhileBusy;
}

bool CFrameMain::IsHeldWhilePaused(int nId) {
    switch (nId) {
        case wxID_UNDO:
        case ID_EDIT_REDO:
        case ID_EDIT_CLEAR_SOLUTION:
        case ID_EDIT_ERASE_ALL:
        case ID_EDIT_COPY_PUZZLE:
        case ID_EDIT_COPY_POSITION:
        case ID_GAME_PLAY:
        case ID_GAME_AUTO:
        case ID_CHECK_SOLVABLE:
        case ID_ONLINE_SOLVER:
            return true;
        default:
            return false;
    }
}

bool CFrameMain::IsFreeWhileStepShown(int nId) {
    switch (nId) {
        case ID_VIEW_CANDIDATES:
        case ID_VIEW_RED_LINES:
        case ID_VIEW_EYE_CATCHER:
        case ID_VIEW_TOOLBAR:
        case ID_VIEW_STATUS_BAR:
        case ID_VIEW_CONFLICTS:
        case ID_VIEW_CLOCK:
        case ID_SCHEME_BLUE:
        case ID_SCHEME_PINK:
        case ID_SCHEME_3X3W:
        case ID_HELP_WEB_SWE:
        case ID_HELP_WEB_ENG:
        case ID_HELP_UPDATES:
        case ID_NEXT_PANE:
        case ID_PREV_PANE:
        case ID_APP_EXIT:
        case wxID_EXIT:
        case wxID_ABOUT:
            return true;
        default:
            return false;
    }
}

CViewSuDoKu* CFrameMain::GameView() const {
    CWxDocSuDoKu* pDoc = m_pManager->GetGameDocument();
    return pDoc ? dynamic_cast<CViewSuDoKu*>(pDoc->GetFirstView()) : nullptr;
}

bool CFrameMain::IsPaused() const {
    CViewSuDoKu* pView = GameView();
    return pView && pView->IsPaused();
}

wxStatusBar* CFrameMain::OnCreateStatusBar(int nFields, long nStyle, wxWindowID nId,
                                           const wxString& strName) {
    auto* pBar = new CStatusBarSuDoKu(this, nId, nStyle, strName);
    pBar->SetFieldsCount(nFields);
    return pBar;
}

void CFrameMain::EndNotice() {
    CViewSuDoKu* pView = GameView();
    if (pView) pView->EndSolvedMark();
    // The pause's notice stays while the board is hidden.
    if (pView && pView->IsPaused()) return;
    wxStatusBar* pBar = GetStatusBar();
    if (pBar && pBar->GetStatusText(PANE_MESSAGE) != "Ready") pBar->SetStatusText("Ready", PANE_MESSAGE);
}

void CFrameMain::ApplySwitches(const settings::CRememberedSwitches& switches) {
    m_pClockPane->Show(switches.bShowClock);
    CViewSuDoKu* pView = GameView();
    if (pView && pView->IsShowingConflicts() != switches.bShowConflicts) pView->OnShowConflicts();
}

void CFrameMain::RememberSwitches() {
    wxConfigBase* pConfig = wxConfigBase::Get(false);
    if (!pConfig) return;
    settings::CRememberedSwitches switches;
    switches.bShowClock = m_pClockPane->IsShown();
    CViewSuDoKu* pView = GameView();
    switches.bShowConflicts = pView && pView->IsShowingConflicts();
    settings::WriteSwitches(*pConfig, switches);
}

void CFrameMain::OnPlacementChanged(wxEvent& event) {
    event.Skip();
    if (!IsMaximized() && !IsIconized() && !IsFullScreen()) m_rcNormal = NormalRect();
}

// The frame's corner and the size of the window inside the window manager's frame: the size is
// what SetSize gives a window not yet shown, so a place kept this way comes back the same.
wxRect CFrameMain::NormalRect() const {
    return wxRect(GetPosition(), platform::InnerSize(*this));
}

void CFrameMain::RestorePlacement(const settings::CWindowPlacement& placement) {
    if (!placement.bKnown) return;
    const wxPoint ptCorner(placement.x, placement.y);
    const int nDisplay = wxDisplay::GetFromPoint(ptCorner);
    // A window never larger than the screen it opens on; a little larger than its menu.
    const wxRect rcScreen = wxDisplay(nDisplay == wxNOT_FOUND ? 0 : nDisplay).GetClientArea();
    SetSize(std::clamp(placement.nWidth, 320, std::max(320, rcScreen.width)),
            std::clamp(placement.nHeight, 240, std::max(240, rcScreen.height)));
    // A screen that has gone since (a notebook without its monitor) leaves the position alone.
    if (nDisplay != wxNOT_FOUND) {
        Move(ptCorner);
        platform::MarkPlaceAsChosen(*this);
    }
    m_rcNormal = NormalRect();
    if (placement.bMaximized) Maximize();
}

void CFrameMain::RememberPlacement() {
    wxConfigBase* pConfig = wxConfigBase::Get(false);
    if (!pConfig) return;
    const wxRect rc = m_rcNormal.IsEmpty() ? NormalRect() : m_rcNormal;
    settings::CWindowPlacement placement;
    placement.x = rc.x;
    placement.y = rc.y;
    placement.nWidth = rc.width;
    placement.nHeight = rc.height;
    placement.bMaximized = IsMaximized();
    settings::WriteWindowPlacement(*pConfig, placement);
}

void CFrameMain::UpdateHeldTools() {
    wxToolBar* pBar = GetToolBar();
    if (!pBar) return;
    // A tool whose own update only checks it (Play) would stay greyed after a hold: the end of
    // a hold (a creation run's or a pause's) enables the tools it held, and their updates grey
    // what is still held or unserved.
    const bool bBusy = m_pManager->IsBusy(), bPaused = IsPaused();
    for (int nId : commands::ToolbarIds())
        if (nId != 0 && ((!bBusy && IsHeldWhileBusy(nId)) || (!bPaused && IsHeldWhilePaused(nId))))
            pBar->EnableTool(nId, true);
    pBar->UpdateWindowUI(wxUPDATE_UI_NONE);
}

bool CFrameMain::TryBefore(wxEvent& event) {
    const int nId = event.GetId();
    if (event.GetEventType() == wxEVT_MENU) {
        EndNotice();
        // Stored once the command has switched it.
        if (nId == ID_VIEW_CLOCK || nId == ID_VIEW_CONFLICTS) CallAfter(&CFrameMain::RememberSwitches);
    }
    const bool bCommand = event.GetEventType() == wxEVT_MENU || event.GetEventType() == wxEVT_UPDATE_UI;
    if (CViewSuDoKu* pView = bCommand ? GameView() : nullptr;
        pView && pView->IsShowingExplainedStep() && !IsFreeWhileStepShown(nId) && nId > 0) {
        // Windows made without an id of their own have negative ones: only commands wait.
        if (event.GetEventType() == wxEVT_UPDATE_UI) static_cast<wxUpdateUIEvent&>(event).Enable(false);
        return true;
    }
    if (IsHeldWhilePaused(nId) && IsPaused()) {
        if (event.GetEventType() == wxEVT_UPDATE_UI) {
            static_cast<wxUpdateUIEvent&>(event).Enable(false);
            return true;
        }
        if (event.GetEventType() == wxEVT_MENU) return true;
    }
    if (m_pManager->IsBusy() && IsHeldWhileBusy(nId)) {
        if (event.GetEventType() == wxEVT_UPDATE_UI) {
            static_cast<wxUpdateUIEvent&>(event).Enable(false);
            return true;
        }
        if (event.GetEventType() == wxEVT_MENU) return true;
    }
    return wxDocParentFrame::TryBefore(event);
}

void CFrameMain::DoGiveHelp(const wxString& strText, bool bShow) {
    CStatusBarSuDoKu::CQuiet quiet(dynamic_cast<CStatusBarSuDoKu*>(GetStatusBar()));
    wxDocParentFrame::DoGiveHelp(strText, bShow);
}

void CFrameMain::OnClose(wxCloseEvent& event) {
    // A creation run still uses the document: it is asked to stop, and the window closes as
    // soon as the run has returned (a pass later).
    if (m_pManager->IsBusy()) {
        m_bWasBusy = true;
        TheApp().CloseAfterRun();
        if (event.CanVeto()) event.Veto();
        return;
    }
    // A step Explain Puzzle shows goes first: the game is what may be saved.
    if (CViewSuDoKu* pView = GameView()) pView->BackToGame();
    RememberPlacement();
    event.Skip();
}

void CFrameMain::OnIdle(wxIdleEvent& event) {
    UpdateIndicators(ReadLockKeys());
    // A flight of the cell windows holds back what a creation run holds back (a close); once
    // the board is free again it goes ahead. After a creation run, which lets it go itself,
    // this finds nothing left to do.
    if (m_pManager->IsBusy()) {
        m_bWasBusy = true;
    } else if (m_bWasBusy) {
        m_bWasBusy = false;
        TheApp().OnRunEnded();
    }
    // A pause is ended by a click or a key on the board, which the frame does not see.
    if (const bool bPaused = IsPaused(); bPaused != m_bWasPaused) {
        m_bWasPaused = bPaused;
        if (!bPaused) UpdateHeldTools();
    }
    event.Skip();
}

void CFrameMain::OnExit(wxCommandEvent&) { Close(); }

void CFrameMain::OnViewToolbar(wxCommandEvent&) {
    if (wxToolBar* pBar = GetToolBar()) {
        pBar->Show(!pBar->IsShown());
        SendSizeEvent();
    }
}

void CFrameMain::OnViewStatusBar(wxCommandEvent&) {
    if (wxStatusBar* pBar = GetStatusBar()) {
        pBar->Show(!pBar->IsShown());
        SendSizeEvent();
    }
}

void CFrameMain::OnUpdateViewToolbar(wxUpdateUIEvent& event) {
    event.Check(GetToolBar() && GetToolBar()->IsShown());
}

void CFrameMain::OnUpdateViewStatusBar(wxUpdateUIEvent& event) {
    event.Check(GetStatusBar() && GetStatusBar()->IsShown());
}

// The configure button has no command behind it: always greyed, pressed in configure mode.
void CFrameMain::OnUpdateConfigure(wxUpdateUIEvent& event) {
    CWxDocSuDoKu* pDoc = m_pManager->GetGameDocument();
    event.Check(pDoc && pDoc->Game().m_bConfigure);
    event.Enable(false);
}

void CFrameMain::OnUpdateUnserved(wxUpdateUIEvent& event) {
    const CCommandInfo* pInfo = commands::FindCommand(event.GetId());
    if (pInfo && pInfo->eHandler == Handler::None)
        event.Enable(false);
    else
        event.Skip();
}
