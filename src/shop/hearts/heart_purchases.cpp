/*
 * Counts the day's purchases of unlimited hearts in the save, under keys made from month and day,
 * so 5 March uses "35" and "keyBuyIAPHeart35".
 */
#include "shop/hearts/heart_purchases.h"

#include "data/config/game_config_manager.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "shop/store/table_store_common.h"

namespace {

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

std::string TimeKey() {
    const DateTime now = DateTime::Now();
    return Format("{}{}", now.Month(), now.Day());
}

std::string CountKey() {
    return "keyBuyIAPHeart" + TimeKey();
}

// The keys are the same for 11 January and 1 November, and in every year: only the stored time tells whose they are.
std::optional<DateTime> LastPurchaseToday() {
    DateTime time;
    if (!DateTimeUtils::TryParseExactFormat(Common().GetString(TimeKey()), time)) return std::nullopt;
    return time.Date() == DateTime::Today() ? std::optional(time) : std::nullopt;
}

}  // namespace

int HeartPurchases::CountToday() {
    return LastPurchaseToday() ? Common().GetInt(CountKey()) : 0;
}

bool HeartPurchases::CanOffer() {
    const TableStoreCommon& shop = *GameConfigManager::Instance()->tableStoreCommon;
    if (shop.dailyLimitBuyHeart < 1) return false;
    const std::optional<DateTime> last = LastPurchaseToday();
    // The pause holds only within a day: a purchase at 23:59 does not hold up one at 00:01.
    if (!last) return true;
    return (DateTime::Now() - *last).TotalSeconds() >= shop.timespaceBuyHeart && CountToday() < shop.dailyLimitBuyHeart;
}

void HeartPurchases::Record() {
    // The count goes first because CountToday checks the old time. Written the other way round, a
    // leftover 3 under the same key would become 4 instead of 1.
    Common().SetInt(CountKey(), CountToday() + 1);
    Common().SetString(TimeKey(), DateTimeUtils::ToStringFormatExact(DateTime::Now()));
}
