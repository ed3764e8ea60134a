// Switched-off bodies of the features in this folder that are not built yet.

#include "level/customers/caching_food_order.h"
#include "level/customers/customers_manager.h"
#include "level/customers/order_food_panel.h"
#include "level/gateway/api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/results/winning_streak_manager.h"
#include "level/tutorial/tutorial_manager.h"

COMPONENT_FIELDS(CachingFoodOrder);
void CachingFoodOrder::ClearCacheFoodOrder(bool) {
    dicSpriteFood.clear();
}
void CachingFoodOrder::CreateFoodToMove(const std::string&, Vec3, Vec3, Action onComplete) {
    onComplete();
}

void WinningStreakManager::CountWinning() {}

namespace Gameplay {

COMPONENT_FIELDS(GameplayManager);
void GameplayManager::Awake() {
    Base::Awake();
}
void GameplayManager::OnCompletedServeItem(const std::string&, const std::string&, Vec3, Vec3, CUSTOMER_STATE, bool,
                                           OrderFoodPanel&, bool) {}
void GameplayManager::OnBurnt(HierachyItemPart*) {}
void GameplayManager::OnTrashed(HierachyItemPart*) {}
void GameplayManager::ReCheckCoinEarnByWinStreak() {}
void GameplayManager::OnShowSyncPopup() {}
void GameplayManager::OnSync(bool, bool) {}

APIManager::APIManager() = default;
std::string APIManager::DecryptString(const std::string& text) {
    return text;
}
const std::vector<UpgradeData>* APIManager::GetUpgradeDatas() {
    return nullptr;
}
int APIManager::GetUpgradeIndex(const std::string&) {
    return 0;
}
int APIManager::GetMaxUpgradeIndex(const std::string&) {
    return 0;
}
bool APIManager::IsFinishedTutorial(TutorialEvent, int, int, int) {
    return true;
}
void APIManager::SetFinishedTutorial(TutorialEvent, int, int, int, bool) {}
bool APIManager::IsReplay(int, int, int) {
    return false;
}
void APIManager::PlaySound(TypeAudio, bool) {}
void APIManager::PlaySound(const std::string&, const std::string&, float, float) {}
void APIManager::PlaySound_TapFood(const std::string&, float) {}
void APIManager::SetupSounds(const std::vector<std::string>&, const std::vector<std::string>&) {}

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
