// Opens web addresses in the user's browser and files with their default application.
#pragma once

#include "platform/shell.h"

namespace platform {

// Hands the target to xdg-open as its one argument, without a shell, and waits a moment for its
// answer: wx's launchers report only that xdg-open started, so a target nothing can open would
// count as opened. Without xdg-open, wx's own launchers are tried.
class CWxShell : public IShell {
public:
    bool Open(const std::string& strTarget) override;
    // How long to wait for xdg-open's answer; when it takes longer (it waits for the program it
    // started on a desktop it does not know) the target counts as opened.
    unsigned m_nWaitMilliseconds = 2000;
};

// True for the addresses that go to the browser rather than the file launcher.
bool IsWebAddress(const std::string& strTarget);

}  // namespace platform
