/*
 * Keeps listeners in the order added and calls them through a plain function and a context
 * pointer, so nothing here depends on the event's arguments. An entry does not keep its owner
 * alive: once the owner is gone the entry is no longer called, and the next add sweeps it out.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

struct EventBase::Listener {
    // An owner that is gone and one never given both read as null; `owned` tells them apart.
    bool HasEnded() const { return owned && !owner; }

    Ref<const Object> owner;
    bool owned;
    FunctionId id;
    detail::ClosureHandle closure;
};

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) = default;
EventBase& EventBase::operator=(const EventBase&) = default;
EventBase::~EventBase() = default;

void EventBase::AddListener(const Object* owner, FunctionId id, const detail::ClosureHandle& closure) {
    std::erase_if(listeners_, [](const Listener& listener) { return listener.HasEnded(); });
    if (closure.Get()) listeners_.push_back({owner, owner != nullptr, id, closure});
}

void EventBase::RemoveListener(const Object* owner, FunctionId id) {
    const auto last = std::find_if(listeners_.rbegin(), listeners_.rend(), [&](const Listener& listener) {
        return !listener.HasEnded() && listener.owner == owner && listener.id == id;
    });
    // A reverse iterator's base lies one past its element, so stepping on first gives the element
    // itself.
    if (last != listeners_.rend()) listeners_.erase(std::next(last).base());
}

void EventBase::RemoveAll(const Object* owner) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::Clear() {
    // A closure may hold the last reference to whatever owns this event.
    const std::vector<Listener> dropped = std::exchange(listeners_, {});
}

bool EventBase::Empty() const {
    return std::all_of(listeners_.begin(), listeners_.end(), [](const Listener& each) { return each.HasEnded(); });
}

void EventBase::CallListeners(void (*call)(detail::Closure&, void*), void* context) const {
    // A listener may add or remove others while this runs; one removed meanwhile is still called.
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) {
        if (listener.HasEnded()) continue;
        // Holds the owner until the call returns, even if the listener drops the last other
        // reference.
        const Shared<const Object> keep = listener.owner.Get();
        Guarded("listener", [&] { call(*listener.closure.Get(), context); });
    }
}

}  // namespace engine
