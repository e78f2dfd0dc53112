// Registers the program with the user's desktop when it was not installed: the menu entry, the
// .sud file type and the icons under $XDG_DATA_HOME. Run at every start; it writes only what is
// missing or out of date, so the second start changes nothing.
#pragma once

#include <string>

enum class ERegistration {
    Installed,  // an installed copy of the entry is found in $XDG_DATA_DIRS; nothing written
    UpToDate,   // the user's files were all there already
    Written,    // some files were written (and the desktop's caches refreshed)
    Skipped,    // turned off by NUMORA_NO_DESKTOP_REGISTRATION
    Failed,     // no home folder, or a file could not be written
};

// The entry's Exec line starts strExecutable (empty: this process's own executable).
ERegistration RegisterWithDesktop(const std::string& strExecutable = std::string());

// The desktop entry with its Exec line pointing at strExecutable, quoted as desktop entries
// require; exposed for the tests.
std::string DesktopEntryFor(const std::string& strExecutable);

// $XDG_DATA_HOME, or ~/.local/share; empty when neither can be found.
std::string UserDataHome();
