#pragma once

#include <string_view>

namespace devserver {

/// The simulated players and teams that a fresh server starts with, as JSON; `--world FILE` gives another of the same
/// shape (see docs/server.md).
extern const std::string_view kBuiltInWorld;

}  // namespace devserver
