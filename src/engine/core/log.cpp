/*
 * Prints lines to stderr when their level is high enough, and hands them to the listeners of one
 * event whatever the level. Both steps happen in Emit under one lock, so lines from different
 * threads take turns.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/fresh_start.h"
#include "engine/core/log_events.h"

namespace engine::Log {
namespace {

LogLevel printLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Uncaught:
            return "uncaught: ";
    }
    return "";
}

void Emit(LogLevel level, const char* prefix, std::string_view message) {
    // Recursive because a listener may log on the same thread while the lock is held, which would
    // deadlock a plain mutex.
    static std::recursive_mutex mutex;
    static bool raising = false;
    const std::lock_guard lock(mutex);
    if (level >= printLevel) std::fputs(Format("{}{}\n", prefix, message).c_str(), stderr);
    // A listener that logs, or throws, must not call itself for ever.
    if (raising) return;
    raising = true;
    Logged().Raise(level, message);
    raising = false;
}

}  // namespace

Event<LogLevel, std::string_view>& Logged() {
    // Never freed, so that lines written while statics are being destroyed still find it.
    static auto& logged = *new Event<LogLevel, std::string_view>;
    static const FreshStart::Keep atLaunch{logged};
    return logged;
}

void SetPrintLevel(LogLevel level) {
    printLevel = level;
}

void Write(LogLevel level, std::string_view message) {
    Emit(level, Prefix(level), message);
}

void Trace(std::string_view message) {
    Emit(LogLevel::Error, "trace: ", message);
}

void Uncaught(std::string_view boundary) {
    try {
        // Rethrows the exception in hand to learn its type; with none in hand this ends the
        // program.
        throw;
    } catch (const std::exception& exception) {
        Write(LogLevel::Uncaught, Format("{}: {}", boundary, exception.what()));
    } catch (...) {
        Write(LogLevel::Uncaught, Format("{}: an unknown exception", boundary));
    }
}

}  // namespace engine::Log
