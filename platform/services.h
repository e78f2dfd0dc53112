// Where the program's platform services are installed. The application installs the real ones at
// start-up; tests install recording fakes. With nothing installed, quiet console defaults serve.
#pragma once

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace platform {

struct Services {
    IMessageBox* pMessageBox = nullptr;
    ISound* pSound = nullptr;
    IShell* pShell = nullptr;
    IClock* pClock = nullptr;
    IUi* pUi = nullptr;
};

// Installs the given services; a null member restores that service's default.
// Returns what was installed before, so a scope can put it back.
Services Install(const Services& services);
Services Installed();

// Installs services for the life of a scope.
class CScopedServices {
public:
    explicit CScopedServices(const Services& services) : m_previous(Install(services)) {}
    ~CScopedServices() { Install(m_previous); }
    CScopedServices(const CScopedServices&) = delete;
    CScopedServices& operator=(const CScopedServices&) = delete;

private:
    Services m_previous;
};

}  // namespace platform
