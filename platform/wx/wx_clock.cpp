#include "platform/wx/wx_clock.h"

#include <wx/utils.h>

#include <chrono>

namespace platform {

uint32_t CWxClock::TickCount() {
    // A monotonic clock, so a change of the wall clock cannot make a run end early or never;
    // cut to 32 bits, the counter wraps as callers expect.
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void CWxClock::Sleep(unsigned nMilliseconds) {
    wxMilliSleep(nMilliseconds);
}

}  // namespace platform
