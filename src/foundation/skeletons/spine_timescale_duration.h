/*
 * Ties an animation's own length to a speed factor and derives its playing time from the two, so
 * that setting a duration really sets the speed.
 */
#pragma once

#include "engine/engine.h"

namespace Vostrel {

// How fast one animation plays, and so how long it lasts.
class SpineTimescaleDuration {
public:
    explicit SpineTimescaleDuration(float originalDuration = 1) : originalDuration_(originalDuration) {}

    float OriginalDuration() const { return originalDuration_; }
    float Timescale() const { return timescale_; }
    void SetTimescale(float timescale) { timescale_ = std::max(0.f, timescale); }

    // Speed 0 gives the largest float instead of a division by zero; a 2-second animation at speed
    // 4 lasts 0.5.
    float Duration() const {
        return timescale_ == 0 ? std::numeric_limits<float>::max() : originalDuration_ / timescale_;
    }
    void SetDuration(float duration) { SetTimescale(originalDuration_ / duration); }

private:
    float timescale_ = 1;
    float originalDuration_;
};

}  // namespace Vostrel
