#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Fills "{}" or "{0}" placeholders. The pattern is checked at run time, which keeps callers quick to compile.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

// What the engine and the game throw.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Uncaught is an exception that reached a hook, routine, tween or listener boundary.
enum class LogLevel { Info, Warning, Error, Uncaught };

namespace Log {

void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
// A note that belongs in the error log although nothing went wrong: listeners get it as an error, and it prints as
// "trace: ", so that a reader of the output does not take it for a fault.
void Trace(std::string_view message);

// Reports the exception being handled as uncaught. Call it from a catch block.
void Uncaught(std::string_view boundary);

// Lines below this level are not printed; `Logged()` in log_events.h still sees them.
void SetPrintLevel(LogLevel level);

}  // namespace Log

// Runs `work`, logging an exception that leaves it so that the frame goes on.
template <class Work>
void Guarded(std::string_view boundary, Work&& work) {
    try {
        work();
    } catch (...) {
        Log::Uncaught(boundary);
    }
}

}  // namespace engine
