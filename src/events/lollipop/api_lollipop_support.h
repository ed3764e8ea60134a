#pragma once

#include "engine/engine.h"
#include "events/lollipop/table_lollipop.h"

// The generator that makes lollipop boosters over time.
class APILollipopSupport {
public:
    static void GetConfigureLollipop(const std::vector<LollipopConfigure>& rows) {
        ArrayLollipop = rows;
        MaxLevelLollipop = Count(rows);
    }
    static const LollipopConfigure* GetCurrentLevelLollipopConfigure();
    static bool HasTimeLollipop();
    static bool IsCurrentFullCapacity();
    static void CheckPushNotification();

    static inline std::vector<LollipopConfigure> ArrayLollipop;
    static inline int MaxLevelLollipop = 6;
};
