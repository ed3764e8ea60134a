/*
 * Turns a share of time into a share of the way. The ends and the shapes without a family are
 * settled first; the rest derive from the ease-in form of their family, turned half around for out
 * and joined from two halves for in-out. Bounce goes the other way: it is written as an out curve
 * and mirrored into an in curve.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

// The families in the order of `Ease`, where each has an in, an out and an in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
    const auto arc = [t](float centre, float floor) {
        const float offset = t - centre / 2.75f;
        return 7.5625f * offset * offset + floor;
    };
    // Since 7.5625 is 2.75 squared, neighbouring arcs meet at height 1: at t = 1 / 2.75 the first
    // gives 1, and the second 0.25 + 0.75.
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * kHalfTurn / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10 * (t - 1));
        case Family::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::Elastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kHalfTurn / 0.3f);
        case Family::Back:
            return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

float Spring(float t) {
    return 1 - (1 - t) * std::exp(-3.5f * t) * std::cos(3.5f * kHalfTurn * t * std::sqrt(t));
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    // The formulas alone can miss the ends: Expo gives 2^-10 at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;
    if (ease == Ease::Spring) return Spring(t);

    // Relies on the order of both enums, three forms to a family. `InOutCubic` has index 8, so 8 /
    // 3 = 2 picks Cubic and 8 % 3 = 2 picks in-out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / 3), x, overshoot); };
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
