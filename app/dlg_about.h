// The About box (dialog 100) with the button that opens the download page.
#pragma once

#include <wx/dialog.h>

#include "document/doc_settings.h"

enum : int { IDC_ABOUT_UPDATES = 1003 };

class CDlgAbout : public wxDialog {
public:
    CDlgAbout(wxWindow* pParent, const CDocSettings& settings);

    // The download page's address on the program's web site.
    static std::string DownloadAddress(const CDocSettings& settings);

private:
    void OnClickedUpdates(wxCommandEvent&);

    CDocSettings m_settings;
};
