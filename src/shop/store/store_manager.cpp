/*
 * Works out, from the server's clock and the configured end time, whether the new reward is active
 * or still counting down. CheckNewRewardLogic writes the static results, and IsNewIapReward and
 * NeedShowSale read them, so their answers are as fresh as its last call. Once the end has passed,
 * a 1 in the save remembers it, which lets a later offline check still answer.
 */
#include "shop/store/store_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"

namespace {

constexpr char kSeenNewReward[] = "iapnr";

const TableGlobal* Global() {
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    return config && config->tableGlobal ? config->tableGlobal.get() : nullptr;
}

}  // namespace

void StoreManager::CheckNewRewardLogic() {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    const int seen = currency.GetInt(kSeenNewReward);
    if (!TimeUtils::useServerTime) {
        // Offline, only what this device saw decides, and no sale shows.
        isNewReward = seen == 1;
        canShowCountDown = false;
        return;
    }
    timeCountDown = GetTimeNewReward() - TimeUtils::GetStableServerTime();
    if (timeCountDown.TotalSeconds() < 0) {
        isNewReward = true;
        canShowCountDown = false;
        if (seen == 0) currency.SetInt(kSeenNewReward, 1);
        return;
    }
    isNewReward = false;
    canShowCountDown = true;
    // An end time moved into the future takes back an earlier 1, so the device does not go on
    // showing the new reward offline.
    if (currency.HasKey(kSeenNewReward) && seen != 0) currency.SetInt(kSeenNewReward, 0);
    timeCountDownString = GameUtils::GetTimeStringByTimeSpan(timeCountDown);
}

DateTime StoreManager::GetTimeNewReward() {
    if (parseTime) return timeNewReward;
    if (const TableGlobal* global = Global())
        DateTimeUtils::TryParseExact(global->time_end_change_reward, timeNewReward);
    parseTime = true;
    return timeNewReward;
}

// A force_new_iap_reward of 1 wins over the clock, even during a countdown; NeedShowSale is then
// false as well.
bool StoreManager::IsNewIapReward() {
    const TableGlobal* global = Global();
    if (!global) return false;
    return global->force_new_iap_reward == 1 || (global->enable_new_reward_logic != 0 && isNewReward);
}

bool StoreManager::NeedShowSale() {
    return !IsNewIapReward() && IsCountDown();
}

void StoreManager::RaiseOnNewRewardEvent() {
    onNewRewardEvent.Raise();
}
