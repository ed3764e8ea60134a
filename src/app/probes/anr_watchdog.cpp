/*
 * Times the gap between probes with a stopwatch and queues a log for each gap that reaches the
 * threshold. Update probes and then reports at most one log per frame, so a backlog drains oldest
 * first.
 */
#include "app/probes/anr_watchdog.h"

#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/logger.h"

COMPONENT_FIELDS(ANRWatchdog, threshold, runOnEditor);

void ANRWatchdog::Start() {
    globalWatch = {};
    isFirstFrame = true;
}

void ANRWatchdog::Update() {
    if (runOnEditor) Probe();
    ReportOne();
}

void ANRWatchdog::Probe() {
    // The first probe has no earlier one to measure from.
    if (std::exchange(isFirstFrame, false)) {
        globalWatch.SetRunning(true);
        return;
    }
    globalWatch.SetRunning(false);
    const auto elapsed = static_cast<int64_t>(std::llround(globalWatch.Seconds() * 1000));
    // A threshold of 8 becomes 8000 ms: a gap of 7999 passes, 8000 is logged.
    if (static_cast<int64_t>(threshold * 1000) <= elapsed) {
        const std::lock_guard lock(logsLock);
        logs.push_back({.ElapsedTime = elapsed});
    }
    globalWatch.Reset();
    globalWatch.SetRunning(true);
}

std::optional<std::string> ANRWatchdog::ReportOne() {
    ANRLog oldest;
    {
        // The lock covers only the queue, so a probing thread never waits for the logging below.
        const std::lock_guard lock(logsLock);
        if (logs.empty()) return std::nullopt;
        oldest = logs.front();
        logs.pop_front();
    }
    std::string line = Format("ANRWatchdog: ANR detected! Elapsed time: {}ms", oldest.ElapsedTime);
    Logger::Instance()->Error("ANRWatchdog", line + " trace: " + oldest.StrackTrace);
    DeveloperSeam::ReportMeasure(line);
    return line;
}

int ANRWatchdog::PendingCount() const {
    const std::lock_guard lock(logsLock);
    return static_cast<int>(logs.size());
}
