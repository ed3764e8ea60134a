#include "foundation/utilities/console.h"

#include "engine/core/process.h"

namespace Vostrel::Utilities {
namespace {

double Megabytes(std::int64_t bytes) {
    return std::nearbyint(static_cast<float>(bytes) / 1'048'576 * 10.0) / 10;
}

}  // namespace

std::string JoinLogItems(LogItems items, std::string_view separator) {
    std::vector<std::string_view> texts;
    for (const LogItem& item : items) texts.push_back(item.text);
    return Strings::Join(texts, separator);
}

void LogColored(std::string_view color, LogItems items) {
    engine::Log::Info(Format("<color={}>{}</color>", color, JoinLogItems(items, " | ")));
}

void WarningDone(std::string_view title) {
    LogGreen(Format("<b>Done {0}!</b>", title));
}

std::string BreakStackTrace(int start, int count) {
    const std::vector<std::string> frames = Process::CallStack();
    if (frames.empty()) return "null stack trace";
    // The first two frames are only the asking.
    const int first = std::max(start, 2);
    std::string summary;
    for (int i = first; i < Count(frames) && (count < 1 || i - first < count); ++i) {
        std::vector<std::string> names = Strings::Split(frames[i], "::");
        if (names.size() == 3) names.erase(names.begin());
        summary += Strings::Join(names, ".") + ", ";
    }
    return summary;
}

double TotalReservedMemory() {
    return Megabytes(Process::ReservedMemory());
}

double TotalAllocatedMemory() {
    return Megabytes(Process::AllocatedMemory());
}

}  // namespace Vostrel::Utilities
