/*
 * Shows a box at its starting scale and sends it along its routes through the RouteFly on its own
 * node.
 */
#include "ui/reward_boxes/flying_box.h"

#include "ui/effects/route_controller.h"
#include "ui/reward_flight/route_fly.h"

using namespace Qavi::Tools;

COMPONENT_FIELDS(FlyingBox, scaleTarget, scaleTargetDuration);

void FlyingBox::Awake() {
    myRouteFly = GetComponent<RouteFly>();
}

void FlyingBox::Appear() {
    const std::optional<ScaleSetup>& start = RouteController::Instance()->GameRewardSetup().scaleOrigin;
    // Without a starting scale the box appears at its target size already.
    node().SetLocalScale(start ? start->value : scaleTarget);
    SetActive(true);
}

void FlyingBox::Fly(const Routes& routes, float speedModifier, Action onStart, Action onArrival) {
    RouteSetup& setup = RouteController::Instance()->GameRewardSetup();
    // The setup is held by reference, so this target stays in it after the flight, and each box
    // writes its own before it sets off.
    setup.scaleTarget = ScaleSetup{.value = scaleTarget, .duration = scaleTargetDuration};
    if (!myRouteFly) myRouteFly = GetComponent<RouteFly>();
    myRouteFly->StartFly(routes, setup, speedModifier, onStart, onArrival, false);
}
