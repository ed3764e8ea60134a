#pragma once

#include "engine/engine.h"

class DataDailyBonus;

// The daily bonus calendar. It keeps no state of its own: every answer is read from the store when asked, so a
// day rolls over at local midnight.
class DailyBonusManager {
public:
    static constexpr int NUM_DAILY = 6;
    static constexpr const char* keyBuyDailyBonus = "keyBuyPack1";
    static constexpr const char* KEY_LAST_INDEX = "last_idx";
    static constexpr const char* KEY_NEXT_TIME = "next_time";
    static constexpr const char* KEY_SAVE_PROGRESS = "save_progress";
    static constexpr const char* KEY_DAY7_SAVE = "day7_save";

    // The day that can be claimed now, or -1. `missADay` tells that the count may be kept for gems, and
    // `dayMissIndex` is the day that was missed; `saveDay7` is never set.
    static int GetDayRewards(bool& missADay, int& dayMissIndex, bool& saveDay7);
    // Records a claim of the day that GetDayRewards gives now.
    static void SaveDailyBonusState();
    // The end of the local day of the last claim; the earliest date when never claimed.
    static DateTime GetTimeDailyBonus();
    // Starts the calendar over.
    static void ResetIndex();
    // Makes today count as the day after the last claim, once gems kept the count.
    static void SaveProgress();
    static bool IsUnlock();
    static bool HasClaimBefore();
    // The bookkeeping of a purchase of the first pack: its bonus days count from today's midnight.
    static void OnBuy();
    static void ResetBuy();
    static void SaveProgressD7();
    static DateTime GetTimeSaveD7();

private:
    static DataDailyBonus& Store();
};
