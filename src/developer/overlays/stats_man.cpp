/*
 * Measures frame rate and memory use. Update counts frames and, when more than updateInterval
 * seconds have passed, lets Refresh turn the count into figures and text for the label. Start sets
 * lastInterval, from which the first interval is measured.
 */
#include "developer/overlays/stats_man.h"

#include "foundation/utilities/console.h"

namespace Vostrel {
namespace {

constexpr const char* kTemplate = "Overlays/Stats";
constexpr double kBytesPerMegabyte = 1048576;

}  // namespace

COMPONENT_FIELDS(StatsMan, updateInterval, showStats);

void StatsMan::Start() {
    lastInterval = static_cast<float>(Clock::RealTime());
    if (Templates::Exists(kTemplate))
        label_ = Templates::Instantiate(kTemplate, node())->GetComponentInChildren<Text>();
}

void StatsMan::Update() {
    ++frames;
    const auto now = static_cast<float>(Clock::RealTime());
    if (now > lastInterval + updateInterval) Refresh(now);
    if (label_) {
        label_->node().Parent()->SetActive(showStats);
        label_->SetText(gui);
    }
}

void StatsMan::Refresh(float now) {
    rate = frames / (now - lastInterval);
    // 60 frames in 1.2 seconds give a rate of 50 and 20 ms a frame. The lower bound keeps a rate
    // of 0 from dividing by zero.
    frameMilliseconds = 1000 / std::max(rate, 0.00001f);
    ++framesavtick;
    framesav += rate;
    // The mean of the refreshes' rates, not weighted by their length: 60 and then 30 give 45.
    const float average = framesav / framesavtick;
    const double allocated = Utilities::TotalAllocatedMemory();
    const double reserved = Utilities::TotalReservedMemory();
    // Cuts to whole megabytes, so 12.7 becomes 12.
    const auto whole = [](double megabytes) {
        return static_cast<long long>(megabytes * kBytesPerMegabyte) / static_cast<long long>(kBytesPerMegabyte);
    };
    // The graphics driver does not say how much memory it has; the system's share is what the process holds.
    tx = Format("Time : {0} ms     FPS: {1}     AvgFPS: {2}\nGPU memory : {3}    Sys Memory : {4}\n", frameMilliseconds,
                rate, average, 0, whole(reserved));
    tx += Format("TotalAllocatedMemory : {0}mb\nTotalReservedMemory : {1}mb\nTotalUnusedReservedMemory : {2}mb",
                 whole(allocated), whole(reserved), whole(std::max(0.0, reserved - allocated)));
    gui = tx;
    // The count and its starting time must be reset together, or the next rate is wrong.
    frames = 0;
    lastInterval = now;
}

}  // namespace Vostrel
