/*
 * Moves the outer children of a route to the ends of a flight and reads all four back as control
 * points.
 */
#include "ui/reward_flight/route.h"

namespace Qavi::Tools {

COMPONENT_FIELDS(Route);

void Route::Init(Vec2 origin, Vec2 target) {
    originPosition = origin;
    targetPosition = target;
    if (node().ChildCount() >= 1) node().Child(0)->SetPosition(origin);
    // Compares the squared length, so a target within 0.00001 of the world origin counts as not
    // given.
    if (node().ChildCount() >= 4 && Dot(target, target) >= 1e-10f) node().Child(3)->SetPosition(target);
}

std::array<Vec2, 4> Route::ControlPoints() const {
    std::array<Vec2, 4> points;
    for (int i = 0; i < Count(points); ++i) points[i] = node().Child(i)->Position();
    return points;
}

}  // namespace Qavi::Tools
