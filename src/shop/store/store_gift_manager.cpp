/*
 * Decides from saved values whether the shop's free gift is due. A gift needs both a day change
 * since the last claim and a win counter above 1, so a counter of 1 is not enough. A claim calls
 * SaveTimeRewards and ResetLevel, either of which closes the gate again.
 */
#include "shop/store/store_gift_manager.h"

#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "foundation/time/date_time_utils.h"

namespace {

constexpr char kGiftTime[] = "store_gift_time";
constexpr char kLevelWin[] = "level_win";
constexpr char kResetTime[] = "time_reset_reward";

DataManagerBase& Store() {
    return *DataManager::GetDataModel().store;
}

DateTime ReadOrEarliest(const char* key) {
    DateTime parsed;
    DateTimeUtils::TryParseExactFormat(Store().GetString(key), parsed);
    return parsed;
}

}  // namespace

bool StoreGiftManager::HasReward() {
    return IsPassDays() && Store().GetInt(kLevelWin) > 1;
}

// The saved time is the tomorrow of the claim: later that day the difference is 0 and fails, and
// one day on it is about 86400 seconds and passes.
bool StoreGiftManager::IsPassDays() {
    return (DateTimeUtils::GetTomorrowTimeStamp() - GetDailyGiftTime()).TotalSeconds() >= 1;
}

DateTime StoreGiftManager::GetDailyGiftTime() {
    return ReadOrEarliest(kGiftTime);
}

void StoreGiftManager::SaveTimeRewards() {
    Store().SetString(kGiftTime, DateTimeUtils::ToStringFormatExact(DateTimeUtils::GetTomorrowTimeStamp()));
}

void StoreGiftManager::ResetLevel() {
    Store().SetInt(kLevelWin, 0);
}

void StoreGiftManager::SaveTimeReset() {
    Store().SetString(kResetTime, "");
}

DateTime StoreGiftManager::GetTimeReachReward() {
    return ReadOrEarliest(kResetTime);
}

void StoreGiftManager::ResetLevelWinIfDayPassed() {
    if (!HasReward() || (DateTime::Now() - GetTimeReachReward()).TotalSeconds() < 0) return;
    if (Store().GetInt(kLevelWin) <= 1) return;
    ResetLevel();
    SaveTimeReset();
}
