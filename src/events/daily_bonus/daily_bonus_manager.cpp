/*
 * Works out which calendar day can be claimed from two stored values, the last claimed day and the
 * midnight that ended it. GetDayRewards compares that midnight with the coming one, and the saving
 * methods move the stored values so that its next answer changes. The dates of the bought pack and
 * of the seventh-day save are kept beside them.
 */
#include "events/daily_bonus/daily_bonus_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/records/data_daily_bonus.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "foundation/time/date_time_utils.h"

namespace {

DateTime ParsedOrEarliest(const std::string& text) {
    DateTime parsed;
    DateTimeUtils::TryParseExactFormat(text, parsed);
    return parsed;
}

}  // namespace

DataDailyBonus& DailyBonusManager::Store() {
    return *DataManager::GetDataModel().dailyBonus;
}

int DailyBonusManager::GetDayRewards(bool& missADay, int& dayMissIndex, bool& saveDay7) {
    missADay = false;
    dayMissIndex = 0;
    saveDay7 = false;
    const DateTime lastClaim = GetTimeDailyBonus();
    const int lastDay = Store().GetInt(KEY_LAST_INDEX, 0);
    // A claim on Monday stores Tuesday 00:00. The gap is then 0 on Monday, 1 on Tuesday, when the
    // next day is due, and 2 on Wednesday, when a day was missed.
    const double gap = (DateTimeUtils::GetTomorrowTimeStamp() - lastClaim).TotalDays();
    if (gap < 1) return -1;  // Claimed today, or the clock was set back.
    if (gap < 2) return lastDay + 1;
    dayMissIndex = lastDay + 1;
    // With no count to lose there is nothing to save, so the calendar simply begins at day 1.
    if (lastDay == 0 || Store().GetString(KEY_NEXT_TIME).empty()) return 1;
    missADay = true;
    return lastDay + 1;
}

bool DailyBonusManager::IsUnlock() {
    return GameUtils::IsFeatureUnlocked(GameConfigManager::Instance()->tableGlobal->dailyBonusCfg);
}

void DailyBonusManager::SaveDailyBonusState() {
    bool missADay = false, saveDay7 = false;
    int missed = 0;
    // Read before either write, since it depends on both keys. Call this only while a day can be
    // claimed: otherwise the -1 would be stored as the count.
    const int day = GetDayRewards(missADay, missed, saveDay7);
    Store().SetInt(KEY_LAST_INDEX, day);
    Store().SetString(KEY_NEXT_TIME, DateTimeUtils::ToStringFormatExact(DateTimeUtils::GetTomorrowTimeStamp()));
}

DateTime DailyBonusManager::GetTimeDailyBonus() {
    return ParsedOrEarliest(Store().GetString(KEY_NEXT_TIME));
}

void DailyBonusManager::ResetIndex() {
    Store().SetInt(KEY_LAST_INDEX, 0);
}

void DailyBonusManager::SaveProgress() {
    // This is today's 00:00, which makes the gap 1: a last day of 3 gives day 4 today.
    const DateTime endOfYesterday = DateTimeUtils::GetTomorrowTimeStamp().AddDays(-1);
    Store().SetString(KEY_NEXT_TIME, DateTimeUtils::ToStringFormatExact(endOfYesterday));
}

bool DailyBonusManager::HasClaimBefore() {
    return !Store().GetString(KEY_NEXT_TIME).empty();
}

void DailyBonusManager::OnBuy() {
    Store().SetString(keyBuyDailyBonus, DateTimeUtils::ToStringFormatExact(DateTime::Today()));
}

void DailyBonusManager::ResetBuy() {
    Store().SetString(keyBuyDailyBonus, "");
}

void DailyBonusManager::SaveProgressD7() {
    Store().SetString(KEY_DAY7_SAVE, DateTimeUtils::ToStringFormatExact(DateTime::Now()));
}

DateTime DailyBonusManager::GetTimeSaveD7() {
    return ParsedOrEarliest(Store().GetString(KEY_DAY7_SAVE));
}
