// Opens web addresses in the user's browser and files with their default application.
#pragma once

#include "platform/shell.h"

namespace platform {

class CWxShell : public IShell {
public:
    bool Open(const std::string& strTarget) override;
};

// True for the addresses that go to the browser rather than the file launcher.
bool IsWebAddress(const std::string& strTarget);

}  // namespace platform
