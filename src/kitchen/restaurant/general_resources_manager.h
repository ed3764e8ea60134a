/*
 * Declares one object that holds data of two lifetimes: templates that stay once Load has run, and
 * timers that are rebuilt from a restaurant's pack files. Timers are addressed by item name and
 * zero-based position, which must match the parts of the item of that name in
 * RestaurantController.
 */
#pragma once

#include "foundation/singletons/singleton_persistent.h"
#include "kitchen/timers/food_timer.h"
#include "kitchen/timers/heat_timer.h"
#include "kitchen/timers/timer_pack_data.h"

namespace Vostrel {
class AtlasHub;
}

namespace Gameplay {

// The templates that all levels share, and the food timers of the loaded restaurant.
class GeneralResourcesManager : public SingletonPersistent<GeneralResourcesManager> {
    COMPONENT(GeneralResourcesManager, SingletonPersistent<GeneralResourcesManager>);

    // --- Templates (general_resources_manager.cpp) ---

    void Load(const Callback<bool>& onDone);
    // Loads and keeps the menu's atlas, or releases it.
    std::shared_ptr<Vostrel::AtlasHub> LoadMenuAtlas(bool load);
    void Reset();
    Ref<Node> CloneOrderFoodPanel(Ref<Node> parent) const;

    Ref<Node> TouchAreaGo;
    // Taken from the panel template by Load; it is 1, 1 until then.
    Vec2 OrderFoodPanelOriginScale{1, 1};
    Ref<Node> timerBundleGo;

    // --- Timers (general_resources_manager_timers.cpp). An item or position that has none is an error. ---

    bool BuildTimers(Ref<Node> restaurantRoot, bool fromResources);
    bool BuildHeatTimer(Ref<Node> restaurantRoot, bool fromResources);
    // Call this again whenever items have moved, since timers do not hang under the items they
    // belong to.
    void UpdateTimersPosition();
    void ShowFoodTimer(const std::string& itemName, int index, FOOD_TIMER_TYPE type, float time, bool offWhenCompleted,
                       float runAtPercent = 0, bool forcePlayBeforeGameStart = false);
    // FOOD_TIMER_TYPE_COUNT stands for no particular state and gives true, even where there is no
    // timer.
    bool FoodTimerInState(const std::string& itemName, int index, FOOD_TIMER_TYPE type) const;
    void CheckAndReRunAllFoodTimers(const std::string& itemName);
    void ActiveTimerTeflon(const std::string& itemName, int index, bool active);
    void HideFoodTimer(const std::string& itemName, int index);
    void HideFoodTimerAll();
    void ConvertToBoostTimeOrBackToNormal(const std::string& itemName, int index, float totalTime,
                                          bool offWhenCompleted);

private:
    FoodTimer* FindFoodTimer(const std::string& itemName, int index) const;
    // This and TimerToRun do the same lookup and differ in the text of the error they throw.
    FoodTimer& TimerToHide(const std::string& itemName, int index) const;
    FoodTimer& TimerToRun(const std::string& itemName, int index, FOOD_TIMER_TYPE type) const;

    Ref<Node> orderFoodPanelBundleGo;
    Ref<Node> uiCanvasBundleGo;
    std::shared_ptr<Vostrel::AtlasHub> menuHub;
    bool loadedGeneral = false;

    // By item name, then position.
    std::map<std::string, std::vector<Shared<FoodTimer>>> foodTimers;
    // Gauges are components on nodes under the restaurant's root, so an entry can become null when
    // that restaurant goes.
    std::map<std::string, std::vector<Ref<HeatTimer>>> heatTimers;
    // Kept after building because UpdateTimersPosition needs the offsets again.
    std::vector<TimerPackData> timerPackData_FoodTimer;
    std::vector<TimerPackData> timerPackData_HeatTimer;
};

}  // namespace Gameplay
