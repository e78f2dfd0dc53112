// wx's document manager, made to work like a single-document template: one document and one
// view for the life of the process, reused by New, Open, a recent file and Import.
#pragma once

#include <wx/docview.h>

#include "app/file_types.h"
#include "document/doc_settings.h"

class CWxDocSuDoKu;
class CFileHistorySuDoKu;

class CDocTemplateSuDoKu : public wxDocTemplate {
public:
    explicit CDocTemplateSuDoKu(wxDocManager* pManager);

protected:
    wxDocument* DoCreateDocument() override;
    wxView* DoCreateView() override;
};

class CDocManagerSuDoKu : public wxDocManager {
public:
    CDocManagerSuDoKu();

    // With a document in place, New and Open run on it instead of creating another one. A file
    // that cannot be opened leaves the game as it was. While a creation run is going on
    // nothing replaces the game.
    wxDocument* CreateDocument(const wxString& strPath, long nFlags = 0) override;
    wxString MakeNewDocumentName() override;
    wxFileHistory* OnCreateFileHistory() override;
    // Open's file dialog, which also offers other programs' puzzle files (they open as Import
    // reads them; Save As still writes games only).
    wxDocTemplate* SelectDocumentPath(wxDocTemplate** apTemplates, int nTemplates,
                                      wxString& strPath, long nFlags, bool bSave = false) override;

    CWxDocSuDoKu* GetGameDocument() const;
    CFileHistorySuDoKu* GetRecentFiles() const;
    // True while the game runs a long operation that other commands must not disturb.
    bool IsBusy() const;

    // Writes the recent-file list to the configuration, if there is one.
    void SaveRecentFiles();

    // Handed to the document when it is created.
    void SetGameSettings(const CDocSettings& settings) { m_settings = settings; }

private:
    CDocSettings m_settings;

    void OnUpdateRecentFile(wxUpdateUIEvent& event);
    void OnPrintSetup(wxCommandEvent&) {}
    void OnUpdatePrintSetup(wxUpdateUIEvent& event) { event.Enable(false); }
    void OnUpdateSave(wxUpdateUIEvent& event);

    wxDECLARE_EVENT_TABLE();
};
