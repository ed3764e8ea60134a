#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"

namespace engine::Log {

// Raised for every line, on the thread that wrote it.
Event<LogLevel, std::string_view>& Logged();

}  // namespace engine::Log
