#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/notifications/local_notification_enum.h"

// The one road to the device's reminders, and the report of the tap on one that opened the game.
class DeviceNotification {
public:
    static constexpr const char* NOTIFICATION_ENUM_KEY = "noti_enum";

    // A reminder that would come in the quiet hours is dropped. Without a title it bears the game's name.
    static void SendNotification(double seconds, std::string_view content, std::string_view title,
                                 LocalNotificationEnum kind);
    static bool DoNotDisturbTime(DateTime time);
    static void RegisterNotificationChannel();
    static void CancelAll();

    // Empty unless a tap on a reminder opened the game.
    static std::string GetLastIntentData();
    static LocalNotificationEnum GetLastLocalNotificationEnum();
    // Nothing when the data names no kind. Throws JsonError for malformed data.
    static std::optional<LocalNotificationEnum> ReadKind(std::string_view intentData);
    static void TrackLastLocalNotificationClick();
    static void TrackNotificationClicked(NotificationType type, LocalNotificationEnum kind,
                                         std::string_view notificationID);

    static inline bool registerNotificationChannel = false;
    static inline LocalNotificationEnum lastLocalNotificationEnum = LocalNotificationEnum::UnKnown;
    static inline const engine::FreshStart::Keep atLaunch{registerNotificationChannel, lastLocalNotificationEnum};
};
