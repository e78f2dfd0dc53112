// The millisecond tick count and sleeping.
#pragma once

#include <cstdint>

namespace platform {

class IClock {
public:
    virtual ~IClock() = default;
    // Milliseconds since some fixed point; wraps like any 32-bit counter.
    virtual uint32_t TickCount() = 0;
    virtual void Sleep(unsigned nMilliseconds) = 0;
};

uint32_t TickCount();
void Sleep(unsigned nMilliseconds);

}  // namespace platform
