#pragma once

#include <vector>

#include "engine/anim/tween.h"

namespace engine {

/// A line or curve cut into short straight pieces, so that it can be travelled at an even speed.
class MeasuredPath {
public:
    MeasuredPath(Vec2 start, const std::vector<Vec2>& points, PathType type);

    /// The point after a share of the length. Outside 0..1 the path goes straight on, for eases that overshoot.
    Vec2 At(float share) const;

private:
    void AddPoint(Vec2 point);
    void AddBezier(Vec2 firstControl, Vec2 secondControl, Vec2 end);
    void AddSpline(std::vector<Vec2> knots);

    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

}  // namespace engine
