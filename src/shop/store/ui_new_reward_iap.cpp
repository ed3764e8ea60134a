#include "shop/store/ui_new_reward_iap.h"

#include "shop/store/store_manager.h"
#include "ui/facade/store_type.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_show_type.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UINewRewardIAP, btnShop, Optional(txtTimer));

void UINewRewardIAP::Awake() {
    Base::Awake();
    WireButton(btnShop, this, &UINewRewardIAP::OnClickBtnShop);
}

void UINewRewardIAP::OnEnable() {
    Base::OnEnable();
    StoreManager::onNewRewardEvent.Add(this, &UINewRewardIAP::ShowTime);
    ShowTime();
}

void UINewRewardIAP::OnDisable() {
    StoreManager::onNewRewardEvent.RemoveAll(this);
    Base::OnDisable();
}

void UINewRewardIAP::ShowTime() {
    if (txtTimer) txtTimer->SetText(StoreManager::timeCountDownString);
}

void UINewRewardIAP::OnClickBtnShop() {
    // The shop takes over the window's continuation, so the chain waits for the shop.
    const Action next = std::exchange(onHideCallBack, {});
    UIUtils::OpenStoreTab(MapView::Restaurant(), STORE_TYPE::BUNDLE, next, false, POPUP_SHOW_TYPE::AUTO_POP);
    OnHide();
}
