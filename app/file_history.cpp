/*
 * Keeps the File menu's recent-file lines in step with wx's list: each change updates the list
 * first, then rebuilds the lines in place.
 */
#include "app/file_history.h"

#include <wx/filename.h>
#include <wx/menu.h>

#include "view/commands/command_ids.h"
#include "app/command_table.h"

CFileHistorySuDoKu::CFileHistorySuDoKu() : wxFileHistory(RECENT_FILES, wxID_FILE1) {}

void CFileHistorySuDoKu::SetFileMenu(wxMenu* pMenu) {
    m_pMenu = pMenu;
    RefreshMenu();
}

void CFileHistorySuDoKu::AddFileToHistory(const wxString& strFile) {
    wxFileHistory::AddFileToHistory(strFile);
    RefreshMenu();
}

void CFileHistorySuDoKu::RemoveFileFromHistory(size_t i) {
    wxFileHistory::RemoveFileFromHistory(i);
    RefreshMenu();
}

void CFileHistorySuDoKu::Load(const wxConfigBase& config) {
    wxFileHistory::Load(config);
    RefreshMenu();
}

wxString CFileHistorySuDoKu::Label(size_t i) const {
    wxString strName = GetHistoryFile(i);
    // A single & would mark a mnemonic, so entry 0 named A&B.sud becomes "&1 A&&B.sud".
    strName.Replace("&", "&&");
    return wxString::Format("&%d %s", static_cast<int>(i + 1), strName);
}

// The entries replace the placeholder line; with no entry the greyed "Recent File" comes back.
void CFileHistorySuDoKu::RefreshMenu() {
    // Null until SetFileMenu, which then shows whatever was loaded before.
    if (!m_pMenu) return;
    size_t nPos = 0;
    // Placeholder and first entry share this id, so either gives the position; it must be read
    // before the lines are destroyed.
    if (!m_pMenu->FindChildItem(wxID_FILE1, &nPos)) return;
    for (int i = 0; i < RECENT_FILES; ++i)
        if (wxMenuItem* pItem = m_pMenu->FindChildItem(wxID_FILE1 + i)) m_pMenu->Destroy(pItem);
    wxString strHelp = wxString::FromUTF8(commands::Prompt(wxID_FILE1));
    if (GetCount() == 0) {
        m_pMenu->Insert(nPos, wxID_FILE1, "Recent File", strHelp);
        return;
    }
    // Counting up from nPos keeps list order and pushes later menu items down.
    for (size_t i = 0; i < GetCount(); ++i)
        m_pMenu->Insert(nPos + i, wxID_FILE1 + static_cast<int>(i), Label(i), strHelp);
}
