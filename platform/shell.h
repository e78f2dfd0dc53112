// Opening a file or a web address with the user's own program.
#pragma once

#include <string>

namespace platform {

class IShell {
public:
    virtual ~IShell() = default;
    // True when a program took the target; the target is passed as one argument, never
    // through a shell.
    virtual bool Open(const std::string& strTarget) = 0;
};

bool ShellOpen(const std::string& strTarget);

}  // namespace platform
