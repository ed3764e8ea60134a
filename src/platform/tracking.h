#pragma once

#include "engine/core/event.h"
#include "engine/core/reflect.h"
#include "platform/service.h"

namespace platform {

ENUM(TrackingStatus, NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3);

// The system's question whether the player may be tracked across apps for advertising. The desktop has no such
// question, so its form answers that tracking is restricted.
class Tracking : public Service<Tracking> {
public:
    virtual TrackingStatus Status() = 0;
    // The system asks the player; the answer comes through `onStatus`.
    virtual void RequestAuthorization() = 0;

    engine::Event<TrackingStatus> onStatus;

    static std::unique_ptr<Tracking> MakeDesktop();
};

}  // namespace platform
