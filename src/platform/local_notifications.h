#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "platform/service.h"

namespace platform {

// Every channel has high importance, a badge, lights and vibration, and shows on the lock screen.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    // Given by Schedule.
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // Local time.
    engine::DateTime fireTime;
    std::string intentData;
};

// Reminders for when the game is closed. The desktop form keeps them in notifications.json in the data folder and
// shows none.
class LocalNotifications : public Service<LocalNotifications> {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the notification's id.
    virtual int Schedule(LocalNotification notification) = 0;
    // Removes those that wait and those that are shown.
    virtual void CancelAll() = 0;
    virtual std::vector<LocalNotification> Scheduled() const = 0;

    // What the player's tap does. Called before the game starts, it is the tap that opened the game.
    void Tap(const LocalNotification& notification) {
        lastTapped_ = notification;
        onReceived.Raise(notification);
    }
    const std::optional<LocalNotification>& LastTapped() const { return lastTapped_; }

    engine::Event<const LocalNotification&> onReceived;

    static std::unique_ptr<LocalNotifications> MakeDesktop();

private:
    std::optional<LocalNotification> lastTapped_;
};

}  // namespace platform
