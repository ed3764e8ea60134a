#pragma once

#include "engine/engine.h"

// Flies an object through points along a smooth curve, overshooting a little at the end.
class FlyController {
public:
    static constexpr float kSeconds = 3;

    static Tween PlayAnimation(Ref<Node> object, const std::vector<Vec2>& points);
};
