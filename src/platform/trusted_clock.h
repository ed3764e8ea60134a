#pragma once

#include "engine/core/date_time.h"
#include "platform/service.h"

namespace platform {

// A clock that ignores changes of the system's date. The desktop form counts from the machine's boot, so it can be
// fooled only across a reboot, and even then never runs backwards.
class TrustedClock : public Service<TrustedClock> {
public:
    virtual engine::DateTime UtcNow() = 0;
    engine::DateTime Now() { return UtcNow().ToLocalTime(); }

    static std::unique_ptr<TrustedClock> MakeDesktop();
};

}  // namespace platform
