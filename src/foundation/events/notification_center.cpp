/*
 * Keeps a list of observers for each name and calls their handlers when that name is posted. The
 * entries are held by shared pointers, so a post can walk its own copy of the list while handlers
 * add or remove observers. An entry with an empty observer counts as removed.
 */
#include "foundation/events/notification_center.h"

NotificationCenter* NotificationCenter::DefaultCenter() {
    static NotificationCenter defaultCenter;
    return &defaultCenter;
}

void NotificationCenter::AddObserver(Ref<Object> observer, std::string_view name, NotificationHandler0 handler) {
    // Wraps the handler so that both kinds are stored alike; the posted arguments are dropped.
    AddObserver(observer, name, NotificatonHandlerN([handler](Args&) { handler(); }));
}

void NotificationCenter::AddObserver(Ref<Object> observer, std::string_view name, NotificatonHandlerN handler) {
    if (name.empty()) {
        Log::Info("Null notification specified for notification in AddObserver.");
        return;
    }
    if (!observer) {
        Log::Info("Null observer specified for notification in AddObserver.");
        return;
    }
    Entries& entries = notifications_[std::string(name)];
    // Entries of observers that are gone are swept out here, since nothing else clears them until
    // a removal under the same name.
    std::erase_if(entries, [](const auto& entry) { return !entry->observer; });
    if (AnyOf(entries, [&](const auto& entry) { return entry->observer == observer; })) return;
    entries.push_back(std::make_shared<Entry>(Entry{observer, handler}));
}

void NotificationCenter::RemoveObserver(Ref<Object> observer, std::string_view name) {
    const auto found = notifications_.find(name);
    if (found == notifications_.end()) {
        Log::Warning("No need to remove notification not exist");
        return;
    }
    Entries& entries = found->second;
    // Emptying the entry is what tells a running post to skip it.
    for (const auto& entry : entries) {
        if (entry->observer == observer) entry->observer = nullptr;
    }
    std::erase_if(entries, [](const auto& entry) { return !entry->observer; });
    if (entries.empty()) notifications_.erase(found);
}

void NotificationCenter::PostNotification(std::string_view name, Args args) {
    const auto found = notifications_.find(name);
    if (found == notifications_.end()) return;
    // Copies the pointers, not the entries: the list may change or vanish during the loop, yet an
    // observer emptied by RemoveObserver is still noticed below.
    const Entries snapshot = found->second;
    for (const auto& entry : snapshot) {
        // Handlers share one args by reference, so a later one sees an earlier one's changes.
        if (entry->observer) entry->handler(args);
    }
}
