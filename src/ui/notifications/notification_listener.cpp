/*
 * Hears of reminders received while the game runs and reports the tapped ones to analytics. The
 * listener subscribes in its constructor, so the one that the factory returns is already at work.
 * The callback is a free function, which lets UnSubscribe name the very one that Subscribe added.
 */
#include "ui/notifications/notification_listener.h"

#include "platform/local_notifications.h"
#include "ui/notifications/device_notification.h"

namespace {

// A reminder that merely came due is received too; only the one that was also tapped counts.
void ReportIfTapped(const platform::LocalNotification& received) {
    Log::Error("NotificationReceivedCallback");
    const auto& tapped = platform::LocalNotifications::Get().LastTapped();
    if (!tapped) return Log::Error("NotificationReceivedCallback clickedNotification NULL");
    Log::Error(Format("NotificationReceivedCallback callback id {0} clickedNotification {1}", received.id, tapped->id));
    // The last tap may belong to an earlier reminder: if 5 is received while 3 was the last one
    // tapped, nothing is reported.
    if (received.id != tapped->id) return;

    Log::Error("NotificationReceivedCallback intentData " + tapped->intentData);
    const auto kind = DeviceNotification::ReadKind(tapped->intentData);
    if (!kind) return;
    Log::Error(Format("NotificationReceivedCallback lastLocalNotificationEnum {0}", EnumName(*kind)));
    // Data can name a kind and still mean none, as -1 is UnKnown.
    if (*kind == LocalNotificationEnum::UnKnown) return;
    DeviceNotification::TrackNotificationClicked(NotificationType::Local, *kind, "");
}

void NotificationReceivedCallback(const platform::LocalNotification& received) {
    // A standard exception from the report is logged here and does not reach the platform code
    // that raised the event.
    try {
        ReportIfTapped(received);
    } catch (const std::exception& error) {
        Log::Error(Format("NotificationReceivedCallback {}", error.what()));
    }
}

}  // namespace

AndroidNotificationListener::AndroidNotificationListener() {
    Subscribe();
}

void AndroidNotificationListener::Subscribe() {
    platform::LocalNotifications::Get().onReceived.Add(NotificationReceivedCallback);
}

void AndroidNotificationListener::UnSubscribe() {
    platform::LocalNotifications::Get().onReceived.Remove(NotificationReceivedCallback);
}

Shared<INotificationListener> NotificationListenerFactory::CreateNotificationListener() {
    return Make<AndroidNotificationListener>();
}
