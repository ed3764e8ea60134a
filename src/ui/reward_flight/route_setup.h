#pragma once

#include "data/rewards/reward_type.h"
#include "engine/engine.h"

namespace Qavi::Tools {

// A uniform scale to reach, and how.
struct ScaleSetup {
    float value = 0;
    float duration = 0;
    float delay = 0;
    Ease easeType = Ease::Linear;
    FIELDS(value, duration, delay, easeType);
};

// One flight along a route, in world units. A target of (0, 0) keeps the route's own end.
struct RouteSetup {
    // A flight that begins at that scale, which is how every gift box sets off.
    static std::shared_ptr<RouteSetup> From(Vec2 origin, float scale, Vec2 target = {},
                                            REWARD_TYPE typeTarget = REWARD_TYPE::NONE);

    Vec2 origin;
    Vec2 target;
    std::optional<ScaleSetup> scaleOrigin;
    // A value of 0 stands for the scale that the flier had before the flight.
    std::optional<ScaleSetup> scaleTarget;
    // Whose top-bar icon bounces on arrival.
    REWARD_TYPE typeTarget = REWARD_TYPE::NONE;
};

}  // namespace Qavi::Tools
