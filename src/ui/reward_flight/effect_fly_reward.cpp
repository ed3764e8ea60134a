/*
 * Sends a particle trail along a route and destroys it a set time after its arrival.
 */
#include "ui/reward_flight/effect_fly_reward.h"

#include "ui/reward_flight/route_fly.h"

using namespace Qavi::Tools;

COMPONENT_FIELDS(EffectFlyReward, timeToLive, lstParicle);

void EffectFlyReward::Init(const Routes& routes, const RouteSetup& routeSetup, float speedModifier, Action onCompleted,
                           float delay) {
    const Action arrive = Bind([this, onCompleted] {
        onCompleted();
        // The node outlives the arrival by timeToLive seconds, which leaves particles already in
        // the air time to fade.
        Destroy(node(), timeToLive);
    });
    GetComponent<RouteFly>()->StartFly(routes, routeSetup, speedModifier, {}, arrive, true, delay);
}

void EffectFlyReward::SetupLayer(const std::string& layerName, bool overrideSorting, int sortingOrder) {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    // Without a canvas or a list of emitters nothing is sorted, not even the canvas that is there.
    if (!canvas || lstParicle.empty()) return;
    canvas->SetSorting(layerName, sortingOrder);
    canvas->overrideSorting = overrideSorting;
    for (const Ref<Particles>& emitter : lstParicle) {
        if (emitter) emitter->SetSorting(layerName, sortingOrder);
    }
}
