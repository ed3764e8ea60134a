#include "app/loading/loading_time.h"
#include "app/restaurant_loader/load_restaurant_manager.h"
#include "data/config/game_config_manager.h"
#include "level/play/gameplay_manager.h"
#include "shop/store/store_args.h"
#include "shop/store/store_controller.h"
#include "social/teams/social_tab_data.h"
#include "ui/facade/quick_purchase.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/config/table_upgrade.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/upgrade_args.h"

void UIUtils::OpenStoreTab(int mapId, STORE_TYPE tab, Action onCloseCb, bool showAll, POPUP_SHOW_TYPE popupShowType) {
    if (PopupManager::Instance()->IsActivePopup(UIConstants::UIStore) && StoreController::Instance()) {
        StoreController::Instance()->OpenStoreTab(tab, showAll);
        return onCloseCb();
    }
    const StoreArgs args{tab, mapId == -1 ? Gameplay::GameplayManager::CurrentRestaurant : mapId, showAll};
    if (const auto store = PopupManager::Open<StoreController>(UIConstants::UIStore, args, onCloseCb)) {
        store->SetPopupShowType(popupShowType);
    }
}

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
    if (!window) return;
    onLoaded(window);
    window.As<UIUpgrade>()->SetPopupShowType(popupShowType);
}

void UIUtils::OpenSocial(SOCIAL_TAB tab) {
    OpenSocial(SocialTabData{.tab = tab});
}

void UIUtils::OpenSocial(const SocialTabData& data) {
    PopupManager::Open(UIConstants::UISocial, data);
}

void UIUtils::OpenSocialPopup() {
    PopupManager::Open(UIConstants::UISocial);
}

void UIUtils::ShowIfUnlocked(Node& control, bool featureUnlocked, bool wanted) {
    control.SetActive(featureUnlocked && wanted);
}

void UIUtils::ShowLoadIndicator(float time, Action onHidecallBack, Vec2 worldPosition, Action onShowCallBack,
                                bool hideCanvas, const std::string& suffix, bool enableTapClosed) {
    PopupManager::Instance()->CreateLoadingTime(time, onHidecallBack, worldPosition, onShowCallBack,
                                                {.hideMapBtn = hideCanvas}, suffix, enableTapClosed);
}

void UIUtils::HideLoadIndicator(const std::string& suffix) {
    PopupManager::Instance()->HideLoadingTime(suffix);
}

void UIUtils::OpenSmallIAP(int /*gemsNeeded*/, int restId) {
    QuickPurchase::OpenBestOffer(restId == -1 ? Gameplay::GameplayManager::CurrentRestaurant : restId);
}
