#pragma once

#include "engine/engine.h"

// How many quests a rewarded ad may still refresh today.
class DailyQuestCategory {
public:
    static constexpr const char* kAdPlacement = "DailyQuest";

    // The refreshes paid with an ad today; a new day starts them at 0.
    static int GetWatchAdsTimeRemainV2();
    static bool IsWatchAdsToRefreshAvailableV2();
    // And a video is ready.
    static bool IsWatchAdsRefreshAvailableButton();
    static void CountAdTimeV2();
    static void ResetWatchAdsAvailableV2();
};
