/*
 * Decides when a gift video may be watched, counts the day's videos and pays the gift. The count,
 * the next allowed time and the day's first video are kept in the saved common data. CanWatchAd
 * clears them when the date has changed, then tests the limits; PaySuccess starts a routine that
 * saves the gift at the end of the frame and moves the count on through OnWatchAdsSuccess.
 * PaySuccess tests no limit itself, so a caller that needs one asks CanWatchAd first.
 */
#include "shop/ads/watch_ad_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/notifications/device_notification.h"
#include "ui/notifications/local_notification_enum.h"

namespace {

constexpr char kCount[] = "watch_c";
constexpr char kNextTime[] = "watch_nt";
constexpr char kDayStart[] = "watch_reset";
constexpr int kReminderHour = 8;

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

// The gift's day and waits run on the device's own clock.
DateTime Now() {
    return DateTime::Now();
}

// A limit of -1 lets everyone past this check. Otherwise the purchase count must be below it: with
// a limit of 3, a player with 2 purchases may watch and one with 3 may not.
bool IsAllowedForPlayer() {
    const int limit = Global().disable_watch_ads_iap_count;
    return limit == -1 || DataManager::GetDataCurrency()->BuyInAppCount() < limit;
}

Routine PayAtEndOfFrame(WatchAdManager::Gift gift, Vec2 from, Action onClaimed) {
    co_await EndOfFrame();
    const bool shop = gift == WatchAdManager::Gift::Shop;
    GameRewards rewards;
    rewards.config = shop ? Global().watch_ad_shop_reward : Global().watch_ad_reward;
    // The gift is the player's in this frame; the box only shows it, so a kill before the claim loses nothing.
    const Json analytics = gift == WatchAdManager::Gift::MapWindow
                               ? Json()
                               : Json({{"change_type", shop ? "WATCH_AD_SHOP" : "WATCH_AD_MAP"}, {"location", "MAP"}});
    GameUtils::SaveGameRewards(rewards, false, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
                            .gameReward = rewards,
                            .onClaimCb = onClaimed,
                            .addImmediately = false,
                            .analyticDatas = analytics,
                            .currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED});
    WatchAdManager::OnWatchAdsSuccess();
    DailyQuestManager::TrackWatchAd();
    GameAnalyticManager::CountAds();
    const std::string event = shop ? "WATCHAD_IAP_SHOP" : "WATCHAD_MAP";
    GameAnalyticManager::TrackEvent(event);
    GameAnalyticManager::TrackWatchAdsEvent(event);
}

}  // namespace

bool WatchAdManager::IsUnLock() {
    return GameUtils::IsFeatureUnlocked(Global().unlockWatchAd);
}

int WatchAdManager::GetWatchAdCount() {
    return Common().GetInt(kCount, 0);
}

bool WatchAdManager::IsLimitAds() {
    return GetWatchAdCount() >= Global().watch_ad_max_count;
}

bool WatchAdManager::CanWatchAd() {
    TimeSpan wait;
    bool canWatch = false;
    CanWatchAd(wait, canWatch);
    return canWatch;
}

// A wait is given back only while the timer holds; a refusal for purchases, the daily maximum or a
// missing video leaves it at zero. With watch_ad_no_timer at 2 and watch_ad_max_count at 5, counts
// 0 and 1 skip the timer, 2 to 4 test the stored time, and 5 is refused.
void WatchAdManager::CanWatchAd(TimeSpan& wait, bool& canWatch) {
    wait = {};
    canWatch = false;
    if (!IsAllowedForPlayer()) return;
    NeedCheckResetCount();
    const int count = GetWatchAdCount();
    if (count >= Global().watch_ad_max_count) return;
    if (count >= Global().watch_ad_no_timer) {
        // No stored time means no wait: a day that began with no allowance must not be lost whole.
        const std::string next = Common().GetString(kNextTime, "");
        if (!next.empty()) {
            DateTime nextTime;
            if (!DateTimeUtils::TryParseExactFormat(next, nextTime)) return;
            if (const TimeSpan left = nextTime - Now(); left.TotalSeconds() > 0) {
                wait = left;
                return;
            }
        }
    }
    canWatch = IronSourceController::Instance()->IsRewardVideoAvailable(kAdPlace);
}

// An empty start means no video has been counted since the last reset. A date on either side of
// today resets, as does a start that cannot be read.
void WatchAdManager::NeedCheckResetCount() {
    const std::string start = Common().GetString(kDayStart, "");
    if (start.empty()) return;
    DateTime day;
    if (DateTimeUtils::TryParseExactFormat(start, day) && day.Date() == Now().Date()) return;
    Reset();
}

// The three values go together: with an empty day start, NeedCheckResetCount returns early and
// would leave an old count standing.
void WatchAdManager::Reset() {
    Common().SetString(kDayStart, "");
    Common().SetInt(kCount, 0);
    Common().SetString(kNextTime, "");
}

void WatchAdManager::OnWatchAdsSuccess() {
    Log::Info("OnWatchAdsSuccess");
    const int count = GetWatchAdCount() + 1;
    Common().SetInt(kCount, count);
    const DateTime now = Now();
    // Tests the raised count: with watch_ad_no_timer at 2, the second video of the day is the
    // first to store a wait.
    if (count >= Global().watch_ad_no_timer) {
        Common().SetString(kNextTime, DateTimeUtils::ToStringFormatExact(now.AddSeconds(Global().watch_ad_interval)));
    }
    if (Common().GetString(kDayStart, "").empty())
        Common().SetString(kDayStart, DateTimeUtils::ToStringFormatExact(now));
}

void WatchAdManager::CheckPushNoti() {
    if (!IsUnLock() || !IsAllowedForPlayer()) return;
    if (GetWatchAdCount() < Global().watch_ad_max_count) return;
    const DateTime now = Now();
    // At 21:30 the target is 08:00 on the next date, 37800 seconds away; at 01:00 it is still the
    // next date, 31 hours away.
    const DateTime morning = now.Date().AddDays(1).AddHours(kReminderHour);
    DeviceNotification::SendNotification((morning - now).TotalSeconds(),
                                         I18nExtension::GetTextI18n("Notification/ads_ready"), "",
                                         LocalNotificationEnum::Watch_Ads);
}

void WatchAdManager::PaySuccess(Gift gift, Vec2 from, const Action& onClaimed) {
    Routines::Start(nullptr, PayAtEndOfFrame(gift, from, onClaimed));
}
