#pragma once

#include "engine/engine.h"

// Samples a chain of cubic curves, each of which starts where the one before it ends.
class BezierPath {
public:
    explicit BezierPath(int count = 100) : pointCount(count) {}

    static Vec2 BezierPathCalculation(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);
    // Appends to `pathPoints`: the first control point twice, and never the last.
    void CreateCurve(const std::vector<Vec2>& controlPoints);
    void DeletePath() { pathPoints.clear(); }

    std::vector<Vec2> pathPoints;
    int segments = 0;
    int pointCount;
};
