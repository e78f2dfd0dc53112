#include "app/doc_manager.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include <filesystem>
#include <system_error>

#include "app/file_history.h"
#include "app/wx_doc_sudoku.h"
#include "view/commands/command_ids.h"
#include "view/view_sudoku.h"

namespace {

// The path made absolute and tidied (no "." or ".." parts), as the handover does it; unchanged
// when it is empty or the working folder cannot be read.
wxString AbsolutePath(const wxString& strPath) {
    if (strPath.empty()) return strPath;
    std::error_code error;
    std::filesystem::path path =
        std::filesystem::absolute(std::filesystem::path(strPath.utf8_string()), error);
    if (error) return strPath;
    return wxString::FromUTF8(path.lexically_normal().string());
}

}  // namespace

// The template's texts: filter name, filter, folder, extension, type names.
CDocTemplateSuDoKu::CDocTemplateSuDoKu(wxDocManager* pManager)
    : wxDocTemplate(pManager, "Sudoku Files (*.sud)", "*.sud", wxString(), "sud",
                    "SuDoKu.Document", "SuDoKu.Document", nullptr, nullptr) {}

wxDocument* CDocTemplateSuDoKu::DoCreateDocument() { return new CWxDocSuDoKu; }

wxView* CDocTemplateSuDoKu::DoCreateView() { return new CViewSuDoKu; }

wxBEGIN_EVENT_TABLE(CDocManagerSuDoKu, wxDocManager)
    EVT_UPDATE_UI_RANGE(wxID_FILE1, wxID_FILE1 + RECENT_FILES - 1,
                        CDocManagerSuDoKu::OnUpdateRecentFile)
    // "P&rint Setup..." has no handler in this program: greyed, and a stray command does nothing.
    EVT_MENU(wxID_PRINT_SETUP, CDocManagerSuDoKu::OnPrintSetup)
    EVT_UPDATE_UI(wxID_PRINT_SETUP, CDocManagerSuDoKu::OnUpdatePrintSetup)
    EVT_UPDATE_UI(wxID_SAVE, CDocManagerSuDoKu::OnUpdateSave)
wxEND_EVENT_TABLE()

// wx's constructor asks for the file history before this class exists; initialise afterwards so
// that the list gets its 4 entries.
CDocManagerSuDoKu::CDocManagerSuDoKu() : wxDocManager(0, false) { Initialize(); }

wxString CDocManagerSuDoKu::MakeNewDocumentName() { return "Untitled"; }

wxDocTemplate* CDocManagerSuDoKu::SelectDocumentPath(wxDocTemplate** apTemplates, int nTemplates,
                                                     wxString& strPath, long, bool) {
    if (nTemplates < 1) return nullptr;
    wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, "Open File",
                        GetLastDirectory(), wxString(), OPEN_FILE_TYPES,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return nullptr;
    strPath = dialog.GetPath();
    SetLastDirectory(wxPathOnly(strPath));
    return apTemplates[0];
}

wxFileHistory* CDocManagerSuDoKu::OnCreateFileHistory() { return new CFileHistorySuDoKu; }

CWxDocSuDoKu* CDocManagerSuDoKu::GetGameDocument() const {
    const wxList& docs = const_cast<CDocManagerSuDoKu*>(this)->GetDocuments();
    return docs.empty() ? nullptr : dynamic_cast<CWxDocSuDoKu*>(
                                        static_cast<wxDocument*>(docs.GetFirst()->GetData()));
}

CFileHistorySuDoKu* CDocManagerSuDoKu::GetRecentFiles() const {
    return static_cast<CFileHistorySuDoKu*>(GetFileHistory());
}

bool CDocManagerSuDoKu::IsBusy() const {
    CWxDocSuDoKu* pDoc = GetGameDocument();
    if (!pDoc) return false;
    if (pDoc->Game().IsBusy()) return true;
    // The cell windows' flights pump messages as well: nothing replaces the game meanwhile.
    auto* pView = dynamic_cast<CViewSuDoKu*>(pDoc->GetFirstView());
    return pView && pView->IsFlying();
}

void CDocManagerSuDoKu::SaveRecentFiles() {
    wxConfigBase* pConfig = wxConfigBase::Get(false);
    if (!pConfig || !GetFileHistory()) return;
    wxString strOldPath = pConfig->GetPath();
    pConfig->SetPath("/RecentFiles");
    FileHistorySave(*pConfig);
    pConfig->SetPath(strOldPath);
    pConfig->Flush();
}

wxDocument* CDocManagerSuDoKu::CreateDocument(const wxString& strPathIn, long nFlags) {
    if (IsBusy()) return nullptr;
    wxDocTemplate* pTemplate = static_cast<wxDocTemplate*>(GetTemplates().GetFirst()->GetData());
    const bool bNew = (nFlags & wxDOC_NEW) != 0;
    // A relative path (the command line gives them) is made absolute before it names the game
    // or enters the recent-file list, so that both mean the same file from any working folder.
    wxString strPath = AbsolutePath(strPathIn);

    CWxDocSuDoKu* pDoc = GetGameDocument();
    if (!pDoc) {
        // The first document of the process: wx creates it with its view.
        wxDocument* pCreated = pTemplate->CreateDocument(wxString(), nFlags);
        pDoc = dynamic_cast<CWxDocSuDoKu*>(pCreated);
        if (!pDoc) return nullptr;
        pDoc->SetDocumentName(pTemplate->GetDocumentName());
        pDoc->SetDocumentTemplate(pTemplate);
        pDoc->Game().SetSettings(m_settings);
        if (bNew || strPath.empty()) {
            pDoc->OnNewDocument();
            return pDoc;
        }
        if (pDoc->OnOpenDocument(strPath)) {
            AddFileToHistory(strPath);
            SaveRecentFiles();
            return pDoc;
        }
        // A file that cannot be opened at start-up still leaves the program with its empty game.
        pDoc->OnNewDocument();
        return nullptr;
    }

    if (!bNew && strPath.empty()) {
        wxDocTemplate* apTemplates[] = {pTemplate};
        if (!SelectDocumentPath(apTemplates, 1, strPath, nFlags, false)) return nullptr;
    }
    // The file that is open already is only brought to the front, as the framework did.
    if (!bNew && wxFileName(strPath).SameAs(wxFileName(pDoc->GetFilename())) &&
        pDoc->GetDocumentSaved()) {
        pDoc->Activate();
        return pDoc;
    }
    if (!pDoc->OnSaveModified()) return nullptr;
    if (IsBusy()) return nullptr;  // the save question pumps events too
    if (bNew) return pDoc->OnNewDocument() ? pDoc : nullptr;
    if (!pDoc->OnOpenDocument(strPath)) return nullptr;
    AddFileToHistory(strPath);
    SaveRecentFiles();
    pDoc->Activate();
    return pDoc;
}

void CDocManagerSuDoKu::OnUpdateRecentFile(wxUpdateUIEvent& event) {
    int nIndex = event.GetId() - wxID_FILE1;
    event.Enable(!IsBusy() && GetFileHistory() &&
                 nIndex < static_cast<int>(GetFileHistory()->GetCount()));
}

// Save writes the game whenever there is one, modified or not.
void CDocManagerSuDoKu::OnUpdateSave(wxUpdateUIEvent& event) {
    event.Enable(GetGameDocument() != nullptr);
}
