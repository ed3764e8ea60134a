// Switched-off bodies of the features in this folder that are not built yet.

#include "level/customers/caching_food_order.h"
#include "level/customers/customers_manager.h"
#include "level/customers/order_food_panel.h"
#include "level/hud/ui_manager.h"
#include "level/tutorial/tutorial_manager.h"

COMPONENT_FIELDS(CachingFoodOrder);
void CachingFoodOrder::ClearCacheFoodOrder(bool) {
    dicSpriteFood.clear();
}
void CachingFoodOrder::CreateFoodToMove(const std::string&, Vec3, Vec3, Action onComplete) {
    onComplete();
}

namespace Gameplay {

COMPONENT_FIELDS(CustomersManager);
bool CustomersManager::FindPanel(const std::string&, const Callback<OrderFoodPanel*, int>& onResult) {
    onResult(nullptr, -1);
    return false;
}
CustomerReferences* CustomersManager::GetCurrentCustomerReferences() {
    return nullptr;
}

void OrderFoodPanel::SetCompleteItem(int, const std::string&, bool, bool, bool) {}

bool TutorialManager::CurrentStepHasAlreadyItem(const std::string&, int) {
    return false;
}
void TutorialManager::OnAfterServe(const std::string&) {}
void TutorialManager::Hide(Action onComplete, bool) {
    onComplete();
}

COMPONENT_FIELDS(UIManager);

}  // namespace Gameplay
