#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/object.h"

namespace engine {

// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase();
    EventBase(const EventBase& other);
    EventBase& operator=(const EventBase& other);
    ~EventBase();

    void RemoveAll(const Object* owner);
    void Clear();
    bool Empty() const;

protected:
    // Tells functions apart: the bytes of a function pointer, a member pointer or a closure's address.
    struct FunctionId {
        template <class Pointer>
        explicit FunctionId(Pointer pointer) {
            static_assert(sizeof pointer <= sizeof words);
            __builtin_memcpy(words, &pointer, sizeof pointer);
        }
        bool operator==(const FunctionId&) const = default;
        std::uintptr_t words[2] = {};
    };

    void AddListener(const Object* owner, FunctionId id, const detail::ClosureHandle& closure);
    void RemoveListener(const Object* owner, FunctionId id);
    void CallListeners(void (*call)(detail::Closure& listener, void* context), void* context) const;

private:
    struct Listener;
    std::vector<Listener> listeners_;
};

// Listeners run in the order added, duplicates included, over a snapshot taken when the event is raised. A listener
// with an owner ends with it, so its lambda may capture `this` as it is. An exception is logged and the rest still run.
template <class... Args>
class Event : public EventBase {
public:
    void Add(const Object* owner, const Callback<Args...>& listener) {
        AddListener(owner, FunctionId(listener.Handle().Get()), listener.Handle());
    }
    template <class Owner, class Class, class Result, class... Params>
    void Add(Owner* owner, Result (Class::*method)(Params...)) {
        const Callback<Args...> listener = [owner, method](Args... args) { (owner->*method)(args...); };
        AddListener(owner, FunctionId(method), listener.Handle());
    }

    // Without an owner a listener stays until it is removed.
    void Add(const Callback<Args...>& listener) { Add(nullptr, listener); }
    template <class... Params>
    void Add(void (*function)(Params...)) {
        AddListener(nullptr, FunctionId(function), Callback<Args...>(function).Handle());
    }

    // Each takes out the last listener that matches.
    template <class Class, class Result, class... Params>
    void Remove(const Object* owner, Result (Class::*method)(Params...)) {
        RemoveListener(owner, FunctionId(method));
    }
    void Remove(const Object* owner, const Callback<Args...>& listener) {
        RemoveListener(owner, FunctionId(listener.Handle().Get()));
    }
    void Remove(const Callback<Args...>& listener) { Remove(nullptr, listener); }
    template <class... Params>
    void Remove(void (*function)(Params...)) {
        RemoveListener(nullptr, FunctionId(function));
    }

    void Raise(Args... args) const {
        auto call = [&](detail::Closure& listener) { static_cast<detail::Callable<Args...>&>(listener).Call(args...); };
        CallListeners([](detail::Closure& listener, void* with) { (*static_cast<decltype(call)*>(with))(listener); },
                      &call);
    }
};

}  // namespace engine
