#include "developer/overlays/log_man.h"

#include "engine/core/log_events.h"
#include "foundation/routines/main_thread_invoke.h"
#include "kitchen/common/zanfor_utilities.h"

namespace Vostrel {
namespace {

// The kinds that are kept: "Error", "Assert" and "Exception". This log has no failed assertions of its own, so its
// kinds are the first and the last.
const char* KindName(LogLevel level) {
    return level == LogLevel::Uncaught ? "Exception" : "Error";
}

}  // namespace

COMPONENT_FIELDS(LogMan, excludeConditions, isActive);

void LogMan::SetIsActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    if (!active) {
        Log::Logged().RemoveAll(this);
        listening_ = false;
        return;
    }
    listening_ = true;
    // The log may be written on any thread; the text is kept on the main one.
    Log::Logged().Add(this, [](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error && level != LogLevel::Uncaught) return;
        MainThreadInvoke::Enqueue([level, text = std::string(message)] {
            if (const Ref<LogMan> collector = Instance(); collector && collector->isActive) {
                collector->Keep(level, text, "");
            }
        });
    });
}

void LogMan::Keep(LogLevel level, const std::string& text, const std::string& stackTrace) {
    if (level != LogLevel::Error && level != LogLevel::Uncaught) return;
    for (const std::string& condition : excludeConditions) {
        if (text.find(condition) != std::string::npos) return;
    }
    ++count;
    if (!builder) builder.emplace();
    builder->append(Format(FORMAT, text, stackTrace, KindName(level), StateContentCmd ? StateContentCmd() : "",
                           DateTime::Now().ToString(), count, ZanforUtilities::IsInGameplay() ? "(GP)" : "(Map)"));
}

void LogMan::OnDestroy() {
    SetIsActive(false);
    Base::OnDestroy();
}

}  // namespace Vostrel
