#pragma once

#include <mutex>

#include "engine/engine.h"
#include "foundation/time/stopwatch.h"

// A freeze that the watchdog saw.
struct ANRLog {
    // The gap that was measured, in milliseconds.
    int64_t ElapsedTime = 0;
    std::string StrackTrace = "Empty";
};

// Notices freezes of `threshold` seconds or more, and lists each on the developer's measurement list. Here the probe
// runs every frame, so it measures the gap between two frames.
class ANRWatchdog : public Component {
    COMPONENT(ANRWatchdog, Component);

    // Runs the probe once: the first run only starts the watch.
    void Probe();
    // Reports the oldest freeze not yet reported, if any, and gives its line.
    std::optional<std::string> ReportOne();
    int PendingCount() const;

    float threshold = 8;
    bool runOnEditor = true;

protected:
    void Start() override;
    void Update() override;

private:
    ::Stopwatch globalWatch;
    bool isFirstFrame = true;
    // Shared with the thread that probes, where the platform has one.
    std::deque<ANRLog> logs;
    mutable std::mutex logsLock;
};
