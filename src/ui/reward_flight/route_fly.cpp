/*
 * Drives one flight as a coroutine: it waits out the delay, starts the scale steps, moves the
 * route's ends into place, and then steps the node along the curve. Arrival runs the caller's
 * callback, then the top bar's, and then destroys the routes if this flier owns them.
 */
#include "ui/reward_flight/route_fly.h"

#include "ui/effects/effect_manager.h"

namespace Qavi::Tools {
namespace {

Vec2 Bezier(const std::array<Vec2, 4>& points, float t) {
    const float u = 1 - t;
    return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
}

}  // namespace

COMPONENT_FIELDS(RouteFly, speedModifier);

void RouteFly::StartFly(Routes newRoutes, const RouteSetup& setup, float speed, Action started, Action completed,
                        bool destroyRoutes, float startDelay) {
    routes = std::move(newRoutes);
    routeSetup = setup;
    if (speed > 0) speedModifier = speed;
    if (started) onStart = started;
    if (completed) onCompleted = completed;
    isDestroyOnCompleted = destroyRoutes;
    delay = startDelay;
    StartRoutine(GoByTheRoute(routeToGo));
}

void RouteFly::InitGameObject() {
    // Read before the first scale step starts, because a target value of 0 has to return to the
    // size from before the flight.
    const float scaleBefore = node().LocalScale().x;
    if (const auto& step = routeSetup.scaleOrigin) {
        Tween::Scale(node(), step->value, step->duration).SetEase(step->easeType);
    }
    if (const auto& step = routeSetup.scaleTarget) {
        Tween::Scale(node(), step->value == 0 ? scaleBefore : step->value, step->duration).SetEase(step->easeType);
    }
}

void RouteFly::InitRoutes() {
    if (routes.empty()) return;
    routes.front()->Init(routeSetup.origin, routeSetup.target);
    std::erase_if(routes, [](const Ref<Route>& route) { return !route; });
    routeToGo = 0;
}

void RouteFly::InitStart() {
    InitGameObject();
    InitRoutes();
    onStart();
}

Routine RouteFly::GoByTheRoute(int routeNumber) {
    if (delay > 0) co_await WaitRealSeconds(delay);
    InitStart();
    // The points are copied once, so moving the route later does not bend a flight under way. A
    // finished flight leaves routeToGo at 1, and with a single route the next flight falls back to
    // index 0. An empty list makes at() throw.
    const std::array<Vec2, 4> points = routes.at(IsIndexIn(routes, routeNumber) ? routeNumber : 0)->ControlPoints();
    node().SetPosition(points.front());
    co_await NextFrame();
    for (float tParam = 0; tParam < 1;) {
        node().SetPosition(Bezier(points, tParam));
        // At a speed of 1.5 and frames of 0.25 seconds, tParam goes 0, 0.375, 0.75 and then 1,
        // clamped from 1.125. That ends the loop before the end is drawn, so the last point is set
        // after it.
        tParam = Clamp01(tParam + Clock::DeltaTime() * speedModifier);
        co_await NextFrame();
    }
    node().SetPosition(points.back());
    ++routeToGo;
    OnCompleted();
}

void RouteFly::OnCompleted() {
    onCompleted();
    if (EffectManager::topBarLanded) EffectManager::topBarLanded(routeSetup.typeTarget);
    DestroyOwnRoutes();
}

// Routes live under the route controller, so a flight that is cut short would otherwise leave its own behind.
void RouteFly::OnDestroy() {
    DestroyOwnRoutes();
    onStart = {};
    onCompleted = {};
}

void RouteFly::DestroyOwnRoutes() {
    if (!isDestroyOnCompleted) return;
    for (const Ref<Route>& route : routes) {
        if (route) Destroy(route->node());
    }
    // Leaves nothing for the second call, which OnDestroy makes after a completed flight.
    routes.clear();
}

}  // namespace Qavi::Tools
