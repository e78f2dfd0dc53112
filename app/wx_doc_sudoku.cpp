#include "app/wx_doc_sudoku.h"

#include <wx/filename.h>
#include <wx/window.h>

#include "app/app_sudoku.h"
#include "view/commands/command_ids.h"
#include "app/dlg_import.h"
#include "app/dlg_new_game.h"
#include "platform/message_box.h"

namespace {

wxWindow* DialogParent() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }

std::string Utf8(const wxString& str) { return std::string(str.utf8_str()); }

}  // namespace

wxBEGIN_EVENT_TABLE(CWxDocSuDoKu, wxDocument)
    EVT_MENU(wxID_UNDO, CWxDocSuDoKu::OnUndo)
    EVT_MENU(ID_EDIT_REDO, CWxDocSuDoKu::OnRedo)
    EVT_MENU(ID_EDIT_CLEAR_SOLUTION, CWxDocSuDoKu::OnClearSolution)
    EVT_MENU(ID_EDIT_ERASE_ALL, CWxDocSuDoKu::OnEraseAll)
    EVT_MENU(ID_GAME_PREFER_SYMMETRIC, CWxDocSuDoKu::OnPreferSymmetric)
    EVT_MENU(ID_CHECK_SOLVABLE, CWxDocSuDoKu::OnCheckSolvable)
    EVT_MENU(ID_FILE_EXPORT_HTML, CWxDocSuDoKu::OnExportHtml)
    EVT_MENU(ID_FILE_IMPORT, CWxDocSuDoKu::OnImport)
    EVT_MENU(ID_ONLINE_SOLVER, CWxDocSuDoKu::OnOnlineSolver)
    EVT_UPDATE_UI(wxID_UNDO, CWxDocSuDoKu::OnUpdateUndo)
    EVT_UPDATE_UI(ID_EDIT_REDO, CWxDocSuDoKu::OnUpdateRedo)
    EVT_UPDATE_UI(ID_GAME_PREFER_SYMMETRIC, CWxDocSuDoKu::OnUpdatePreferSymmetric)
wxEND_EVENT_TABLE()

CWxDocSuDoKu::CWxDocSuDoKu() { m_game.SetHooks(this); }

void CWxDocSuDoKu::Modify(bool bModified) { m_game.SetModifiedFlag(bModified); }

void CWxDocSuDoKu::OnModifiedChanged(bool bModified) { wxDocument::Modify(bModified); }

void CWxDocSuDoKu::OnPathNameChanged(const std::string& strPath) {
    if (strPath.empty()) {
        wxDocManager* pManager = GetDocumentManager();
        wxString strTitle = pManager ? pManager->MakeNewDocumentName() : wxString("Untitled");
        SetDocumentSaved(false);
        SetTitle(strTitle);
        SetFilename(strTitle, true);
        return;
    }
    wxString strFile = wxString::FromUTF8(strPath);
    SetDocumentSaved(true);
    SetTitle(wxFileName(strFile).GetFullName());
    SetFilename(strFile, true);
}

bool CWxDocSuDoKu::OnNewDocument() {
    if (g_bFirstNewDocument) return m_game.OnNewDocument(nullptr);
    CDlgNewGame dialog(DialogParent());
    bool bResult = m_game.OnNewDocument(&dialog);
    // The creation run may have pumped a close of the window; it can go ahead now.
    if (auto* pApp = dynamic_cast<CAppSuDoKu*>(wxApp::GetInstance())) pApp->OnRunEnded();
    return bResult;
}

void CWxDocSuDoKu::OnBusyChanged() {
    if (auto* pApp = dynamic_cast<CAppSuDoKu*>(wxApp::GetInstance())) pApp->OnBusyChanged();
}

bool CWxDocSuDoKu::OnOpenDocument(const wxString& strFile) {
    return m_game.OnOpenDocument(Utf8(strFile));
}

bool CWxDocSuDoKu::Save() {
    if (GetFilename().empty() || !GetDocumentSaved()) return SaveAs();
    return OnSaveDocument(GetFilename());
}

bool CWxDocSuDoKu::DoSaveDocument(const wxString& strFile) {
    return m_game.OnSaveDocument(Utf8(strFile));
}

bool CWxDocSuDoKu::OnSaveModified() {
    if (!IsModified()) return true;
    std::string strText = "Save changes to " + Utf8(GetUserReadableName()) + "?";
    switch (platform::ShowMessage(strText, platform::MB_YESNOCANCEL)) {
    case platform::IDYES:
        return Save();
    case platform::IDNO:
        // The changes are given up only when another game takes the board (New, Open and Import
        // clear the flag then); a cancelled or failed replacement leaves the game modified.
        return true;
    default:
        return false;
    }
}

bool CWxDocSuDoKu::OnCloseDocument() {
    Modify(false);
    return true;
}

void CWxDocSuDoKu::OnUndo(wxCommandEvent&) {
    if (m_game.CanUndo()) m_game.OnEditUndo();
}

void CWxDocSuDoKu::OnRedo(wxCommandEvent&) {
    if (m_game.CanRedo()) m_game.OnEditRedo();
}

void CWxDocSuDoKu::OnClearSolution(wxCommandEvent&) { m_game.OnEditClearSolution(); }
void CWxDocSuDoKu::OnEraseAll(wxCommandEvent&) { m_game.OnEditEraseAll(); }
void CWxDocSuDoKu::OnPreferSymmetric(wxCommandEvent&) { m_game.OnGamePreferSymmetric(); }
void CWxDocSuDoKu::OnCheckSolvable(wxCommandEvent&) { m_game.OnCheckSolvable(); }
void CWxDocSuDoKu::OnExportHtml(wxCommandEvent&) { m_game.OnFileExportHtml(); }
void CWxDocSuDoKu::OnOnlineSolver(wxCommandEvent&) { m_game.OnOnlineSolver(); }

void CWxDocSuDoKu::OnImport(wxCommandEvent&) {
    if (m_game.IsBusy()) return;
    // As New and Open do: a modified game is offered for saving before anything else.
    if (!OnSaveModified()) return;
    CDlgImport dialog(DialogParent());
    if (m_game.OnFileImport(dialog)) Modify(false);
}

void CWxDocSuDoKu::OnUpdateUndo(wxUpdateUIEvent& event) { event.Enable(m_game.CanUndo()); }
void CWxDocSuDoKu::OnUpdateRedo(wxUpdateUIEvent& event) { event.Enable(m_game.CanRedo()); }

void CWxDocSuDoKu::OnUpdatePreferSymmetric(wxUpdateUIEvent& event) {
    event.Check(m_game.m_bPreferSymmetric);
}
