#pragma once

#include "foundation/singletons/singleton_persistent.h"

// Where the platform would answer a request for the device's time; it never does.
class TimeManager : public SingletonPersistent<TimeManager> {
    COMPONENT(TimeManager, SingletonPersistent<TimeManager>);

    void CallBackGetTime(std::string_view time);
};
