#pragma once

#include "foundation/diagnostics/log_item.h"

// Console lines of a message and any number of items, joined with " | ".
namespace Vostrel::Utilities {

std::string JoinLogItems(LogItems items, std::string_view separator);
void LogColored(std::string_view color, LogItems items);

template <class... Items>
std::string CreateLogContent(const Items&... items) {
    return JoinLogItems({LogItem(items)...}, " | ");
}

template <class... Items>
std::string CreateLogContent_Lines(const Items&... items) {
    return JoinLogItems({LogItem(items)...}, "\n");
}

template <class List>
std::string CreateLogContent_List(const List& list, bool isInline) {
    std::vector<std::string> texts;
    for (const auto& item : list) texts.push_back(LogItem(item).text);
    return Strings::Join(texts, isInline ? " | " : "\n");
}

template <class... Items>
void LogBlue(const Items&... items) {
    LogColored("blue", {LogItem(items)...});
}

template <class... Items>
void Log(const Items&... items) {
    LogBlue(items...);
}

template <class... Items>
void LogGreen(const Items&... items) {
    LogColored("green", {LogItem(items)...});
}

template <class... Items>
void LogOrange(const Items&... items) {
    LogColored("orange", {LogItem(items)...});
}

template <class... Items>
void LogPurple(const Items&... items) {
    LogColored("purple", {LogItem(items)...});
}

template <class... Items>
void LogPink(const Items&... items) {
    LogColored("FUCHSIA", {LogItem(items)...});
}

template <class... Items>
void LogWarning(const Items&... items) {
    engine::Log::Warning(CreateLogContent(items...));
}

template <class... Items>
void LogError(const Items&... items) {
    engine::Log::Error(CreateLogContent(items...));
}

template <class... Items>
void LogCondidion(const LogItem& message, bool condition, const Items&... items) {
    if (condition) LogBlue(message, CreateLogContent(items...));
}

template <class... Items>
void LogConditionPurple(const LogItem& message, bool condition, const Items&... items) {
    if (condition) LogPurple(message, CreateLogContent(items...));
}

template <class Map>
void LogDictionary(const Map& dictionary, std::string_view title = {}) {
    if (dictionary.empty()) return LogError("LogDictionary - Dictionary is null!");
    std::vector<std::string> entries;
    if (!title.empty()) entries.push_back(Format("{}\n", title));
    const auto text = [](const auto& item) {
        if constexpr (!std::is_arithmetic_v<std::decay_t<decltype(item)>> &&
                      std::is_constructible_v<bool, decltype(item)>) {
            if (!item) return std::string();
        }
        return LogItem(item).text;
    };
    // An absent key or value shows as nothing.
    for (const auto& [key, value] : dictionary) entries.push_back(Format("{} - {}\n", text(key), text(value)));
    engine::Log::Info(CreateLogContent_List(entries, false));
}

// The engine's console keeps every line it was given.
inline void ClearConsole() {}

// Confirms that a developer's action has finished.
void WarningDone(std::string_view title = {});
// The callers, innermost first, as "Type.Method, ". A count below 1 means all of them.
std::string BreakStackTrace(int start, int count);

// In megabytes, to one decimal.
double TotalReservedMemory();
double TotalAllocatedMemory();

}  // namespace Vostrel::Utilities
