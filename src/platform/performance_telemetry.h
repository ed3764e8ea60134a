#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "platform/service.h"

namespace platform {

// How far the game was when a loading time was measured.
enum class LoadingState { Unknown = 0, FirstRun = 1, ColdStart = 2, WarmStart = 3, InterLevel = 5 };

// Records how long loads take, with what was being loaded. The desktop form writes each finished recording to
// performance.jsonl in the data folder and uploads nothing.
class PerformanceTelemetry : public Service<PerformanceTelemetry> {
public:
    // Lets a profiler on this machine read the figures.
    virtual void EnableLocalEndpoint() = 0;
    virtual void StartTuner() = 0;
    // Returns the recording's handle, never 0. `annotation` names what loads.
    virtual uint64_t StartRecordingLoadingTime(LoadingState state, int annotation) = 0;
    // An unknown or finished handle is ignored.
    virtual void StopRecordingLoadingTime(uint64_t handle) = 0;

    // Raised with whether an upload of the figures succeeded.
    engine::Event<bool> onUploadTelemetry;

    static std::unique_ptr<PerformanceTelemetry> MakeDesktop();
};

}  // namespace platform
