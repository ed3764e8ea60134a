/*
 * Decides when a restaurant's coin pack may pop up or show its button, from two saved strings per
 * restaurant: the day it was last shown and the moment its countdown ends. The popup path tests
 * the day and both level limits; the button path tests the countdown and leaves out the upper
 * limit. Nothing is cached, so a changed save or clock counts at the next call.
 */
#include "shop/coin_packs/coin_pack_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "foundation/time/date_time_utils.h"
#include "progression/rules/api_item_map_support.h"
#include "shop/coin_packs/table_coin_pack.h"

namespace {

DataManagerBase& Common() {
    return *DataManager::GetDataModel().common;
}

std::string TimerKey(int resId) {
    return "cp_timer_" + std::to_string(resId);
}

std::string ShowKey(int resId) {
    return "cp_s_time_" + std::to_string(resId);
}

// Null while the config is absent, which is why callers carry fallbacks: levels 1 and 20, and 3600
// seconds.
const TableCoinPack* Table() {
    const auto& table = GameConfigManager::Instance()->tableCoinPack;
    return table ? table.get() : nullptr;
}

std::string Today() {
    return DateTime::Now().ToShortDateString();
}

}  // namespace

bool CoinPackManager::IsEnable() {
    const auto& global = GameConfigManager::Instance()->tableGlobal;
    return global && global->enableCoinPack == 1;
}

bool CoinPackManager::IsUnLock(int resId) {
    const auto& order = APIItemMapSupport::ListIdMap;
    // The restaurant at the front of ListIdMap gets no coin pack, whatever its level.
    if (!order.empty() && order.front() == resId) return false;
    const TableCoinPack* table = Table();
    // The limit is lowered by one: a minimum of 5 is met once GetRestaurantLevels returns 4.
    return DataManager::GetRestaurantLevels(resId) >= (table ? table->coinPackMinLevel : 1) - 1;
}

bool CoinPackManager::IsPassedMaxLevel(int resId) {
    const TableCoinPack* table = Table();
    return DataManager::GetRestaurantLevels(resId) >= (table ? table->coinPackMaxLevel : 20) - 1;
}

bool CoinPackManager::IsShownInDay(int resId) {
    return Today() == Common().GetString(ShowKey(resId));
}

bool CoinPackManager::CanAutoPopupCoinPack(int resId) {
    return IsEnable() && IsUnLock(resId) && !IsShownInDay(resId) && !IsPassedMaxLevel(resId);
}

DateTime CoinPackManager::GetTimer(int resId) {
    DateTime end;
    DateTimeUtils::TryParseExactFormat(Common().GetString(TimerKey(resId)), end);
    return end;
}

bool CoinPackManager::IsCountDownAvailable(int resId) {
    return (GetTimer(resId) - DateTime::Now()).TotalSeconds() > 0;
}

bool CoinPackManager::CanShowCoinPackBtn(int resId) {
    return IsEnable() && IsUnLock(resId) && IsCountDownAvailable(resId);
}

void CoinPackManager::SetTimer(int resId) {
    const TableCoinPack* table = Table();
    const int seconds = table ? table->coinPackCountDown : 3600;
    // Stores the end, not the start, so a later change of coinPackCountDown does not move a
    // running countdown.
    Common().SetString(TimerKey(resId), DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(seconds)));
}

void CoinPackManager::SetShowTime(int resId) {
    Common().SetString(ShowKey(resId), Today());
}

std::string CoinPackManager::GetShowTime(int resId) {
    return Common().GetString(ShowKey(resId));
}

void CoinPackManager::OnBuy(int resId) {
    Common().SetString(TimerKey(resId), "");
    // Marking today as shown keeps the pack from popping up again on the day of the purchase.
    SetShowTime(resId);
}

void CoinPackManager::Reset(int resId) {
    Common().SetString(ShowKey(resId), "");
    Common().SetString(TimerKey(resId), "");
}
