/*
 * Hands out copies of dish templates, both for order bubbles and for dishes in flight.
 * OnSetupLevel has to fill dicFoodServe before a dish is asked for. LoadFoodFromCache starts a
 * template's image loading on first use and remembers the template, so later copies skip that
 * step.
 */
#include "level/customers/caching_food_order.h"

#include "level/customers/load_food_support.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

namespace {

constexpr float kFlightSeconds = 0.25f;

}  // namespace

COMPONENT_FIELDS(CachingFoodOrder, scaleStart);

void CachingFoodOrder::OnSetupLevel() {
    const int restaurant = Gameplay::GameplayManager::CurrentRestaurant;
    const Ref<LoadRestaurantManager> loader = LoadRestaurantManager::Instance();
    // Each table is filled only while empty, so a move to another restaurant needs
    // ClearCacheFoodOrder(true) first, or the old templates stay.
    if (dicSpriteFood.empty()) dicSpriteFood = loader->GetBubbleSprites(restaurant);
    if (dicFoodServe.empty()) dicFoodServe = loader->GetGameplaySupportObject(restaurant);
}

void CachingFoodOrder::ClearCacheFoodOrder(bool all) {
    // Forgetting which templates are filled makes each one load its images again on its next use,
    // even when the templates themselves stay.
    ListFoodCaching.clear();
    dicSpriteFood.clear();
    if (all) dicFoodServe.clear();
}

Ref<Node> CachingFoodOrder::LoadFoodFromCache(const std::string& dishName) {
    if (const auto cached = ListFoodCaching.find(dishName); cached != ListFoodCaching.end()) return cached->second;

    const auto found = dicFoodServe.find(dishName);
    if (found == dicFoodServe.end()) {
        Log::Error("food order not contain key " + dishName);
        return nullptr;
    }
    found->second->GetComponent<LoadFoodSupport>()->StartLoadImageFood();
    return ListFoodCaching[dishName] = found->second;
}

void CachingFoodOrder::CreateFoodOrder(const std::string& dishName, Ref<Node> parent) {
    const Ref<Node> original = LoadFoodFromCache(dishName);
    if (!original) return;

    const Ref<Node> dish = Instantiate(original, parent);
    dish->SetName(dishName);
    dish->SetLocalPosition({});
    dish->SetLocalScale(1);
}

void CachingFoodOrder::CreateFoodToMove(const std::string& dishName, Vec3 start, Vec3 end, Action onComplete) {
    const Ref<Node> original = LoadFoodFromCache(dishName);
    // An unknown dish still reports completion, so whatever waits for the flight can go on.
    if (!original) return onComplete();

    const Ref<Node> dish = Instantiate(original, Gameplay::APIManager::Instance()->ServeFoodParentTransform);
    dish->SetPosition(start);
    dish->SetRotation(0);
    dish->SetLocalScale(scaleStart);
    Tween::Scale(dish, 1.f, kFlightSeconds);
    Tween::Move(dish, end, kFlightSeconds).OnComplete([dish, onComplete] {
        onComplete();
        Destroy(dish);
    });
}
