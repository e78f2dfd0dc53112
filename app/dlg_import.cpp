/*
 * Lets the user give a puzzle either as pasted text or as the name of a file, and hands the choice
 * to the caller. The radio buttons go through EnableSource, which keeps the source number and the
 * enabled fields in step: 1 stands for the file, 2 for the text. Run shows the dialog and copies
 * the fields out; reading the file and understanding the puzzle are left to the caller.
 */
#include "app/dlg_import.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/dialog_units.h"
#include "app/file_types.h"
#include "platform/wx/accessible.h"

CDlgImport::CDlgImport(wxWindow* pParent)
    : wxDialog(pParent, wxID_ANY, "Import a Sudoku puzzle") {
    SetClientSize(DluSize(this, 255, 70));
    auto* pOk = new wxButton(this, wxID_OK, "OK", DluPoint(this, 145, 29), DluSize(this, 50, 14));
    new wxButton(this, wxID_CANCEL, "Cancel", DluPoint(this, 198, 28), DluSize(this, 50, 14));
    // wxRB_GROUP starts the group, and the text button made next joins it, so choosing one clears
    // the other.
    new wxRadioButton(this, IDC_IMPORT_FILE, "File:", DluPoint(this, 7, 7), DluSize(this, 29, 10),
                      wxRB_GROUP);
    auto* pText = new wxRadioButton(this, IDC_IMPORT_TEXT, "Text:", DluPoint(this, 7, 27),
                                    DluSize(this, 29, 10));
    m_pFileName = new wxTextCtrl(this, IDC_IMPORT_FILE_NAME, wxString(), DluPoint(this, 39, 7),
                                 DluSize(this, 179, 14));
    m_pBrowse = new wxButton(this, IDC_IMPORT_BROWSE, "...", DluPoint(this, 224, 7),
                             DluSize(this, 24, 14));
    m_pText = new wxTextCtrl(this, IDC_IMPORT_TEXT_BOX, wxString(), DluPoint(this, 39, 26),
                             DluSize(this, 101, 35),
                             wxTE_MULTILINE | wxTE_DONTWRAP | wxVSCROLL | wxHSCROLL);
    pOk->SetDefault();

    pText->SetValue(true);
    // Setting a radio button from code sends no event, so the fields are brought into line by
    // hand.
    EnableSource(2);
    // The radio buttons stand beside the fields as their labels; the reader needs the names.
    platform::SetAccessibleRole(this, platform::EAccessibleRole::Dialog);
    platform::SetAccessibleName(m_pFileName, "File name");
    platform::SetAccessibleName(m_pBrowse, "Choose a file");
    platform::SetAccessibleName(m_pText, "Puzzle text");
    m_pText->SetFocus();

    Bind(wxEVT_RADIOBUTTON, &CDlgImport::OnFile, this, IDC_IMPORT_FILE);
    Bind(wxEVT_RADIOBUTTON, &CDlgImport::OnText, this, IDC_IMPORT_TEXT);
    Bind(wxEVT_BUTTON, &CDlgImport::OnBrowse, this, IDC_IMPORT_BROWSE);
}

// On Cancel the three arguments stay as they were. On OK both the text and the file name are
// filled in, whichever source was chosen, so the caller must go by nSource.
bool CDlgImport::Run(int& nSource, std::string& strText, std::string& strFile) {
    if (ShowModal() != wxID_OK) return false;
    m_strText = std::string(m_pText->GetValue().utf8_str());
    nSource = m_nSource;
    strText = m_strText;
    strFile = std::string(m_pFileName->GetValue().utf8_str());
    return true;
}

// The disabled fields keep their contents, so switching back and forth loses nothing.
void CDlgImport::EnableSource(int nSource) {
    m_nSource = nSource;
    m_pFileName->Enable(nSource == 1);
    m_pBrowse->Enable(nSource == 1);
    m_pText->Enable(nSource == 2);
}

void CDlgImport::OnFile(wxCommandEvent&) { EnableSource(1); }
void CDlgImport::OnText(wxCommandEvent&) { EnableSource(2); }

void CDlgImport::OnBrowse(wxCommandEvent&) {
    wxString strPath = m_fnChooseFile(this);
    // A cancelled chooser gives an empty name, and the one already in the field stays.
    if (!strPath.empty()) m_pFileName->ChangeValue(strPath);
}

// The file must exist to be picked here; a name typed straight into the field is passed on by Run
// as it stands.
wxString CDlgImport::ChooseFileWithDialog(wxWindow* pParent) {
    wxFileDialog dialog(
        pParent, "Choose a puzzle file", wxString(), wxString(),
        "Text files (*.txt)|*.txt|" + wxString(POSITION_FILE_TYPES) + "|All files|*",
        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}
