/*
 * Counts the refreshes paid with ads by means of two stored values, the count and the time it was
 * checked. Reading the count is also what starts a new day, so a read can write to the store.
 * CountAdTimeV2 only adds one and leaves the day alone.
 */
#include "quests/daily_quests/daily_quest_category.h"

#include "data/records/data_daily_quest.h"
#include "foundation/time/date_time_utils.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/table_daily_quest.h"
#include "shop/ads/iron_source_controller.h"

using DailyQuestContext::Store;

namespace {

constexpr const char* kCheckedAt = "ad_time_new";
constexpr const char* kCount = "ad_count_new";

}  // namespace

int DailyQuestCategory::GetWatchAdsTimeRemainV2() {
    const std::string checkedAt = Store().GetString(kCheckedAt);
    DateTime last;
    if (!checkedAt.empty() && DateTimeUtils::TryParseExactFormat(checkedAt, last)) {
        const DateTime now = DateTime::Now();
        // Compares dates and not hours passed: 23:59 and 00:01 are two days, though two minutes
        // apart.
        if (DateTimeUtils::ToShortDateStringExact(last) == DateTimeUtils::ToShortDateStringExact(now)) {
            return Store().GetInt(kCount);
        }
        Store().SetInt(kCount, 0);
    }
    // Reached on a new day or without a readable time; later reads today then return early.
    Store().SetString(kCheckedAt, DateTimeUtils::ToStringFormatExact(DateTime::Now()));
    return Store().GetInt(kCount);
}

bool DailyQuestCategory::IsWatchAdsToRefreshAvailableV2() {
    // With watchAdTimes at 3, the counts 0, 1 and 2 allow another ad and 3 does not.
    return GetWatchAdsTimeRemainV2() < DailyQuestContext::Table().watchAdTimes;
}

bool DailyQuestCategory::IsWatchAdsRefreshAvailableButton() {
    return IsWatchAdsToRefreshAvailableV2() && IronSourceController::Instance()->IsRewardVideoAvailable(kAdPlacement);
}

void DailyQuestCategory::CountAdTimeV2() {
    Store().SetInt(kCount, Store().GetInt(kCount) + 1);
}

void DailyQuestCategory::ResetWatchAdsAvailableV2() {
    Store().SetInt(kCount, 0);
    Store().SetString(kCheckedAt, "");
}
