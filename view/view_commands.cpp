// The view's commands and their update handlers: play mode, candidates, auto fill, red lines,
// the colour schemes, the eye catcher and the web pages.
#include <cstdio>

#include "view/commands/command_ids.h"
#include "view/commands/extra_command_ids.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "view/view_sudoku.h"

// clang-format off
wxBEGIN_EVENT_TABLE(CViewSuDoKu, wxView)
    EVT_MENU(ID_GAME_PLAY, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_VIEW_CANDIDATES, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_GAME_AUTO, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_VIEW_RED_LINES, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_SCHEME_BLUE, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_SCHEME_PINK, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_SCHEME_3X3W, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_VIEW_EYE_CATCHER, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_HELP_WEB_ENG, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_HELP_WEB_SWE, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_HELP_UPDATES, CViewSuDoKu::OnCommand)
    EVT_MENU_RANGE(ID_DEV_FIRST, ID_DEV_LAST, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_VIEW_CONFLICTS, CViewSuDoKu::OnCommand)
    EVT_UPDATE_UI(ID_VIEW_CONFLICTS, CViewSuDoKu::OnUpdateCommand)
    EVT_MENU(ID_GAME_HINT, CViewSuDoKu::OnCommand)
    EVT_UPDATE_UI(ID_GAME_HINT, CViewSuDoKu::OnUpdateCommand)
    EVT_MENU(ID_GAME_CHECK, CViewSuDoKu::OnCommand)
    EVT_MENU(ID_GAME_EXPLAIN, CViewSuDoKu::OnCommand)
    EVT_UPDATE_UI(ID_GAME_EXPLAIN, CViewSuDoKu::OnUpdateCommand)
    EVT_UPDATE_UI(ID_GAME_CHECK, CViewSuDoKu::OnUpdateCommand)
    EVT_UPDATE_UI(ID_GAME_PLAY, CViewSuDoKu::OnUpdateCommand)
    EVT_UPDATE_UI(ID_VIEW_CANDIDATES, CViewSuDoKu::OnUpdateCommand)
    EVT_UPDATE_UI(ID_GAME_AUTO, CViewSuDoKu::OnUpdateCommand)
    EVT_UPDATE_UI(ID_VIEW_RED_LINES, CViewSuDoKu::OnUpdateCommand)
    EVT_UPDATE_UI(ID_SCHEME_BLUE, CViewSuDoKu::OnUpdateCommand)
    EVT_UPDATE_UI(ID_SCHEME_PINK, CViewSuDoKu::OnUpdateCommand)
    EVT_UPDATE_UI(ID_SCHEME_3X3W, CViewSuDoKu::OnUpdateCommand)
    EVT_UPDATE_UI(ID_VIEW_EYE_CATCHER, CViewSuDoKu::OnUpdateCommand)
    EVT_TIMER(AUTO_FILL_TIMER, CViewSuDoKu::OnTimerEvent)
wxEND_EVENT_TABLE()
// clang-format on

void CViewSuDoKu::OnCommand(wxCommandEvent& event) {
    const int nId = event.GetId();
    switch (nId) {
        case ID_GAME_PLAY:
            OnPlay();
            break;
        case ID_VIEW_CANDIDATES:
            OnCandidates();
            break;
        case ID_GAME_AUTO:
            OnAuto();
            break;
        case ID_VIEW_RED_LINES:
            OnRedLines();
            break;
        case ID_SCHEME_BLUE:
            OnScheme(0);
            break;
        case ID_SCHEME_PINK:
            OnScheme(1);
            break;
        case ID_SCHEME_3X3W:
            OnScheme(2);
            break;
        case ID_VIEW_EYE_CATCHER:
            OnEyeCatcher();
            break;
        case ID_HELP_WEB_ENG:
        case ID_HELP_WEB_SWE:
        case ID_HELP_UPDATES:
            OnWebPage(nId);
            break;
        case ID_VIEW_CONFLICTS:
            OnShowConflicts();
            break;
        case ID_GAME_HINT:
            OnHint();
            break;
        case ID_GAME_CHECK:
            OnCheckFigures();
            break;
        case ID_GAME_EXPLAIN:
            OnExplainPuzzle();
            break;
        default:
            OnDeveloperCommand(nId);
            break;
    }
}

void CViewSuDoKu::OnUpdateCommand(wxUpdateUIEvent& event) {
    CDocSuDoKu* pGame = GetGame();
    switch (event.GetId()) {
        case ID_GAME_PLAY:
            event.Check(pGame && !pGame->m_bConfigure);
            break;
        case ID_VIEW_CANDIDATES:
            event.Check(g_bShowCandidates);
            break;
        case ID_GAME_AUTO:
            event.Check(m_bAutoFill);
            // A copy: the test must not touch the board.
            event.Enable(pGame && g_bShowCandidates &&
                         CBoard(pGame->m_board).FindNakedSingle(STEP_TEST));
            break;
        case ID_VIEW_RED_LINES:
            event.Check(m_bRedLines);
            break;
        case ID_SCHEME_BLUE:
            event.Check(g_nColorScheme == 0);
            break;
        case ID_SCHEME_PINK:
            event.Check(g_nColorScheme == 1);
            break;
        case ID_SCHEME_3X3W:
            event.Check(g_nColorScheme == 2);
            break;
        case ID_VIEW_EYE_CATCHER:
            event.Check(m_bEyeCatcher);
            break;
        case ID_VIEW_CONFLICTS:
            event.Check(m_bShowConflicts);
            break;
        case ID_GAME_HINT:
            event.Enable(CanHint());
            break;
        case ID_GAME_CHECK:
        case ID_GAME_EXPLAIN:
            event.Enable(CanHelpPlayer());
            break;
        default:
            event.Skip();
            break;
    }
}

void CViewSuDoKu::OnPlay() {
    ClearHelpMarks();
    if (CDocSuDoKu* pGame = GetGame()) pGame->SetConfigureMode(false);
}

void CViewSuDoKu::OnCandidates() {
    g_bShowCandidates = !g_bShowCandidates;
    PushHintOverlay();
    InvalidateView();
    for (int nCell = 0; nCell < 81; ++nCell) InvalidateCell(nCell);
}

void CViewSuDoKu::OnAuto() {
    m_bAutoFill = !m_bAutoFill;
    if (!m_bAutoFill) return;
    if (IsConfigure()) {
        platform::ShowMessage("Switch to play mode!", platform::MB_OK, 0, "Auto command");
        m_bAutoFill = false;
        return;
    }
    m_timerAutoFill.Start(AUTO_FILL_PERIOD);
}

void CViewSuDoKu::OnRedLines() {
    m_bRedLines = !m_bRedLines;
}

void CViewSuDoKu::OnScheme(int nScheme) {
    g_nColorScheme = nScheme;
    InvalidateView(true);
    for (int nCell = 0; nCell < 81; ++nCell) InvalidateCell(nCell);
}

void CViewSuDoKu::OnEyeCatcher() {
    m_bEyeCatcher = !m_bEyeCatcher;
    InvalidateView(true);
}

void CViewSuDoKu::OnWebPage(int nId) {
    CDocSuDoKu* pGame = GetGame();
    const std::string strSite = pGame ? pGame->Settings().strSite : CDocSettings().strSite;
    const char* szPath = "/en/updates/index.php?version=%s";
    // Both the Swedish help and the updates page fail with the Swedish text.
    const char* szFailure = "Kan ej öppna Internet-dokumentet";
    if (nId == ID_HELP_WEB_ENG) {
        szPath = "/en/help/index.php?version=%s";
        szFailure = "Could not open the Internet document!";
    } else if (nId == ID_HELP_WEB_SWE) {
        szPath = "/sw/help/index.php?version=%s";
    }
    char szQuery[128];
    std::snprintf(szQuery, sizeof szQuery, szPath, g_szWebVersion);
    if (!platform::ShellOpen(strSite + szQuery)) platform::ShowMessage(szFailure);
}
