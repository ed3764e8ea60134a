#pragma once

#include "ui/reward_boxes/box_types.h"
#include "ui/reward_flight/route.h"

namespace Qavi::Tools {
class RouteFly;
}

// What the reward popup's three boxes share: the flight in, along the route controller's gift-box setup.
class FlyingBox : public Component {
    COMPONENT(FlyingBox, Component);

    // The scale that the box grows to while it flies, and in how many seconds.
    float scaleTarget = 1;
    float scaleTargetDuration = 0.6f;

protected:
    void Awake() override;
    // Shows the box at the scale that its flight begins with.
    void Appear();
    void Fly(const Qavi::Tools::Routes& routes, float speedModifier, Action onStart, Action onArrival);
    void OnDestroy() override { onShowRewardAction = onAnimationOpenCompletedAction = {}; }

    Action onShowRewardAction;
    Action onAnimationOpenCompletedAction;
    Ref<Qavi::Tools::RouteFly> myRouteFly;
};
