// The main window: menu 128, toolbar 128, the status bar with its indicators, and the routing
// that greys the commands nothing serves and holds back those that must wait for a long run.
#pragma once

#include <memory>

#include <wx/docview.h>

#include "app/app_settings.h"
#include "app/lock_keys.h"

class CClockPane;
class CDocManagerSuDoKu;
class CViewSuDoKu;
class wxToolBar;

// Status-bar panes: the message pane, then the lock-key indicators 59137..59139.
enum : int { PANE_MESSAGE = 0, PANE_CAP = 1, PANE_NUM = 2, PANE_SCRL = 3 };

class CFrameMain : public wxDocParentFrame {
public:
    explicit CFrameMain(CDocManagerSuDoKu* pManager);
    ~CFrameMain() override;

    wxMenu* GetFileMenu() const;
    // Lets a window take files dropped from the desktop; they open as the document.
    void AcceptDroppedFiles(wxWindow* pWindow);
    // Opens the first of the dropped files.
    bool OpenDroppedFiles(const wxArrayString& files);
    void UpdateIndicators(const CLockKeys& keys);
    CClockPane& ClockPane() { return *m_pClockPane; }

    // The command table's rule: commands that would change or replace the game or start another
    // run are greyed and ignored while a creation run is going on.
    static bool IsHeldWhileBusy(int nId);
    // The commands that act on the board, greyed and ignored while the game is paused.
    static bool IsHeldWhilePaused(int nId);
    // While Explain Puzzle shows a step on the board, every command but those that only change
    // how the program looks (and Exit, which gives the game back first) waits.
    static bool IsFreeWhileStepShown(int nId);

    // The remembered switches (Show clock, Show conflicts) put into effect, and stored.
    void ApplySwitches(const settings::CRememberedSwitches& switches);
    void RememberSwitches();
    // The size, position (when it is still on a screen) and maximized state of the last close;
    // before the first close the window keeps its first size. Stored again at every close.
    void RestorePlacement(const settings::CWindowPlacement& placement);
    void RememberPlacement();
    // Toolbars learn their tools' state only in idle time, which a long run seldom gives: the
    // run's start and end push it.
    void UpdateHeldTools();
    // A menu item's or a tool's help in the message pane: shown, not announced.
    void DoGiveHelp(const wxString& strText, bool bShow) override;

protected:
    bool TryBefore(wxEvent& event) override;
    wxStatusBar* OnCreateStatusBar(int nFields, long nStyle, wxWindowID nId,
                                   const wxString& strName) override;

private:
    wxRect NormalRect() const;
    void CreateToolBar128();
    void CreateStatusBar128();
    // Back to "Ready": a notice in the message pane ("Solved!", why a key did nothing) lasts
    // until the next command.
    void EndNotice();
    CViewSuDoKu* GameView() const;
    bool IsPaused() const;

    void OnClose(wxCloseEvent& event);
    // Follows the size and position the window has when it is neither maximized nor minimized.
    void OnPlacementChanged(wxEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnExit(wxCommandEvent&);
    void OnViewToolbar(wxCommandEvent&);
    void OnViewStatusBar(wxCommandEvent&);
    void OnUpdateViewToolbar(wxUpdateUIEvent& event);
    void OnUpdateViewStatusBar(wxUpdateUIEvent& event);
    void OnUpdateConfigure(wxUpdateUIEvent& event);
    void OnUpdateUnserved(wxUpdateUIEvent& event);

    CDocManagerSuDoKu* m_pManager;
    CLockKeys m_lockKeys;
    bool m_bIndicatorsShown = false;
    std::unique_ptr<CClockPane> m_pClockPane;
    bool m_bWasBusy = false;  // a long run or a flight held something back
    bool m_bWasPaused = false;
    wxRect m_rcNormal;  // the last size and position while neither maximized nor minimized

    wxDECLARE_EVENT_TABLE();
};
