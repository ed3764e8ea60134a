#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// A manager that is in no scene: made on first use, and there until the process starts afresh.
template <class T>
class SingletonTiny : public Object {
public:
    static T* Instance() {
        // Never deleted, so that nothing can find it gone while the program ends; a fresh start only ends its life,
        // which ends its subscriptions, and the next use makes another.
        static T* instance = nullptr;
        static const FreshStart::Hook forget([] {
            if (instance) std::exchange(instance, nullptr)->EndLife();
        });
        if (!instance) instance = new T();
        return instance;
    }
};
