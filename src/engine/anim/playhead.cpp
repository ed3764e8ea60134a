#include "engine/anim/playhead.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Keeps an absurd speed from hanging the frame.
constexpr int kMostLoopsInStep = 10'000;

}  // namespace

void Playhead::MoveTo(float time, const Animation& animation, float end, bool loop,
                      const Callback<const std::string&>& onEvent, const Action& onEnd) {
    // Listeners may reuse this playhead, so nothing below reads it again.
    const float from = std::exchange(reached_, time);
    const auto passed = [&](float moment) { return from < moment && moment <= time; };
    const auto report = [&](float start, float finish) {
        for (const Animation::Marker& event : animation.events) {
            if (event.time <= end && passed(start + event.time)) onEvent(event.name);
        }
        if (passed(finish)) onEnd();
    };

    if (!loop) return report(0, end);
    if (end <= 0) return report(0, time);
    // Beginning a loop early costs nothing, and makes rounding in the division harmless.
    const float first = std::max(0.f, std::floor(from / end) - 1);
    for (int i = 0; i < kMostLoopsInStep && (first + i) * end <= time; ++i) {
        report((first + i) * end, (first + i + 1) * end);
    }
}

void Playhead::RewindTo(float time) {
    if (time < reached_) reached_ = time > 0 ? time : -1;
}

}  // namespace engine
