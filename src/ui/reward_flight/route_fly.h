#pragma once

#include "ui/reward_flight/route.h"
#include "ui/reward_flight/route_setup.h"

namespace Qavi::Tools {

// Flies its node along a route, and bounces the matching top-bar icon on arrival.
class RouteFly : public Component {
    COMPONENT(RouteFly, Component);

    static constexpr float kKeepSpeed = -1;

    // A speed that is not above 0, and an empty callback, keep the earlier one. The delay is in real time.
    virtual void StartFly(Routes newRoutes, const RouteSetup& setup, float speed, Action started, Action completed,
                          bool destroyRoutes, float startDelay = 0);
    // Starts the scale steps of the current flight.
    virtual void InitGameObject();

    // The share of the route covered in a second of game time.
    float speedModifier = 1.5f;

protected:
    virtual void InitRoutes();
    virtual void InitStart();
    virtual Routine GoByTheRoute(int routeNumber);
    virtual void OnCompleted();
    void OnDestroy() override;

private:
    void DestroyOwnRoutes();

    Routes routes;
    RouteSetup routeSetup;
    Action onStart;
    Action onCompleted;
    int routeToGo = 0;
    bool isDestroyOnCompleted = false;
    float delay = 0;
};

}  // namespace Qavi::Tools
