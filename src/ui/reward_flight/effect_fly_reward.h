#pragma once

#include "ui/reward_flight/route.h"
#include "ui/reward_flight/route_setup.h"

// A trail of particles that flies the same route as a reward, and lingers a moment after it.
class EffectFlyReward : public Component {
    COMPONENT(EffectFlyReward, Component);

    virtual void Init(const Qavi::Tools::Routes& routes, const Qavi::Tools::RouteSetup& routeSetup, float speedModifier,
                      Action onCompleted, float delay);
    virtual void SetupLayer(const std::string& layerName, bool overrideSorting, int sortingOrder);

    float timeToLive = 1;
    std::vector<Ref<Particles>> lstParicle;
};
