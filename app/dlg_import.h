// The Import dialog (dialog 129): a puzzle pasted as text, or a text file that holds one.
#pragma once

#include <functional>
#include <string>

#include <wx/dialog.h>

#include "document/doc_dialogs.h"

class wxTextCtrl;
class wxButton;

enum : int {
    IDC_IMPORT_FILE = 1000,
    IDC_IMPORT_TEXT = 1001,
    IDC_IMPORT_FILE_NAME = 1002,
    IDC_IMPORT_BROWSE = 1003,
    IDC_IMPORT_TEXT_BOX = 1004,
};

class CDlgImport : public wxDialog, public IImportDialog {
public:
    explicit CDlgImport(wxWindow* pParent);

    bool Run(int& nSource, std::string& strText, std::string& strFile) override;

    std::string m_strText;
    int m_nSource = 2;

    // Asks for the file behind the "..." button; an empty name when the user cancelled. Tests
    // put their own chooser here.
    std::function<wxString(wxWindow* pParent)> m_fnChooseFile = ChooseFileWithDialog;
    static wxString ChooseFileWithDialog(wxWindow* pParent);

private:
    void EnableSource(int nSource);
    void OnFile(wxCommandEvent&);
    void OnText(wxCommandEvent&);
    void OnBrowse(wxCommandEvent&);

    wxTextCtrl* m_pFileName;
    wxButton* m_pBrowse;
    wxTextCtrl* m_pText;
};
