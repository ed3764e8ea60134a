#pragma once

#include "engine/engine.h"

namespace NotificationCenterEvent {

constexpr std::string_view TEAM_DATA_LOAD = "TEAM_DATA_LOAD";
constexpr std::string_view MEMBER_DATA_LOAD = "MEMBER_DATA_LOAD";
constexpr std::string_view ADS_LOAD = "ADS_LOAD";
constexpr std::string_view UPDATE_RED_DOT_SOCIAL_FRIEND = "UPDATE_RED_DOT_SOCIAL_FRIEND";

}  // namespace NotificationCenterEvent

// A bus of notifications named by strings, for names that are only known at run time. An observer has one handler
// for each name, and is no longer called once it is destroyed, so the handler may capture `this` as it is.
class NotificationCenter {
public:
    using Args = std::vector<Json>;
    using NotificationHandler0 = Action;
    using NotificatonHandlerN = Callback<Args&>;

    static NotificationCenter* DefaultCenter();

    // An observer that already has a handler for the name keeps the first.
    void AddObserver(Ref<Object> observer, std::string_view name, NotificationHandler0 handler);
    void AddObserver(Ref<Object> observer, std::string_view name, NotificatonHandlerN handler);
    void RemoveObserver(Ref<Object> observer, std::string_view name);

    // An observer removed during a post is skipped, and one added during it waits for the next.
    void PostNotification(std::string_view name, Args args = {});

private:
    struct Entry {
        Ref<Object> observer;
        NotificatonHandlerN handler;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::map<std::string, Entries, std::less<>> notifications_;
};
