/*
 * Changes the gem balance and the purchase statistics in the save, and passes the new values on to
 * listeners and analytics. A gem operation notes the old balance, stores the new one through
 * SetGems, raises the currency event, and then builds a report if the caller wants one. The newest
 * restaurant and level are worked out from DataManager, with the stored copy following.
 */
#include "data/currency/data_currency.h"

#include "data/currency/change_report.h"
#include "data/currency/currency_events.h"
#include "data/save/data_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/notifications/one_signal_controller.h"

namespace {

void Publish(std::string_view name, const std::string& value) {
    GameAnalyticManager::SetUserProperty(name, value);
    OneSignalController::SendTag(name, value);
}

}  // namespace

void DataCurrency::SetGems(int value) {
    SetInt("pg", std::max(value, 0));
    // A negative request is stored as 0 and publishes nothing.
    if (value >= 0) Publish("Gem", std::to_string(value));
}

void DataCurrency::AddGem(int gem, AnalyticDatas analyticDatas, bool updateImmediately) {
    // Must be read before SetGems overwrites the balance.
    const int before = Gems();
    SetGems(before + gem);
    if (updateImmediately) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, gem);
    if (!ChangeReport::IsWanted(analyticDatas) || gem == 0) return;
    // Gems() is read again so that the report shows the balance as stored, after the limit at
    // zero.
    ChangeReport(analyticDatas).Values(gem, Gems(), before).Step().Level().Database().Send("WhiskChange");
}

void DataCurrency::CostGem(int gem, AnalyticDatas analyticDatas, bool updateImmediately) {
    const int before = Gems();
    SetGems(before - gem);
    // The event carries the amount spent as a positive number; only the report below negates it.
    if (updateImmediately) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, gem);
    if (!ChangeReport::IsWanted(analyticDatas) || gem == 0) return;
    // Raised only for a reported cost other than zero, so a cost with an empty map does not count
    // towards what the listeners track.
    CurrencyEvents::onGemsSpent.Raise(gem);
    ChangeReport(analyticDatas).Values(-gem, Gems(), before).Step().Level().Database().Send("WhiskChange");
}

void DataCurrency::SetGem(int gem, AnalyticDatas analyticDatas) {
    const int before = Gems();
    SetGems(gem);
    // Here the event carries the requested balance, not the difference.
    DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, gem);
    if (!ChangeReport::IsWanted(analyticDatas)) return;
    ChangeReport report(analyticDatas);
    // The change is worked out from the stored balances: setting 4 when there were 10 reports -6.
    // Unlike AddGem and CostGem, a change of 0 is reported too.
    report.BuiltLevel().Add("value_change", Gems() - before).Add("value_before", before).Add("value_after", Gems());
    report.Step().Send("WhiskForceset");
}

void DataCurrency::SetTotalStars(int value) {
    SetInt("total_stars", value);
    Publish("TOTAL_STAR", std::to_string(value));
}

void DataCurrency::SetTotalMoneySpent(float value) {
    SetFloat("total_money_spent", value);
    Publish("TOTAL_MONEY_SPENT", Strings::ToString(value));
}

void DataCurrency::SetBuyInAppCount(int value) {
    SetInt("total_buy_iap", value);
    Publish("COUNT_IAP", std::to_string(value));
}

void DataCurrency::SetWatchAdsCount(int value) {
    SetInt("total_watch_ads", value);
    // This count goes to analytics alone; Publish would also send it as a notification tag.
    GameAnalyticManager::SetUserProperty("COUNT_ADS", std::to_string(value));
}

int DataCurrency::NewestRestId() {
    return StoreIfChanged("n_restid", DataManager::GetNewestResId());
}

int DataCurrency::NewestLevel() {
    return StoreIfChanged("n_lvl", DataManager::GetRestaurantLevels(DataManager::GetNewestResId()));
}

void DataCurrency::SetNewestRestId() {
    SetInt("n_restid", DataManager::GetNewestResId());
}

void DataCurrency::SetNewestLevel() {
    SetInt("n_lvl", DataManager::GetRestaurantLevels(DataManager::GetNewestResId()));
}

// Skips the write when the save already holds the value. The caller gets the freshly computed
// value either way.
int DataCurrency::StoreIfChanged(const std::string& key, int value) {
    if (GetInt(key) != value) SetInt(key, value);
    return value;
}
