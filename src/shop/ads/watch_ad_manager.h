#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// The gift for watching a video, on the map and after the shop: one daily count and one wait for both.
class WatchAdManager {
public:
    static constexpr const char* kAdPlace = "WatchAdsMap";

    static bool IsUnLock();
    static int GetWatchAdCount();
    static bool IsLimitAds();
    static bool CanWatchAd();
    // The wait left before the next video, and whether one can be watched now.
    static void CanWatchAd(TimeSpan& wait, bool& canWatch);
    static void NeedCheckResetCount();
    static void Reset();
    // Records one video, in the frame that pays it.
    static void OnWatchAdsSuccess();
    static void CheckPushNoti();

    // Where a gift video was watched: the map's button, the window after the shop, or the map's own window, whose box
    // carries no analytics.
    enum class Gift { Map, Shop, MapWindow };
    // The gift box after a video, paid as it opens. `from` is where the icons start; `onClaimed` runs at the claim.
    static void PaySuccess(Gift gift, Vec2 from, const Action& onClaimed);
};
