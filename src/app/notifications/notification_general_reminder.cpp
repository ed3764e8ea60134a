/*
 * Chooses a reminder for each planned day and hands it to the device with a delay counted from
 * now. For each day the table of kinds is asked for times, the kinds that have one become
 * candidates, and the rotation picks the one that comes after the previous day's kind. Each choice
 * is saved under its calendar date before the next day is handled, because that day reads it back.
 * The days must therefore be planned in ascending order.
 */
#include "app/notifications/notification_general_reminder.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_manager.h"
#include "events/happiness/happiness_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "server/login/data_login_utils.h"
#include "social/teams/social_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/notifications/device_notification.h"

namespace {

using enum LocalNotificationEnum;
using Reminder = NotificationGeneralReminder;

constexpr int kDaysPlanned = 10;
constexpr int kAfternoonHour = 17;
constexpr int kEveningHour = 20;
// Marks a day on which a kind has no reminder; CandidatesFor drops such kinds.
constexpr DateTime kNoTime = DateTime::MinValue();

// Ties a kind to the function that gives its time, for a day counted from today as 0, and to its
// text. A kind needs a row here to become a candidate, and Push throws for one without a row.
struct ReminderKind {
    LocalNotificationEnum kind;
    DateTime (*timeOnDay)(int);
    // The term of the text is this one followed by "_content".
    const char* titleTerm;
};

// In the order of preference for a day that follows one without a reminder.
constexpr ReminderKind kKinds[] = {
    {Daily_Quest, Reminder::GetNextNotificationTime_DailyDuties, "Notification/daily_duties"},
    {Heart_Infinite, Reminder::GetNextNotificationTime_HeartInfinite, "Notification/heart_infinite_daily"},
    {Daily_Bonus, Reminder::GetNextNotificationTime_DailyBonus, "Notification/daily_bonus"},
    {Daily_Happiness, Reminder::GetNextNotificationTime_Happiness, "Notification/happiness_notification_text"},
    {Join_Team_Daily, Reminder::GetNextNotificationTime_JoinTeam, "Notification/join_team_daily"},
};

// Only today can be too late. For hour 17, a call at 16:59 still gives today at 17:00, while one
// at 17:00 gives kNoTime.
DateTime UnlessPast(int day, int hour) {
    if (day == 0 && DateTime::Now().Hour() >= hour) return kNoTime;
    return DateTime::Today().AddDays(day).AddHours(hour);
}

// Keyed by date and not by offset, so a choice saved for tomorrow is found as today's when the
// game runs the next day.
std::string DayKey(DateTime day) {
    return "day_" + day.ToShortDateString();
}

// Keeps the order of kKinds, which makes the first candidate the preferred one when the rotation
// has no starting point.
std::vector<Reminder::Candidate> CandidatesFor(int day) {
    std::vector<Reminder::Candidate> candidates;
    for (const ReminderKind& reminder : kKinds) {
        const DateTime time = reminder.timeOnDay(day);
        if (time != kNoTime) candidates.push_back({reminder.kind, time});
    }
    return candidates;
}

}  // namespace

void NotificationGeneralReminder::Push() {
    DataManagerBase& record = *DataManager::GetDataModel().pnGeneral;
    for (int day = 0; day < kDaysPlanned; ++day) {
        const std::vector<Candidate> candidates = CandidatesFor(day);
        // A day without candidates keeps whatever an earlier run saved for it, so the next day
        // still follows a reminder planned before.
        if (candidates.empty()) continue;
        const auto previous = static_cast<LocalNotificationEnum>(
            record.GetInt(DayKey(DateTime::Today().AddDays(day - 1)), static_cast<int>(UnKnown)));
        const Candidate chosen = GetNextTypeOfPNGeneral(candidates, previous);
        // The rotation gives back the previous kind only when no other is a candidate. That day
        // stays silent and is saved as UnKnown, which leaves the following day free. If yesterday
        // had Heart_Infinite and it is today's only candidate, today sends nothing and tomorrow
        // starts from its first candidate.
        const bool repeats = chosen.kind == previous;
        record.SetInt(DayKey(chosen.time), static_cast<int>(repeats ? UnKnown : chosen.kind));
        if (!repeats) Push(chosen);
    }
}

void NotificationGeneralReminder::Push(const Candidate& candidate) {
    const ReminderKind* reminder = std::ranges::find(kKinds, candidate.kind, &ReminderKind::kind);
    if (reminder == std::end(kKinds)) throw Error("error PushGeneral " + EnumName(candidate.kind));
    const std::string title = reminder->titleTerm;
    // The delay is positive as long as the time lies ahead, which UnlessPast sees to for the
    // candidates planned above.
    DeviceNotification::SendNotification(
        (candidate.time - DateTime::Now()).TotalSeconds(),
        I18nExtension::GetTextI18n(title + "_content",
                                   {{"PLAYER_NAME", DataLoginUtils::SyncFullNameWithDefaultName()}}),
        I18nExtension::GetTextI18n(title), candidate.kind);
}

NotificationGeneralReminder::Candidate NotificationGeneralReminder::GetNextTypeOfPNGeneral(
    const std::vector<Candidate>& candidates, LocalNotificationEnum previous) {
    // A previous kind outside the rotation, such as UnKnown, gives a negative position, which
    // skips the loop and takes the first candidate.
    const int position = IndexOf(typesPNGeneral, previous);
    // Tries the other kinds in a circle and stops short of the previous one. After Heart_Infinite
    // at index 3 come index 4, then (3 + 2) % 5 = 0, then 1 and 2.
    for (int step = 1; position >= 0 && step < Count(typesPNGeneral); ++step) {
        const LocalNotificationEnum kind = typesPNGeneral[(position + step) % Count(typesPNGeneral)];
        if (const Candidate* next = FindIf(candidates, [&](const Candidate& each) { return each.kind == kind; }))
            return *next;
    }
    return candidates.front();
}

DateTime NotificationGeneralReminder::GetNextNotificationTime_DailyDuties(int dayIndexFromNow) {
    // Playing a level today makes only today's reminder needless; later days are planned as if
    // nothing will be played.
    if (dayIndexFromNow == 0 && LoadRestaurantManager::IsLoadedAnyLevelToday()) return kNoTime;
    return UnlessPast(dayIndexFromNow, kEveningHour);
}

DateTime NotificationGeneralReminder::GetNextNotificationTime_HeartInfinite(int dayIndexFromNow) {
    return UnlessPast(dayIndexFromNow, kAfternoonHour);
}

DateTime NotificationGeneralReminder::GetNextNotificationTime_DailyBonus(int dayIndexFromNow) {
    auto& gate = GameConfigManager::Instance()->tableGlobal->dailyBonusNotificationCfg;
    // The gate is a reference into the shared config, so the default put in here stays there for
    // later readers.
    if (!gate) gate = TableGlobal().dailyBonusNotificationCfg;
    // Today is never offered. Later days need at least NumLevel levels in the restaurant that the
    // gate names.
    if (dayIndexFromNow == 0 || DataManager::GetRestaurantLevels(gate->RestID) < gate->NumLevel) return kNoTime;
    return UnlessPast(dayIndexFromNow, kEveningHour);
}

DateTime NotificationGeneralReminder::GetNextNotificationTime_Happiness(int dayIndexFromNow) {
    // Whether tasks are available is known only for today, so later days are planned without
    // asking.
    if (dayIndexFromNow == 0 && !HappinessManager::Instance()->HasAvailableTasks()) return kNoTime;
    return UnlessPast(dayIndexFromNow, kEveningHour);
}

DateTime NotificationGeneralReminder::GetNextNotificationTime_JoinTeam(int dayIndexFromNow) {
    // The team is asked about only once the social feature is unlocked. Joining one rules the
    // reminder out for every day planned, not just today.
    if (!SocialManager::IsUnlockSocial() || SocialManager::Instance()->IsJoinTeam()) return kNoTime;
    return UnlessPast(dayIndexFromNow, kEveningHour);
}
