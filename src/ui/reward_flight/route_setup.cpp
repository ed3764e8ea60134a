/*
 * Builds a setup whose opening scale step has a duration of 0, and leaves the closing step unset.
 */
#include "ui/reward_flight/route_setup.h"

namespace Qavi::Tools {

std::shared_ptr<RouteSetup> RouteSetup::From(Vec2 origin, float scale, Vec2 target, REWARD_TYPE typeTarget) {
    return std::make_shared<RouteSetup>(RouteSetup{
        .origin = origin, .target = target, .scaleOrigin = ScaleSetup{.value = scale}, .typeTarget = typeTarget});
}

}  // namespace Qavi::Tools
