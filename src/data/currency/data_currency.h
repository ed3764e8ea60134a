/*
 * Stores the player's belongings as key and value pairs through DataManagerBase, so most getters
 * read the save directly and no balance is held in a field. Gems and boosters have two ways in:
 * operations that can report to analytics, and plain setters that do not build a report. Unlimited
 * boosters are kept as an end time, from which the seconds left are worked out at each call. The
 * string keys are the save format, so renaming one loses what was stored under it.
 */
#pragma once

#include "data/currency/boost_type.h"
#include "data/currency/currency_change_type.h"
#include "data/currency/data_manager_event.h"
#include "data/save/data_manager_base.h"
#include "engine/engine.h"
#include "ui/analytics/analytic_datas.h"

// What the player owns across restaurants: gems, hearts, boosters, and the statistics of purchases. No count goes below
// zero. An operation is reported only when its analytics map has entries; `updateImmediately` raises the currency
// event.
class DataCurrency : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "cr"; }

    int Gems() { return GetInt("pg"); }
    // Stores and publishes the balance without raising the currency event or reporting; AddGem,
    // CostGem and SetGem build on it.
    void SetGems(int value);
    // The amount is added as given, so a negative one lowers the balance, down to zero at most.
    void AddGem(int gem, AnalyticDatas analyticDatas, bool updateImmediately = true);
    // The caller checks the balance.
    void CostGem(int gem, AnalyticDatas analyticDatas, bool updateImmediately = true);
    // Sets the balance outright, and raises the currency event whether or not a report is wanted.
    void SetGem(int gem, AnalyticDatas analyticDatas);

    // HeartController applies the maximum. Hearts are not reported.
    int Heart() { return GetInt("ht", 5); }
    // The analytics map is accepted but ignored.
    void SetHeart(int numheart, AnalyticDatas = {}) { SetInt("ht", std::max(numheart, 0)); }
    // A save without a heart count starts from 5, so adding -2 to it stores 3, and adding -9
    // stores 0.
    void AddHeart(int numheart, AnalyticDatas = {}) { SetHeart(Heart() + numheart); }

    // A booster never stored yet gives its starting count, which depends on the type; a type
    // without save keys gives 0.
    int GetBooster(BOOST_TYPE type);
    // Of these three only SetBooster heeds `updateImmediately`.
    void AddBooster(BOOST_TYPE type, int delta, AnalyticDatas analyticDatas, bool updateImmediately = true,
                    CURRENCY_CHANGE_TYPE currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED);
    // Using more than the player owns leaves 0. CurrencyEvents::onBoosterUsed is raised even when
    // nothing is reported.
    void MinusBooster(BOOST_TYPE type, int delta, AnalyticDatas analyticDatas, bool updateImmediately = true);
    // Here `delta` is the new count itself, not a difference.
    void SetBooster(BOOST_TYPE type, int delta, AnalyticDatas analyticDatas, bool updateImmediately = true);
    // The named pairs from here on are shorthands for GetBooster and StoreBooster. Their setters
    // keep the limit at zero, but raise no event and report nothing.
    int FlashFryBooster() { return GetBooster(BOOST_TYPE::FLASH_FRY); }
    void SetFlashFryBooster(int value) { StoreBooster(BOOST_TYPE::FLASH_FRY, value); }
    int TeflonBooster() { return GetBooster(BOOST_TYPE::TEFLON); }
    void SetTeflonBooster(int value) { StoreBooster(BOOST_TYPE::TEFLON, value); }
    int MoneyMakerBooster() { return GetBooster(BOOST_TYPE::MONEY_MAKER); }
    void SetMoneyMakerBooster(int value) { StoreBooster(BOOST_TYPE::MONEY_MAKER, value); }
    int LollipopBooster() { return GetBooster(BOOST_TYPE::LOLLIPOP); }
    void SetLollipopBooster(int value) { StoreBooster(BOOST_TYPE::LOLLIPOP, value); }
    int NMTBooster() { return GetBooster(BOOST_TYPE::NMT); }
    void SetNMTBooster(int value) { StoreBooster(BOOST_TYPE::NMT, value); }
    int NMCBooster() { return GetBooster(BOOST_TYPE::NMC); }
    void SetNMCBooster(int value) { StoreBooster(BOOST_TYPE::NMC, value); }
    int GroceriesBooster() { return GetBooster(BOOST_TYPE::GROCERIES); }
    void SetGroceriesBooster(int value) { StoreBooster(BOOST_TYPE::GROCERIES, value); }
    int NSCBooster() { return GetBooster(BOOST_TYPE::NSC); }
    void SetNSCBooster(int value) { StoreBooster(BOOST_TYPE::NSC, value); }
    int HappyHourBooster() { return GetBooster(BOOST_TYPE::HAPPY_HOUR); }
    void SetHappyHourBooster(int value) { StoreBooster(BOOST_TYPE::HAPPY_HOUR, value); }
    int ComboBooster() { return GetBooster(BOOST_TYPE::COMBO); }
    void SetComboBooster(int value) { StoreBooster(BOOST_TYPE::COMBO, value); }
    int HappyHandBooster() { return GetBooster(BOOST_TYPE::HAPPY_HAND); }
    void SetHappyHandBooster(int value) { StoreBooster(BOOST_TYPE::HAPPY_HAND, value); }

    // Seconds left of a booster's unlimited form; negative once it has ended. Changes are always reported.
    int GetBoosterUnlimit(BOOST_TYPE type);
    // Strictly above zero, so a booster in its last fraction of a second, with 0 whole seconds
    // left, already counts as ended.
    bool IsBoosterUnlimit(BOOST_TYPE type) { return GetBoosterUnlimit(type) > 0; }
    // Lengthens a running period, or starts one now if none is running.
    void AddBoosterUnlimit(BOOST_TYPE type, int seconds, AnalyticDatas analyticDatas,
                           CURRENCY_CHANGE_TYPE currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED);
    // Replaces the time left, counting from now; 0 seconds ends the unlimited form.
    void SetBoosterUnlimit(BOOST_TYPE type, int seconds, AnalyticDatas analyticDatas);

    // The setters of these four tell the analytics service.
    int TotalStars() { return GetInt("total_stars"); }
    void SetTotalStars(int value);
    float TotalMoneySpent() { return GetFloat("total_money_spent"); }
    void SetTotalMoneySpent(float value);
    int BuyInAppCount() { return GetInt("total_buy_iap", 0); }
    void SetBuyInAppCount(int value);
    int WatchAdsCount() { return GetInt("total_watch_ads", 0); }
    void SetWatchAdsCount(int value);

    // Kept as a number rather than a bool, and 0 until something is stored.
    int DisableInterstitialAds() { return GetInt("dis_inter", 0); }
    void SetDisableInterstitialAds(int value) { SetInt("dis_inter", value); }
    int NameChangedTimes() { return GetInt("name_changed_times"); }
    void SetNameChangedTimes(int value) { SetInt("name_changed_times", value); }
    int NameChangedTimes2() { return GetInt("name_changed_times2"); }
    void SetNameChangedTimes2(int value) { SetInt("name_changed_times2", value); }
    std::string LastBuyProductId() { return GetString("last_buy_product"); }
    void SetLastBuyProductId(const std::string& value) { SetString("last_buy_product", value); }
    std::string LasTimeBuy() { return GetString("lst_buy"); }
    void SetLasTimeBuy(const std::string& value) { SetString("lst_buy", value); }
    std::string UserPrediction() { return GetString("user_prediction"); }
    void SetUserPrediction(const std::string& value) { SetString("user_prediction", value); }

    // Worked out from the restaurants, and stored for the server to read.
    int NewestRestId();
    // Reading these two can write to the save, since a stored value that has fallen behind is
    // brought up to date.
    int NewestLevel();
    // These two store the current value without comparing it first, and return nothing.
    void SetNewestRestId();
    void SetNewestLevel();

private:
    // The single place where booster counts are written, and so where the limit at zero is kept.
    // Types without save keys are ignored.
    void StoreBooster(BOOST_TYPE type, int count);
    int StoreIfChanged(const std::string& key, int value);
    // Empty when the type has no unlimited form, or when no readable end time is stored.
    std::optional<DateTime> UnlimitEnd(BOOST_TYPE type);
    // Shared by AddBoosterUnlimit and SetBoosterUnlimit, which differ in the start they pass: the
    // end of the running period or the present moment.
    void StoreUnlimit(BOOST_TYPE type, DateTime start, int seconds, const AnalyticDatas& analyticDatas,
                      std::string_view eventName);
};
