#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace platform {

// An account of a simulated sign-in. Its id follows from its name, so the same name is the same account everywhere.
struct SimulatedAccount {
    std::string name;
    std::string id;
    std::string token;

    static SimulatedAccount Named(std::string_view provider, std::string_view name);
    // Gives no account when the player cancels or leaves the name blank.
    static void Ask(std::string_view provider, engine::Callback<const std::optional<SimulatedAccount>&> done);
};

}  // namespace platform
