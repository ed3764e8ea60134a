/*
 * Keeps the list of scheduled notifications in memory and mirrors it to a JSON file, so it
 * survives a restart. The constructor loads the list, and each change writes it out whole. Nothing
 * here displays a notification when its time comes.
 */
#include "engine/core/json.h"
#include "engine/io/files.h"
#include "platform/local_notifications.h"

namespace platform {
namespace {

using namespace engine;

// Lets a notification be read from and written to JSON.
struct StoredNotification : LocalNotification {
    FIELDS(id, channel, title, text, smallIcon, largeIcon, fireTime, intentData);
};

class DesktopLocalNotifications final : public LocalNotifications {
public:
    DesktopLocalNotifications() {
        try {
            // A missing file leaves the list empty without a warning.
            if (const std::optional<std::string> text = Files::TryRead(path_)) FromJson(Json::Parse(*text), scheduled_);
        } catch (const std::exception& error) {
            Log::Warning(Format("Ignoring {}: {}", path_, error.what()));
            // Reading may fail after some entries were filled in, so the partial list is dropped.
            scheduled_.clear();
        }
    }

    // Channels are a setting of the phone's notification drawer, which a desktop lacks.
    void RegisterChannel(const NotificationChannel&) override {}

    int Schedule(LocalNotification notification) override {
        // The caller's id is overwritten. Ids grow along the list, so the last is the highest:
        // after 1, 2 and 3 comes 4, and after CancelAll numbering starts again at 1.
        notification.id = scheduled_.empty() ? 1 : scheduled_.back().id + 1;
        scheduled_.push_back({notification});
        Save();
        return notification.id;
    }

    void CancelAll() override {
        // An already empty list causes no write.
        if (!std::exchange(scheduled_, {}).empty()) Save();
    }

    std::vector<LocalNotification> Scheduled() const override { return {scheduled_.begin(), scheduled_.end()}; }

private:
    void Save() const {
        try {
            Files::Write(path_, ToJson(scheduled_).Write(true));
        } catch (const IoError& error) {
            // A failed write is only logged; the list in memory stays as changed.
            Log::Warning(error.what());
        }
    }

    std::string path_ = Files::DataPath("notifications.json");
    std::vector<StoredNotification> scheduled_;
};

}  // namespace

std::unique_ptr<LocalNotifications> LocalNotifications::MakeDesktop() {
    return std::make_unique<DesktopLocalNotifications>();
}

}  // namespace platform
