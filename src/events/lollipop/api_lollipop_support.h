#pragma once

#include "engine/engine.h"

struct LollipopConfigure;

// The generator that makes lollipop boosters over time.
class APILollipopSupport {
public:
    static const LollipopConfigure* GetCurrentLevelLollipopConfigure();
    static bool HasTimeLollipop();
    static bool IsCurrentFullCapacity();
    static void CheckPushNotification();
};
