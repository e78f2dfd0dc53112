// The tick count and sleeping for the wx program.
#pragma once

#include "platform/clock.h"

namespace platform {

class CWxClock : public IClock {
public:
    uint32_t TickCount() override;
    void Sleep(unsigned nMilliseconds) override;
};

}  // namespace platform
