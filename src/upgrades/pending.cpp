// Switched-off bodies of the features in this folder that are not built yet.

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "upgrades/screen/ui_upgrade.h"

COMPONENT_FIELDS(UIUpgrade);
Ref<UIUpgrade> UIUpgrade::Instance() {
    return nullptr;
}
void UIUpgrade::SetPopupShowType(POPUP_SHOW_TYPE) {}

bool UpgradeManager::IsUnlockUpgrade() {
    return GameUtils::IsFeatureUnlocked(GameConfigManager::Instance()->tableGlobal->upgradeCfg);
}
