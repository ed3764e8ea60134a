/*
 * Copies template routes under the controller's own parents for rewards to fly along, and holds
 * the setup that the reward popup shares. The controller itself comes from a template on first
 * need, so callers go through Instance.
 */
#include "ui/effects/route_controller.h"

#include "ui/facade/ui_utils.h"
#include "ui/reward_flight/route.h"
#include "ui/reward_flight/route_setup.h"

using Qavi::Tools::Route;
using Qavi::Tools::RouteSetup;

namespace {

Ref<Route> CopyRoute(Ref<Route> original, Ref<Node> parent) {
    const Ref<Route> route = Instantiate(original, parent);
    UIUtils::Reset(route->node());
    // The original may be kept inactive, so the copy is switched on here.
    route->SetActive(true);
    return route;
}

}  // namespace

COMPONENT_FIELDS(RouteController, routeTopBarSimple, routeNodelivery, routesRewardItemSimple, lstRouteDailyBonus,
                 routeTopBarParent, routeRewardItemParent, routesGameReward, routesGameRewardSimple);

Ref<RouteController> RouteController::Instance() {
    if (!Base::Instance()) Templates::Instantiate("Managers/RouteController");
    // Asked again, to find the controller that the template has just brought.
    return Base::Instance();
}

Ref<Route> RouteController::CreateRouteTopBar() {
    return CopyRoute(routeTopBarSimple, routeTopBarParent);
}

Ref<Route> RouteController::CreateRouteNoDelivery() {
    return CopyRoute(routeNodelivery, routeTopBarParent);
}

Ref<Route> RouteController::CreateRouteRewardItem() {
    return CopyRoute(routesRewardItemSimple, routeRewardItemParent);
}

Ref<Route> RouteController::CreateRouteTopBarForDailyBonus(int index) {
    if (!IsIndexIn(lstRouteDailyBonus, index)) return nullptr;
    // A copy that throws is logged, and the caller sees the same empty result as for an index out
    // of range.
    try {
        return CopyRoute(lstRouteDailyBonus[index], routeTopBarParent);
    } catch (const std::exception& problem) {
        Log::Error(problem.what());
        return nullptr;
    }
}

RouteSetup& RouteController::GameRewardSetup() {
    if (!routeGameRewardSetup) routeGameRewardSetup = RouteSetup::From({}, 0.5f);
    // The reference holds only as long as this setup does: replacing `routeGameRewardSetup` can
    // free it.
    return *routeGameRewardSetup;
}
