#pragma once

#include <memory>
#include <utility>

#include "engine/core/fresh_start.h"

namespace platform {

// The base of each outside service's interface. `Analytics::Get()` is the desktop form, made on first use, unless a
// test or another platform has put its own in place with `Analytics::Replace<Mine>()`.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Get() {
        if (!Slot()) Slot() = Interface::MakeDesktop();
        return *Slot();
    }

    template <class Form, class... Args>
    static Form& Replace(Args&&... args) {
        Slot() = std::make_unique<Form>(std::forward<Args>(args)...);
        return static_cast<Form&>(*Slot());
    }

    // Drops the current form, as the end of the program would.
    static void Reset() { Slot().reset(); }

private:
    static std::unique_ptr<Interface>& Slot() {
        static std::unique_ptr<Interface> slot;
        // A fresh start drops a test's fake and whatever the desktop form had learnt.
        static const engine::FreshStart::Hook drop([] { Slot().reset(); });
        return slot;
    }
};

}  // namespace platform
