#pragma once

#include "engine/engine.h"
#include "foundation/singletons/tools_singleton.h"

namespace Qavi::Tools {
class Route;
struct RouteSetup;
}  // namespace Qavi::Tools

// Holds the routes along which rewards fly.
class RouteController : public Qavi::Tools::Singleton<RouteController> {
    COMPONENT(RouteController, Qavi::Tools::Singleton<RouteController>);

    // Makes the controller if the scene has none.
    static Ref<RouteController> Instance();

    // Each makes a copy that the caller owns.
    Ref<Qavi::Tools::Route> CreateRouteTopBar();
    Ref<Qavi::Tools::Route> CreateRouteNoDelivery();
    Ref<Qavi::Tools::Route> CreateRouteRewardItem();
    // Empty for a day that has no route.
    Ref<Qavi::Tools::Route> CreateRouteTopBarForDailyBonus(int index);

    // `routeGameRewardSetup`, which is made if there is none.
    Qavi::Tools::RouteSetup& GameRewardSetup();

    Ref<Qavi::Tools::Route> routeTopBarSimple, routeNodelivery, routesRewardItemSimple;
    std::vector<Ref<Qavi::Tools::Route>> lstRouteDailyBonus;
    Ref<Node> routeTopBarParent, routeRewardItemParent;
    // Kept for the reward popups, which choose their own.
    std::vector<Ref<Qavi::Tools::Route>> routesGameReward, routesGameRewardSimple;
    // Replaced by whoever opens the reward popup, and changed by its boxes.
    std::shared_ptr<Qavi::Tools::RouteSetup> routeGameRewardSetup;
};
