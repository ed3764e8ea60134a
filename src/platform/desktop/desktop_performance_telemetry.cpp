/*
 * Times loading phases and writes one journal entry for each finished recording. Starting a
 * recording returns a handle, and stopping it with that handle computes the seconds. Entries are
 * written only once the tuner has been started.
 */
#include <map>

#include "engine/core/clock.h"
#include "platform/desktop/storage.h"
#include "platform/performance_telemetry.h"

namespace platform {
namespace {

using namespace engine;

class DesktopPerformanceTelemetry final : public PerformanceTelemetry {
public:
    void EnableLocalEndpoint() override { localEndpoint_ = true; }
    void StartTuner() override { tunerStarted_ = true; }

    uint64_t StartRecordingLoadingTime(LoadingState state, int annotation) override {
        // Counting up before use makes the first handle 1, so 0 never names a recording, and
        // handles are not reused when recordings overlap.
        const uint64_t handle = ++lastHandle_;
        running_[handle] = {state, annotation, Clock::RealTime()};
        return handle;
    }

    void StopRecordingLoadingTime(uint64_t handle) override {
        const auto found = running_.find(handle);
        // An unknown handle, or one already stopped, is ignored.
        if (found == running_.end()) return;
        const Recording& recording = found->second;
        // Checked at the stop, so a recording begun before StartTuner is still written if the
        // tuner runs by then.
        if (tunerStarted_) {
            journal_.Add({{"loading_state", static_cast<int>(recording.state)},
                          {"annotation", recording.annotation},
                          {"seconds", Clock::RealTime() - recording.startedAt},
                          {"local_endpoint", localEndpoint_}});
        }
        // Erased with or without a journal entry, or the map would keep growing. The recording
        // reference is invalid from here on.
        running_.erase(found);
    }

private:
    struct Recording {
        LoadingState state;
        int annotation;
        double startedAt;
    };

    Journal journal_{"performance.jsonl"};
    std::map<uint64_t, Recording> running_;
    uint64_t lastHandle_ = 0;
    bool localEndpoint_ = false;
    bool tunerStarted_ = false;
};

}  // namespace

std::unique_ptr<PerformanceTelemetry> PerformanceTelemetry::MakeDesktop() {
    return std::make_unique<DesktopPerformanceTelemetry>();
}

}  // namespace platform
