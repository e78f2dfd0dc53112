// The main window's status bar. With the environment variable NUMORA_STATUS_LOG naming a file,
// every text a pane takes is appended to it as a line ("[N] " before it for pane N beyond the
// message pane), so that a test driving the real program can tell what the player was shown.
#pragma once

#include <string>

#include <wx/statusbr.h>

class CStatusBarSuDoKu : public wxStatusBar {
public:
    CStatusBarSuDoKu(wxWindow* pParent, wxWindowID nId, long nStyle, const wxString& strName);

protected:
    void DoUpdateStatusText(int nField) override;

private:
    std::string m_strLog;
};
