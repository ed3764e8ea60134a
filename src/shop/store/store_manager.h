#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The shop's new-reward sale: until a moment of server time the packs announce their coming contents, with a
// countdown on the map; from then on the new reward is active. It drives displays only.
class StoreManager {
public:
    static void CheckNewRewardLogic();
    // Parsed once; an absent or unreadable time is the earliest one.
    static DateTime GetTimeNewReward();
    static bool IsNewIapReward();
    static bool IsCountDown() { return canShowCountDown; }
    static bool NeedShowSale();
    static void RaiseOnNewRewardEvent();

    static inline TimeSpan timeCountDown = TimeSpan(std::numeric_limits<int64_t>::min());
    static inline bool isNewReward = false;
    static inline bool parseTime = false;
    static inline bool canShowCountDown = false;
    static inline DateTime timeNewReward;
    static inline std::string timeCountDownString;
    static inline Event<> onNewRewardEvent;
    static inline const engine::FreshStart::Keep atLaunch{
        timeCountDown, isNewReward, parseTime, canShowCountDown, timeNewReward, timeCountDownString, onNewRewardEvent};
};
