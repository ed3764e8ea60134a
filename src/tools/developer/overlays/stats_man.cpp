/*
 * Counts frames and, once more than updateInterval seconds have passed, turns the count into a
 * text of frame rate and memory. Start sets the time base and makes the label, Update counts and
 * hands the text to the label, and Refresh computes the text and begins the next interval.
 */
#include "tools/debug/stats_man.h"

#include "foundation/utilities/console.h"

namespace Vostrel {
namespace {

constexpr const char* kTemplate = "Overlays/Stats";
constexpr double kBytesPerMegabyte = 1048576;

}  // namespace

COMPONENT_FIELDS(StatsMan, updateInterval, showStats);

void StatsMan::Start() {
    lastInterval = static_cast<float>(Clock::RealTime());
    // Without the template label_ stays empty, and Update goes on measuring with nothing to show.
    if (Templates::Exists(kTemplate))
        label_ = Templates::Instantiate(kTemplate, node())->GetComponentInChildren<Text>();
}

void StatsMan::Update() {
    ++frames;
    const auto now = static_cast<float>(Clock::RealTime());
    // Strictly greater, so that even an interval of 0 leaves Refresh a time span above zero to
    // divide by.
    if (now > lastInterval + updateInterval) Refresh(now);
    if (label_) {
        label_->node().Parent()->SetActive(showStats);
        label_->SetText(gui);
    }
}

void StatsMan::Refresh(float now) {
    // 60 frames in 1.25 seconds give a rate of 48 and 20.8 ms a frame.
    rate = frames / (now - lastInterval);
    frameMilliseconds = 1000 / std::max(rate, 0.00001f);
    ++framesavtick;
    framesav += rate;
    // The mean of the intervals' rates, not total frames over total time: 60 and then 30 give 45.
    const float average = framesav / framesavtick;
    const double allocated = Utilities::TotalAllocatedMemory();
    const double reserved = Utilities::TotalReservedMemory();
    // Drops the fraction instead of rounding: 1.5 becomes 1572864 and then 1.
    const auto whole = [](double megabytes) {
        return static_cast<long long>(megabytes * kBytesPerMegabyte) / static_cast<long long>(kBytesPerMegabyte);
    };
    tx = Format("Time : {:.1f} ms     FPS: {:.0f}     AvgFPS: {:.0f}\nGPU memory : {}    Sys Memory : {}\n",
                frameMilliseconds, rate, average, 0, Utilities::TotalReservedMemory());
    tx += Format("TotalAllocatedMemory : {}mb\nTotalReservedMemory : {}mb\nTotalUnusedReservedMemory : {}mb",
                 whole(allocated), whole(reserved), whole(std::max(0.0, reserved - allocated)));
    gui = tx;
    frames = 0;
    lastInterval = now;
}

}  // namespace Vostrel
