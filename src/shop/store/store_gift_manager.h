#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"

// The shop's free gift: at most one a local day, once the win counter allows it.
class StoreGiftManager : public SingletonTiny<StoreGiftManager> {
public:
    bool HasReward();
    bool IsPassDays();
    DateTime GetDailyGiftTime();
    void SaveTimeRewards();
    void ResetLevel();
    void SaveTimeReset();
    DateTime GetTimeReachReward();
    void ResetLevelWinIfDayPassed();
    // The level-end hooks. They leave the counter alone: only a claim writes it.
    void IncreaseLevelWin() {}
    void ResetLevelWin() {}
};
