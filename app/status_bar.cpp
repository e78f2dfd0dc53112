#include "app/status_bar.h"

#include <cstdio>
#include <cstdlib>

CStatusBarSuDoKu::CStatusBarSuDoKu(wxWindow* pParent, wxWindowID nId, long nStyle,
                                   const wxString& strName)
    : wxStatusBar(pParent, nId, nStyle, strName) {
    if (const char* szPath = std::getenv("NUMORA_STATUS_LOG")) m_strLog = szPath;
}

void CStatusBarSuDoKu::DoUpdateStatusText(int nField) {
    wxStatusBar::DoUpdateStatusText(nField);
    if (m_strLog.empty()) return;
    // Opened for each line, so that a reader sees every text as soon as it is shown.
    if (std::FILE* pFile = std::fopen(m_strLog.c_str(), "a")) {
        if (nField != 0) std::fprintf(pFile, "[%d] ", nField);
        std::fprintf(pFile, "%s\n", static_cast<const char*>(GetStatusText(nField).utf8_str()));
        std::fclose(pFile);
    }
}
