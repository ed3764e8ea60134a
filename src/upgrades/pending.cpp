// Switched-off bodies of the features in this folder that are not built yet.

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "upgrades/deliveries/upgrade_deliver_controller.h"
#include "upgrades/offers/ui_reward_coin_gem.h"
#include "upgrades/offers/ui_upgrade_iap.h"
#include "upgrades/offers/ui_upgrade_iap_item.h"
#include "upgrades/offers/ui_upgrade_offer.h"
#include "upgrades/offers/upgrade_iap_logic.h"
#include "upgrades/offers/upgrade_recommend_bubble.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/ui_upgrade_hud.h"
#include "upgrades/screen/ui_upgrade_item.h"
#include "upgrades/screen/ui_upgrade_join_team.h"
#include "upgrades/screen/ui_upgrade_light_anim.h"
#include "upgrades/screen/upgrade_btn_controller.h"
#include "upgrades/screen/upgrade_controller.h"
#include "upgrades/screen/upgrade_detail_controller.h"
#include "upgrades/screen/upgrade_effect_controller.h"
#include "upgrades/screen/upgrade_item_controller.h"
#include "upgrades/screen/upgrade_tab_controller.h"
#include "upgrades/widgets/cost_item.h"
#include "upgrades/widgets/upgrade_progress_controller.h"
#include "upgrades/widgets/upgrade_row.h"

COMPONENT_FIELDS(UpgradeDetailController);
void UpgradeDetailController::OnClickBtnSpeedUp() {}
COMPONENT_FIELDS(UpgradeBtnController);
void UpgradeBtnController::Awake() {}
COMPONENT_FIELDS(UpgradeTabController);
void UpgradeDetailController::Awake() {}
void UpgradeDetailController::Start() {}
void UpgradeDetailController::OnDestroy() {}
COMPONENT_FIELDS(UpgradeItemController);

COMPONENT_FIELDS(UpgradeController);
Ref<UpgradeController> UpgradeController::Instance() {
    return nullptr;
}
bool UpgradeController::IsUnlockUpgrade() {
    return UpgradeManager::IsUnlockUpgrade();
}
void UpgradeController::AutoSelectItem(int, bool) {}
void UpgradeController::OnShow() {
    Base::OnShow();
}
void UpgradeController::OnClickBtnClose() {
    Base::OnClickBtnClose();
}
void UpgradeController::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
}
void UpgradeController::Awake() {
    Base::Awake();
}
void UpgradeController::Start() {}
void UpgradeController::OnDestroy() {}
