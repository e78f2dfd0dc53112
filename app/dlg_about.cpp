#include "app/dlg_about.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/art.h"
#include "app/dialog_units.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/wx/accessible.h"

CDlgAbout::CDlgAbout(wxWindow* pParent, const CDocSettings& settings)
    : wxDialog(pParent, wxID_ANY, "About the Numora"), m_settings(settings) {
    SetClientSize(DluSize(this, 186, 62));
    wxSize sizeIcon = DluSize(this, 20, 20);
    new wxStaticBitmap(this, wxID_ANY, art::AppIcon(std::min(sizeIcon.x, sizeIcon.y)),
                       DluPoint(this, 7, 7), sizeIcon);
    auto* pTitle = new wxStaticText(this, wxID_ANY, "The Sudoku Numora", DluPoint(this, 40, 7),
                                    DluSize(this, 91, 8));
    // A screen reader reads only the first of the box's texts when it opens: that one says all.
    platform::SetAccessibleName(pTitle,
                                "The Sudoku Numora, version IIIc, Sudoku game and puzzle workshop");
    new wxStaticText(this, wxID_ANY, "version IIIc", DluPoint(this, 40, 17), DluSize(this, 96, 8));
    new wxStaticText(this, wxID_ANY, "Sudoku game and puzzle workshop", DluPoint(this, 40, 28),
                     DluSize(this, 96, 8));
    auto* pOk = new wxButton(this, wxID_OK, "OK", DluPoint(this, 129, 42), DluSize(this, 50, 14));
    new wxButton(this, IDC_ABOUT_UPDATES,
                 wxString::FromUTF8("Updates at " + m_settings.HostName()),
                 DluPoint(this, 7, 42), DluSize(this, 118, 14));
    pOk->SetDefault();
    // A screen reader reads a dialog's texts when it opens (a frame's it does not); Return on
    // the first focus closes the box rather than following the address.
    platform::SetAccessibleRole(this, platform::EAccessibleRole::Dialog);
    pOk->SetFocus();
    Bind(wxEVT_BUTTON, &CDlgAbout::OnClickedUpdates, this, IDC_ABOUT_UPDATES);
}

std::string CDlgAbout::DownloadAddress(const CDocSettings& settings) {
    return settings.strSite + "/en/download/index.php?version=" + g_szWebVersion;
}

void CDlgAbout::OnClickedUpdates(wxCommandEvent&) {
    // The dialog stays open either way.
    if (!platform::ShellOpen(DownloadAddress(m_settings)))
        platform::ShowMessage("Could not open the Internet document");
}
