/*
 * Keeps the booster counts and the unlimited periods, both found through one table that maps each
 * type to its save keys. Count changes go through StoreBooster and unlimited ones through
 * StoreUnlimit; events and reports follow the write, so listeners read the new state. Lifetime
 * totals of reported gains and uses are kept apart, in DataCommon. Period ends are written and
 * compared with the same clock, TimeUtils::GetTimeAnticheatV3.
 */
#include "data/currency/change_report.h"
#include "data/currency/currency_events.h"
#include "data/currency/data_currency.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "foundation/values/played_level.h"
#include "foundation/values/played_tour.h"
#include "ui/analytics/game_analytic_manager.h"

namespace {

// `startingCount` applies only while the save has no count. A null `unlimitEnd` marks a booster
// without an unlimited form.
struct BoosterKeys {
    BOOST_TYPE type;
    const char* count;
    int startingCount;
    const char* unlimitEnd = nullptr;
};

// Looked up by type, so the order is free. A type without a row reads as 0 and its changes are
// dropped; BOOST_TYPE_COUNT is such a value.
constexpr std::array<BoosterKeys, 11> kBoosters{{
    {BOOST_TYPE::MONEY_MAKER, "mmb", 1, "mmb_u"},
    {BOOST_TYPE::TEFLON, "tlb", 1, "tlb_u"},
    {BOOST_TYPE::FLASH_FRY, "ffb", 1, "ffb_u"},
    {BOOST_TYPE::COMBO, "combo", 1, "combo_u"},
    {BOOST_TYPE::HAPPY_HAND, "hphb", 1, "hphb_u"},
    {BOOST_TYPE::LOLLIPOP, "llb", 0},
    {BOOST_TYPE::HAPPY_HOUR, "hhb", 3},
    {BOOST_TYPE::GROCERIES, "grb", 3},
    {BOOST_TYPE::NMT, "nmtb", 0},
    {BOOST_TYPE::NMC, "nmcb", 0},
    {BOOST_TYPE::NSC, "nscb", 0},
}};

const BoosterKeys* KeysOf(BOOST_TYPE type) {
    return FindIf(kBoosters, [&](const BoosterKeys& keys) { return keys.type == type; });
}

// Null both for a type without a row and for a row without an unlimited form, so callers need one
// check.
const char* UnlimitKey(BOOST_TYPE type) {
    const BoosterKeys* keys = KeysOf(type);
    return keys ? keys->unlimitEnd : nullptr;
}

// Returns the new count.
int CountInCommon(const char* prefix, BOOST_TYPE type) {
    DataCommon& common = *DataManager::GetDataModel().common;
    // For example, "boost_spent_" with TEFLON gives "boost_spent_teflon". Renaming an enum value
    // therefore starts its total afresh.
    const std::string key = prefix + Strings::ToLower(EnumName(type));
    // Counts reported operations, not boosters: using 3 at once adds 1.
    const int count = common.GetInt(key) + 1;
    common.SetInt(key, count);
    return count;
}

}  // namespace

int DataCurrency::GetBooster(BOOST_TYPE type) {
    const BoosterKeys* keys = KeysOf(type);
    return keys ? GetInt(keys->count, keys->startingCount) : 0;
}

void DataCurrency::StoreBooster(BOOST_TYPE type, int count) {
    if (const BoosterKeys* keys = KeysOf(type)) SetInt(keys->count, std::max(count, 0));
}

void DataCurrency::AddBooster(BOOST_TYPE type, int delta, AnalyticDatas analyticDatas, bool /*updateImmediately*/,
                              CURRENCY_CHANGE_TYPE currencyChangeType) {
    // Read before the write, as the report needs both counts.
    const int before = GetBooster(type);
    StoreBooster(type, before + delta);
    if (!ChangeReport::IsWanted(analyticDatas)) return;

    ChangeReport report(analyticDatas);
    report.Add("boost_type", EnumName(type)).Values(delta, GetBooster(type), before).Step().Level().Database();
    // The total goes up even though the report shows the earlier value, so the first reported gain
    // sends 0 and the second sends 1.
    if (currencyChangeType == CURRENCY_CHANGE_TYPE::EARNED) {
        // Unlike "total_spent", this total leaves out the change being reported.
        report.Add("total_earn", CountInCommon("boost_earn_", type) - 1).Send("BoostEarn");
    } else {
        // Every kind other than EARNED comes here, gifts by e-mail included, and counts as a pack
        // bought.
        CurrencyEvents::onBoosterPackBought.Raise();
        report.Send("BoostPurchase");
    }
    GameAnalyticManager::SetBoostProperty();
}

void DataCurrency::MinusBooster(BOOST_TYPE type, int delta, AnalyticDatas analyticDatas, bool /*updateImmediately*/) {
    StoreBooster(type, GetBooster(type) - delta);
    // Comes before the check below, so uses that nobody reports still reach the listeners.
    CurrencyEvents::onBoosterUsed.Raise(type);
    if (!ChangeReport::IsWanted(analyticDatas)) return;

    const int after = GetBooster(type);
    ChangeReport report(analyticDatas);
    // The tour's level as WorldTourManager::GetLevelTrackingFormat writes it.
    const std::string tourLevel =
        GameAnalyticManager::GetLevelFormat(PlayedTour::restaurant, PlayedTour::tier, PlayedTour::level);
    report.Add("worldtour_lvl", tourLevel).Add("boost_type", EnumName(type));
    // The earlier count is worked back from the new one: using 2 of 5 sends -2, 3 and 5.
    report.Values(-delta, after, after + delta).Add("change_type", EnumName(BOOST_CHANGE_TYPE::SPENT)).Step();
    report.Add("total_spent", CountInCommon("boost_spent_", type));
    report.Add("use_in_gp_mode", PlayedLevel::endless ? 1 : 0);
    report.Add("use_in_location", GameAnalyticManager::useBoostInLocation);
    report.Add("location", EnumName(GameAnalyticManager::boostChangeLocation)).Level().Database();
    // Sends the caller's map rather than calling Send on the report, and so depends on
    // ChangeReport writing its entries into that same map.
    GameAnalyticManager::TrackEventNew("BoostSpent", static_cast<Json&>(analyticDatas));
    // Must stay after the tracking call, since listeners are promised that the use has already
    // been reported.
    CurrencyEvents::onBoosterUseReported.Raise(type);
    GameAnalyticManager::SetBoostProperty();
}

void DataCurrency::SetBooster(BOOST_TYPE type, int delta, AnalyticDatas analyticDatas, bool updateImmediately) {
    const int before = GetBooster(type);
    StoreBooster(type, delta);
    if (updateImmediately) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 1);
    if (!ChangeReport::IsWanted(analyticDatas)) return;

    const int after = GetBooster(type);
    ChangeReport report(analyticDatas);
    // The change is the difference of the stored counts: setting 2 when there were 5 sends -3, 2
    // and 5.
    report.BuiltLevel().Add("boost_type", EnumName(type)).Values(after - before, after, before);
    report.Add("change_type", EnumName(BOOST_CHANGE_TYPE::SPENT)).Step().Send("BoostForceset");
    GameAnalyticManager::SetBoostProperty();
}

int DataCurrency::GetBoosterUnlimit(BOOST_TYPE type) {
    const std::optional<DateTime> end = UnlimitEnd(type);
    // No readable end gives 0, while a period that ended ten seconds ago gives -10.
    return end ? (*end - TimeUtils::GetTimeAnticheatV3()).WholeSeconds() : 0;
}

void DataCurrency::AddBoosterUnlimit(BOOST_TYPE type, int seconds, AnalyticDatas analyticDatas,
                                     CURRENCY_CHANGE_TYPE currencyChangeType) {
    // The new period starts at the later of the stored end and now. With 120 seconds left, adding
    // 300 gives 420; if the period ended an hour ago, the later moment is now and the player gets
    // the full 300.
    const DateTime now = TimeUtils::GetTimeAnticheatV3();
    // An empty map must stay empty, or the caller's next change would be reported too.
    StoreUnlimit(type, std::max(UnlimitEnd(type).value_or(now), now), seconds,
                 ChangeReport::IsWanted(analyticDatas) ? analyticDatas : AnalyticDatas(),
                 currencyChangeType == CURRENCY_CHANGE_TYPE::EARNED ? "BoostInfiniteEarn" : "BoostInfinitePurchase");
}

void DataCurrency::SetBoosterUnlimit(BOOST_TYPE type, int seconds, AnalyticDatas analyticDatas) {
    // Only a null map is replaced here; the report is sent in either case.
    const bool absent = static_cast<Json&>(analyticDatas).IsNull();
    StoreUnlimit(type, TimeUtils::GetTimeAnticheatV3(), seconds, absent ? AnalyticDatas() : analyticDatas,
                 "BoostInfiniteForceSet");
}

std::optional<DateTime> DataCurrency::UnlimitEnd(BOOST_TYPE type) {
    const char* key = UnlimitKey(type);
    DateTime end;
    // The key is tested first, so that the save is never asked for a null key. Missing or
    // unreadable text counts as no period at all.
    if (!key || !DateTimeUtils::TryParseExactFormat(GetString(key), end)) return std::nullopt;
    return end;
}

void DataCurrency::StoreUnlimit(BOOST_TYPE type, DateTime start, int seconds, const AnalyticDatas& analyticDatas,
                                std::string_view eventName) {
    const char* key = UnlimitKey(type);
    // A booster without an unlimited form stores nothing, raises nothing and sends nothing.
    if (!key) return;
    // Has to precede SetString: the seconds left come from the stored end, which is about to be
    // replaced.
    const int before = GetBoosterUnlimit(type);
    // The text must stay in the form that UnlimitEnd parses, or the period would read as absent.
    SetString(key, DateTimeUtils::ToStringFormatExact(start.AddSeconds(seconds)));
    EventManager::RaiseOnBoosterUnlimitChange();

    ChangeReport report(analyticDatas);
    // The change sent is the length asked for, not the difference between the other two. Adding
    // 300 to 120 sends 300, 420 and 120, while setting 300 over 120 sends 300, 300 and 120, give
    // or take the second that passes between the clock readings.
    report.BuiltLevel().Add("boost_type", EnumName(type)).Values(seconds, GetBoosterUnlimit(type), before);
    report.Step().Send(eventName);
}
