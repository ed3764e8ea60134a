#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// The gift for watching a video on the map.
class WatchAdManager {
public:
    static bool IsUnLock();
    static bool CanWatchAd();
    static void CanWatchAd(TimeSpan& wait, bool& canWatch);
    static void CheckPushNoti();
};
