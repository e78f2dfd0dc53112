#include "platform/wx/wx_shell.h"

#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/utils.h>

namespace platform {

bool IsWebAddress(const std::string& strTarget) {
    auto startsWith = [&](const char* szPrefix) {
        return wxString::FromUTF8(strTarget).Lower().StartsWith(szPrefix);
    };
    return startsWith("http://") || startsWith("https://");
}

bool CWxShell::Open(const std::string& strTarget) {
    if (strTarget.empty())
        return false;
    // The launchers report failure through wxLogError, which would pop up a box of wx's own;
    // the caller shows the program's message instead.
    wxLogNull noLog;
    const wxString target = wxString::FromUTF8(strTarget);
    // Both launchers hand the target to xdg-open as one argument, without a shell.
    if (IsWebAddress(strTarget))
        return wxLaunchDefaultBrowser(target);
    return wxLaunchDefaultApplication(target);
}

}  // namespace platform
