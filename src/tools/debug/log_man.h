#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

namespace Vostrel {

// Collects the log for developers to read on the device.
class LogMan : public SingletonPersistent<LogMan> {
    COMPONENT(LogMan, SingletonPersistent<LogMan>);

    void SetIsActive(bool active);
};

}  // namespace Vostrel
