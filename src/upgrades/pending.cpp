// Switched-off bodies of the features in this folder that are not built yet.

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "upgrades/deliveries/upgrade_deliver_controller.h"
#include "upgrades/offers/ui_reward_coin_gem.h"
#include "upgrades/offers/ui_upgrade_offer.h"
#include "upgrades/offers/upgrade_recommend_bubble.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/upgrade_controller.h"
#include "upgrades/screen/upgrade_convert_controller.h"
#include "upgrades/screen/upgrade_detail_controller.h"

COMPONENT_FIELDS(UIUpgrade);
Ref<UIUpgrade> UIUpgrade::Instance() {
    return nullptr;
}
void UIUpgrade::SetPopupShowType(POPUP_SHOW_TYPE) {}
void UIUpgrade::ScrollToItemAndUpgrade(int) {}
void UIUpgrade::UpgradeConfirmItem(int) {}
bool UIUpgrade::UpgradeRecommendedItem() {
    return false;
}
bool UIUpgrade::SpeedUpFreeCurrentItem() {
    return false;
}
int UIUpgrade::GetRecommendItemByTab(UpgradeTab) const {
    return -1;
}
void UIUpgrade::FocusOnItemAndForceRecommendedItem(int) {}
Ref<Node> UIUpgrade::ItemImage(int) const {
    return nullptr;
}
Ref<Node> UIUpgrade::ItemUpgradeButton(int) const {
    return nullptr;
}

COMPONENT_FIELDS(UpgradeConvertController);
Ref<UpgradeConvertController> UpgradeConvertController::Instance() {
    return nullptr;
}
COMPONENT_FIELDS(UpgradeDetailController);
void UpgradeDetailController::OnClickBtnSpeedUp() {}

bool UpgradeManager::IsUnlockUpgrade() {
    return GameUtils::IsFeatureUnlocked(GameConfigManager::Instance()->tableGlobal->upgradeCfg);
}
int UpgradeManager::LoopCount() {
    return DataManager::GetDataModel().common->GetInt("KeyLoopCount", 1);
}
void UpgradeManager::SetLoopCount(int value) {
    DataManager::GetDataModel().common->SetInt("KeyLoopCount", value);
}
int UpgradeManager::TriggerCount() {
    return DataManager::GetDataModel().common->GetInt("KeyTriggerCount", 1);
}
void UpgradeManager::SetTriggerCount(int value) {
    DataManager::GetDataModel().common->SetInt("KeyTriggerCount", value);
}
int UpgradeManager::IdResCompleteOffer() {
    return DataManager::GetDataModel().common->GetInt("KeySaveRestComplete", 1);
}
void UpgradeManager::SetIdResCompleteOffer(int value) {
    DataManager::GetDataModel().common->SetInt("KeySaveRestComplete", value);
}

COMPONENT_FIELDS(UpgradeController);
void UpgradeController::AutoSelectItem(int, bool) {}

COMPONENT_FIELDS(UIRewardCoinGem);
void UIRewardCoinGem::SetUI() {}
COMPONENT_FIELDS(UIUpgradeOffer);
void UIUpgradeOffer::SetUI() {}
COMPONENT_FIELDS(UpgradeRecommendBubble);

bool UpgradeManager::IsShowBtnUpgrade() {
    return false;
}
std::vector<UpgradeData> UpgradeManager::GetListUnClaimItems(int) {
    return {};
}
std::optional<UpgradeData> UpgradeManager::GetMinTimeDeliveringItems(int) {
    return std::nullopt;
}
float UpgradeManager::GetMinTimeLeft(int) {
    return 1;
}

COMPONENT_FIELDS(UpgradeDeliverController);
void UpgradeDeliverController::Init(int, const std::vector<UpgradeData>&, std::shared_ptr<Vostrel::AtlasHub>) {}
