/*
 * Starts the push service and carries its events into the game. DoInit does its work on the first
 * call only. From then on a tap hands the push's extra data to OneSignalCustomAction and is
 * tracked, while a subscription change stores the new token and id and then updates the player's
 * info on the server.
 */
#include "ui/notifications/one_signal_controller.h"

#include "engine/io/settings.h"
#include "foundation/routines/main_thread_invoke.h"
#include "platform/push.h"
#include "server/login/api_server_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/notifications/device_notification.h"
#include "ui/notifications/one_signal_custom_action.h"

namespace {

void Note(std::string_view text) {
    Log::Trace(Format("[OneSignalController] {}", text));
}

// Null stands for missing and for malformed data alike. OnNotificationClicked ignores null, so
// such a push asks for nothing but is still tracked.
Json AdditionalDataOf(const platform::PushMessage& push) {
    if (push.additionalData.empty()) return nullptr;
    try {
        return Json::Parse(push.additionalData);
    } catch (const JsonError& error) {
        Note(error.what());
        return nullptr;
    }
}

void OnTapped(const platform::PushMessage& push) {
    OneSignalCustomAction::OnNotificationClicked(AdditionalDataOf(push));
    DeviceNotification::TrackNotificationClicked(NotificationType::Remote, LocalNotificationEnum::OneSignal, push.id);
}

void StoreSubscription() {
    Prefs::SetString("onesignal_token", platform::Push::Get().Token());
    Prefs::SetString("onesignal_user_id", platform::Push::Get().SubscriptionId());
    APIServerManager::SendAPIUpdatePlayerInfo();
}

}  // namespace

COMPONENT_FIELDS(OneSignalController);

void OneSignalController::DoInit() {
    if (std::exchange(doInit, true)) return;
    Note("DoInit");
    platform::Push& push = platform::Push::Get();
    push.Initialize(Settings::Get(ONE_SIGNAL_APP_ID));
    push.onTapped.Add(this, &OnTapped);
    // Queued for the main thread, so that the stored preferences and the request are not touched
    // from whichever thread raises the event.
    push.onSubscriptionChanged.Add(this, [] { MainThreadInvoke::Enqueue(StoreSubscription); });
    Note(push.SubscriptionId());
}

void OneSignalController::SendTag(std::string_view tag, std::string_view value) {
    platform::Push::Get().SetTag(tag, value);
}

void OneSignalController::SetLastLevelPlayed(int restId, int tier, int level) {
    SendTag("LAST_LEVEL_PLAYED", GameAnalyticManager::GetLevelFormat(restId, tier, level));
}
