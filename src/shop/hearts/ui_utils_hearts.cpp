/*
 * Opens the heart shop and, if it opened, sets its show type before filling it.
 */
#include "shop/hearts/ui_buy_heart.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

void UIUtils::OpenBuyHeart(POPUP_SHOW_TYPE popupShowType) {
    if (const auto window = PopupManager::Open<UIBuyHeart>(UIConstants::UIBuyHeart)) {
        window->SetPopupShowType(popupShowType);
        window->InitData();
    }
}
