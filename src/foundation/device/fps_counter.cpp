/*
 * Counts frames and unscaled seconds together, and about every half second writes their quotient
 * to a label made at start, then begins again from zero.
 */
#include "foundation/device/fps_counter.h"

namespace Vostrel {
namespace {

constexpr float kSecondsPerReading = 0.5f;

}  // namespace

COMPONENT_FIELDS(FPSCounter);

void FPSCounter::Start() {
    label_ = Templates::Instantiate("Overlays/FrameRate", node())->GetComponentInChildren<Text>();
}

void FPSCounter::Update() {
    ++frames_;
    seconds_ += Clock::UnscaledDeltaTime();
    if (seconds_ < kSecondsPerReading) return;
    // Dividing by the time really gathered allows for an overlong last frame: 18 frames in 0.6 s
    // read 30 FPS.
    label_->SetText(Format("{} FPS", RoundToInt(frames_ / seconds_)));
    frames_ = 0;
    seconds_ = 0;
}

}  // namespace Vostrel
