#pragma once

#include "engine/engine.h"

// The shop's new-reward sale and its countdown.
class StoreManager {
public:
    static bool IsNewIapReward();
    static bool NeedShowSale();
    static void CheckNewRewardLogic();
    static void RaiseOnNewRewardEvent();

    static inline bool canShowCountDown = false;
    static inline std::string timeCountDownString;
    static inline Event<> onNewRewardEvent;
};
