// The few user-interface services that long operations need: the wait cursor and the pump.
#pragma once

namespace platform {

class IUi {
public:
    virtual ~IUi() = default;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // Handles every waiting message, then idle processing; false when the program is quitting.
    virtual bool PumpPendingMessages() = 0;
};

void BeginWaitCursor();
void EndWaitCursor();
bool PumpPendingMessages();

// Shows the wait cursor for the life of a scope.
class CWaitCursor {
public:
    CWaitCursor() { BeginWaitCursor(); }
    ~CWaitCursor() { EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

}  // namespace platform
