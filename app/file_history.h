// The recent-file list: 4 entries shown in the File menu where the greyed "Recent File" line
// stands while the list is empty, and kept in the user's configuration.
#pragma once

#include <wx/filehistory.h>

class wxMenu;

class CFileHistorySuDoKu : public wxFileHistory {
public:
    CFileHistorySuDoKu();

    // The menu that shows the list; the list keeps its place in it (wx would append it at the
    // end of the menu).
    void SetFileMenu(wxMenu* pMenu);

    void AddFileToHistory(const wxString& strFile) override;
    void RemoveFileFromHistory(size_t i) override;
    void Load(const wxConfigBase& config) override;

    // The label of entry i as the menu shows it ("&1 name").
    wxString Label(size_t i) const;

private:
    void RefreshMenu();

    wxMenu* m_pMenu = nullptr;
};
