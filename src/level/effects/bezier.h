#pragma once

#include "engine/engine.h"

namespace Bezier {

// The point at `t`, from 0 to 1, of a quadratic curve.
constexpr Vec2 Bezier2(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2;
}

}  // namespace Bezier
