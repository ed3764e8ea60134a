/*
 * Opens the shop and the quick gem purchase for the rest of the game, resolving a restaurant id of
 * -1 to the current one.
 */
#include "level/play/gameplay_manager.h"
#include "shop/quick_purchase/quick_purchase.h"
#include "shop/store/store_args.h"
#include "shop/store/store_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

void UIUtils::OpenStoreTab(int mapId, STORE_TYPE tab, Action onCloseCb, bool showAll, POPUP_SHOW_TYPE popupShowType) {
    // An open shop only changes tab. The caller's continuation runs at once, because no new window
    // will close for it, and mapId and popupShowType go unused.
    if (PopupManager::Instance()->IsActivePopup(UIConstants::UIStore) && StoreController::Instance()) {
        StoreController::Instance()->OpenStoreTab(tab, showAll);
        return onCloseCb();
    }
    const StoreArgs args{tab, mapId == -1 ? Gameplay::GameplayManager::CurrentRestaurant : mapId, showAll};
    if (const auto store = PopupManager::Open<StoreController>(UIConstants::UIStore, args, onCloseCb)) {
        store->SetPopupShowType(popupShowType);
    }
}

void UIUtils::OpenSmallIAP(int /*gemsNeeded*/, int restId) {
    QuickPurchase::OpenBestOffer(restId == -1 ? Gameplay::GameplayManager::CurrentRestaurant : restId);
}
