#pragma once

#include "engine/engine.h"

// The seven-day bonus calendar.
class DailyBonusManager {
public:
    // The bookkeeping of a purchase of the first pack.
    static void OnBuy();
    static bool IsUnlock();
    static bool HasClaimBefore();
    // The day that can be claimed, or -1.
    static int GetDayRewards(bool& missADay, int& dayMissIndex, bool& saveDay7);
};
