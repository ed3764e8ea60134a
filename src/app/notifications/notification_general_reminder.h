#pragma once

#include "engine/engine.h"
#include "ui/notifications/local_notification_enum.h"

// Plans one reminder a day for ten days, never the same kind two days running. The choices are kept in the save, so the
// rotation goes on across runs.
class NotificationGeneralReminder {
public:
    struct Candidate {
        LocalNotificationEnum kind;
        DateTime time;
    };

    static constexpr std::array typesPNGeneral = {
        LocalNotificationEnum::Daily_Bonus, LocalNotificationEnum::Daily_Happiness, LocalNotificationEnum::Daily_Quest,
        LocalNotificationEnum::Heart_Infinite, LocalNotificationEnum::Join_Team_Daily};

    static void Push();
    static void Push(const Candidate& candidate);
    // The list must not be empty.
    static Candidate GetNextTypeOfPNGeneral(const std::vector<Candidate>& candidates, LocalNotificationEnum previous);

    // Each gives DateTime::MinValue() for a day without that reminder.
    static DateTime GetNextNotificationTime_DailyDuties(int dayIndexFromNow);
    static DateTime GetNextNotificationTime_HeartInfinite(int dayIndexFromNow);
    static DateTime GetNextNotificationTime_DailyBonus(int dayIndexFromNow);
    static DateTime GetNextNotificationTime_Happiness(int dayIndexFromNow);
    static DateTime GetNextNotificationTime_JoinTeam(int dayIndexFromNow);
};
