/*
 * Answers questions about the daily happiness list from a small key-value store and the configured
 * task table. Claims are kept as one flag for each task id, and the countdown and the list's hold
 * as end instants in text form, read and parsed again on each call. SetTaskTimer and
 * SetTimerReset2 start those two clocks, and while either has a whole second left IsAvailable
 * reports no new list. HappinessItem erases both once a timed task's reward has landed.
 */
#include "events/happiness/happiness_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/happiness/table_happiness.h"
#include "foundation/time/date_time_utils.h"

namespace {

// Whole seconds from now to a stored instant; -1 when it is absent or unreadable.
int SecondsUntil(const std::string& text) {
    DateTime end;
    if (text.empty() || !DateTimeUtils::TryParseExactFormat(text, end)) return -1;
    // The cast drops the fraction, so 0.9 seconds left reads as 0. An instant 1.5 seconds past
    // reads as -1, just like an absent one, so a caller that must tell them apart also has to look
    // at the stored text.
    return static_cast<int>((end - DateTime::Now()).TotalSeconds());
}

}  // namespace

DataManagerBase& HappinessManager::Store() {
    return *DataManager::GetDataModel().happiness;
}

bool HappinessManager::IsUnlockHappiness() {
    return GameUtils::IsFeatureUnlocked(GameConfigManager::Instance()->tableGlobal->dailyHappinessCfg);
}

DateTime HappinessManager::GetLastTime() {
    DateTime last;
    DateTimeUtils::TryParseExactFormat(Store().GetString(KEY_NEXT_TIME), last);
    return last;
}

bool HappinessManager::IsAvailable() {
    int taskId = 0;
    // Below 1 covers both ended (0 or less) and absent (-1). A timed task started on the 10th
    // holds the list back until the 11th at 23:59:59, unless its reward is collected earlier.
    return DateTime::Today() != GetLastTime().Date() && GetCurrentTaskTimer(taskId) < 1 && GetTimeReset2Remaining() < 1;
}

void HappinessManager::UpdateHappinessTime() {
    const DateTime endOfToday = DateTimeUtils::GetTomorrowTimeStamp();
    if (GetLastTime() != endOfToday) Store().SetString(KEY_NEXT_TIME, DateTimeUtils::ToStringFormatExact(endOfToday));
}

void HappinessManager::Reset() {
    // Empties the id list but leaves the claim flags, which are stored under the task ids.
    Store().SetString(KEY_IDS, "");
}

// True when no list is stored, when a new one is due, or when a listed id has flag 0. With [4,7]
// stored and 4 claimed, 7 makes it true. Text that is not a readable array gives false.
bool HappinessManager::HasAvailableTasks() {
    const std::string ids = Store().GetString(KEY_IDS);
    if (ids.empty() || IsAvailable()) return true;
    try {
        const Json list = Json::Parse(ids);
        if (!list.IsArray()) return false;
        for (const Json& id : list.Items()) {
            if (Store().GetInt(Strings::ToString(id.AsInt())) == 0) return true;
        }
        return false;
    } catch (const std::exception& problem) {
        Log::Error(Format("HasAvailableTasks : {}", problem.what()));
        return false;
    }
}

// The pointer leads into the configured table, so the caller must not free it. An unknown id gives
// null.
const HappinessData* HappinessManager::GetHappinessData(int taskId) {
    const auto& tasks = GameConfigManager::Instance()->tableHappiness->taskDatas;
    const auto found = std::ranges::find(tasks, taskId, &HappinessData::id);
    return found == tasks.end() ? nullptr : &*found;
}

bool HappinessManager::IsTaskClaimed(int taskId) {
    // The key is the bare id, so task 12 is stored under "12".
    return Store().GetInt(Strings::ToString(taskId), 0) == 1;
}

void HappinessManager::SetTaskClaimed(int taskId, bool claimed) {
    Store().SetInt(Strings::ToString(taskId), claimed ? 1 : 0);
}

bool HappinessManager::IsSeenPopupToday() {
    const std::string seen = Store().GetString(KEY_NOTI_DATE);
    if (seen.empty()) return false;
    DateTime day;
    if (!DateTimeUtils::TryParseExactShortDateFormat(seen, day)) {
        // An unreadable date is replaced by today's, so this call says not seen and later ones
        // that day say seen.
        SetSeenPopupToday();
        return false;
    }
    return seen == DateTimeUtils::ToShortDateStringExact(DateTime::Now());
}

void HappinessManager::SetSeenPopupToday() {
    Store().SetString(KEY_NOTI_DATE, DateTimeUtils::ToShortDateStringExact(DateTime::Now()));
}

// Stores the end instant rather than the seconds left, so time also passes while the game is
// closed: 300 seconds set at 10:00:00 ends at 10:05:00. There is one slot, and a second start
// overwrites the first.
void HappinessManager::SetTaskTimer(int taskId, int seconds) {
    Store().SetString(KEY_TASK_TIMER, DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(seconds)));
    Store().SetInt(KEY_TASK_TIMER_ID, taskId);
}

std::string HappinessManager::GetTaskTimerString() {
    return Store().GetString(KEY_TASK_TIMER);
}

int HappinessManager::GetTaskTimerRemaining() {
    return SecondsUntil(GetTaskTimerString());
}

int HappinessManager::GetCurrentTaskTimer(int& task_id) {
    // The id is filled in even when no countdown is stored, so check the returned seconds before
    // relying on it.
    task_id = Store().GetInt(KEY_TASK_TIMER_ID);
    return GetTaskTimerRemaining();
}

void HappinessManager::SetTimerReset2() {
    // Two days after midnight today, less one second: set at any hour on the 10th, this is the
    // 11th at 23:59:59.
    const DateTime endOfTomorrow = DateTime::Today().AddDays(2).AddSeconds(-1);
    Store().SetString(KEY_TIME_RESET2, DateTimeUtils::ToStringFormatExact(endOfTomorrow));
}

void HappinessManager::ResetTimerReset2() {
    Log::Error("ResetTimerReset2");
    Store().SetString(KEY_TIME_RESET2, "");
}

int HappinessManager::GetTimeReset2Remaining() {
    return SecondsUntil(Store().GetString(KEY_TIME_RESET2));
}

bool HappinessManager::HasRewardNotClaimedYet(int& task_id) {
    const int remaining = GetCurrentTaskTimer(task_id);
    // The text must be present because a missing countdown also counts as 0 or less. The last test
    // drops the reward once the reset instant has passed or been erased.
    return remaining <= 0 && !IsTaskClaimed(task_id) && !GetTaskTimerString().empty() && GetTimeReset2Remaining() >= 0;
}

void HappinessManager::SetTimeClaimStreak() {
    Store().SetString(KeyTimeClaimStreak, DateTimeUtils::ToStringFormatExact(DateTime::Now()));
}

bool HappinessManager::CheckResetTimeClaimStreak() {
    const std::string claimed = Store().GetString(KeyTimeClaimStreak);
    if (claimed.empty()) return false;
    DateTime at;
    DateTimeUtils::TryParseExactFormat(claimed, at);
    // Counts elapsed time, not calendar days: a claim on the 10th at 20:00 turns true on the 12th
    // at 20:00.
    return (DateTime::Now() - at).TotalDays() >= 2;
}

const GameRewardItem* HappinessManager::GetCurrentTaskTimerForNotification() {
    int taskId = 0;
    if (!Instance()->HasRewardNotClaimedYet(taskId)) return nullptr;
    const HappinessData* task = Instance()->GetHappinessData(taskId);
    if (!task || task->rewards.config.empty()) return nullptr;
    return &task->rewards.config.front();
}
