#pragma once

#include "engine/engine.h"

namespace Qavi::Tools {

// A cubic curve through its node's four children. Code moves the two ends; the template's middle points give the shape.
class Route : public Component {
    COMPONENT(Route, Component);

    virtual void Init(Vec2 origin, Vec2 target);
    // In the world. Throws for a route with fewer than four.
    std::array<Vec2, 4> ControlPoints() const;

    Vec2 originPosition;
    Vec2 targetPosition;
};

using Routes = std::vector<Ref<Route>>;

}  // namespace Qavi::Tools
