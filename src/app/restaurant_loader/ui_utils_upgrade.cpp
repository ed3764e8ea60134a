/*
 * Opens a restaurant's upgrade window once its pictures and its upgrade table are both at hand. If
 * either is missing it logs an error and returns, and then neither callback is used.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_upgrade.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/upgrade_args.h"

// Here, above both, because the upgrades' window opens on the restaurant's atlases that the loader holds.
void UIUtils::OpenUpgrade(int resId, Action onHideCallback, UpgradeTab tab, bool playFullEffect,
                          Callback<Ref<UIPopWindows>> onLoaded, POPUP_SHOW_TYPE popupShowType, int currentLevel,
                          int currentTier) {
    const auto atlasHub = LoadRestaurantManager::Instance()->UpgradeSprites_Load(resId);
    if (!atlasHub) return Log::Error(Format("atlasHub for res {0} is NULL", resId));
    const auto upgradeCfg = GameConfigManager::Instance()->tableUpgrade->GetUpgradeCfg(resId);
    if (!upgradeCfg || upgradeCfg->IsNullOrEmtyDatas()) {
        return Log::Error(Format("upgradeCfg for res {0} is NULL", resId));
    }

    const UpgradeArgs args{atlasHub, resId, upgradeCfg, tab, playFullEffect, currentLevel, currentTier};
    const Ref<UIPopWindows> window = PopupManager::Open(UIConstants::UIUpgrade, args, onHideCallback);
    // The callback gets only a window that did open. It runs before the show type is set, so the
    // type passed in has the last word over one that the callback may set.
    if (!window) return;
    onLoaded(window);
    window.As<UIUpgrade>()->SetPopupShowType(popupShowType);
}
