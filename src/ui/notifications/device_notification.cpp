/*
 * Schedules local reminders and reports a tap on one to analytics. A reminder carries its kind as
 * a small JSON text, which comes back with the tap; ReadKind turns it into the kind again, and
 * GetLastLocalNotificationEnum remembers that for TrackLastLocalNotificationClick. The lookup
 * therefore has to run before the tracking, which on a fresh launch would otherwise find UnKnown
 * and send nothing.
 */
#include "ui/notifications/device_notification.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "platform/device.h"
#include "platform/local_notifications.h"
#include "ui/analytics/game_analytic_manager.h"

namespace {

constexpr const char* kChannel = "channel1";
constexpr int kQuietFromHour = 22;
constexpr int kQuietUntilHour = 7;

// Only an explicit 0 switches reminders off; while the configuration is not there yet, they are
// sent.
bool IsSwitchedOff() {
    const auto config = GameConfigManager::Instance();
    return config && config->tableGlobal && config->tableGlobal->enable_local_notification == 0;
}

}  // namespace

void DeviceNotification::SendNotification(double seconds, std::string_view content, std::string_view title,
                                          LocalNotificationEnum kind) {
    // The quiet hours are judged by when the reminder would appear, not by when it is requested.
    // One requested at 20:00 for 10800 seconds later would come at 23:00, and is dropped.
    const DateTime fireTime = DateTime::Now().AddSeconds(seconds);
    if (IsSwitchedOff() || DoNotDisturbTime(fireTime)) return;

    // The channel has to exist before the reminder is due, since newer Android versions show
    // nothing on an unknown one.
    RegisterNotificationChannel();
    platform::LocalNotifications::Get().Schedule({
        .channel = kChannel,
        .title = title.empty() ? platform::Device::Get().Info().productName : std::string(title),
        .text = std::string(content),
        .smallIcon = "icon_0",
        .largeIcon = "icon_1",
        .fireTime = fireTime,
        .intentData = Json{{NOTIFICATION_ENUM_KEY, static_cast<int>(kind)}}.Write(),
    });
}

bool DeviceNotification::DoNotDisturbTime(DateTime time) {
    // The range wraps past midnight, hence the "or": 22:00 and 06:59 are quiet, 21:59 and 07:00
    // are not.
    return time.Hour() >= kQuietFromHour || time.Hour() < kQuietUntilHour;
}

void DeviceNotification::RegisterNotificationChannel() {
    // The exchange sets the flag and returns its old value, so later calls stop here.
    if (std::exchange(registerNotificationChannel, true)) return;
    platform::LocalNotifications::Get().RegisterChannel({kChannel, kChannel, "Generic notifications"});
}

void DeviceNotification::CancelAll() {
    platform::LocalNotifications::Get().CancelAll();
}

std::string DeviceNotification::GetLastIntentData() {
    const auto& tapped = platform::LocalNotifications::Get().LastTapped();
    return tapped ? tapped->intentData : "";
}

LocalNotificationEnum DeviceNotification::GetLastLocalNotificationEnum() {
    const std::string intentData = GetLastIntentData();
    Log::Trace("[DeviceNotification] GetLastLocalNotificationEnum intentData " + intentData);
    try {
        // Only a kind that was read is remembered. Missing or malformed data returns UnKnown and
        // leaves the earlier one in place.
        if (const auto kind = ReadKind(intentData)) return lastLocalNotificationEnum = *kind;
    } catch (const JsonError& error) {
        Log::Error(Format("[DeviceNotification] GetLastLocalNotificationEnum {0}", error.what()));
    }
    return LocalNotificationEnum::UnKnown;
}

std::optional<LocalNotificationEnum> DeviceNotification::ReadKind(std::string_view intentData) {
    if (intentData.empty()) return std::nullopt;
    const Json data = Json::Parse(intentData);
    if (!data.Has(NOTIFICATION_ENUM_KEY)) return std::nullopt;
    return static_cast<LocalNotificationEnum>(data[NOTIFICATION_ENUM_KEY].AsInt());
}

void DeviceNotification::TrackLastLocalNotificationClick() {
    Log::Trace(Format("[DeviceNotification] TrackLastLocalNotificationClick {0}", EnumName(lastLocalNotificationEnum)));
    if (lastLocalNotificationEnum == LocalNotificationEnum::UnKnown) return;
    TrackNotificationClicked(NotificationType::Local, lastLocalNotificationEnum, "");
}

// Serves both sorts of tap: local reminders are reported with an empty id, pushes with their own.
void DeviceNotification::TrackNotificationClicked(NotificationType type, LocalNotificationEnum kind,
                                                  std::string_view notificationID) {
    GameAnalyticManager::TrackEvent("Notification_Clicked", {{"notification_type", EnumName(type)},
                                                             {"notification_enum", EnumName(kind)},
                                                             {"notification_id", notificationID}});
}
