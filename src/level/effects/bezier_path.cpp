/*
 * Turns two overlapping quadratic curves into one cubic point, and steps through the control
 * points three at a time to sample each cubic.
 */
#include "level/effects/bezier_path.h"

#include "level/effects/bezier.h"

Vec2 BezierPath::BezierPathCalculation(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    return LerpUnclamped(Bezier::Bezier2(p0, p1, p2, t), Bezier::Bezier2(p1, p2, p3, t), t);
}

void BezierPath::CreateCurve(const std::vector<Vec2>& controlPoints) {
    const int count = static_cast<int>(controlPoints.size());
    segments = count / 3;
    for (int i = 0; i < count - 3; i += 3) {
        const Vec2* p = &controlPoints[i];
        if (i == 0) pathPoints.push_back(p[0]);
        // With 7 control points and a `pointCount` of 100, two segments get 50 samples each. Below
        // 4 control points the loop body never runs, so `segments` is not 0 here.
        const int samples = pointCount / segments;
        for (int j = 0; j < samples; ++j) {
            pathPoints.push_back(BezierPathCalculation(p[0], p[1], p[2], p[3], static_cast<float>(j) / samples));
        }
    }
}
