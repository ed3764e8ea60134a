#include "shop/store/ui_new_reward_iap.h"

#include "ui/facade/store_type.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_show_type.h"

COMPONENT_FIELDS(UINewRewardIAP, btnShop);

void UINewRewardIAP::Awake() {
    Base::Awake();
    btnShop->onClick.Add(this, &UINewRewardIAP::OnClickBtnShop);
}

void UINewRewardIAP::OnClickBtnShop() {
    // The shop takes over the window's continuation, so the chain waits for the shop.
    const Action next = std::exchange(onHideCallBack, {});
    UIUtils::OpenStoreTab(MapView::Restaurant(), STORE_TYPE::BUNDLE, next, false, POPUP_SHOW_TYPE::AUTO_POP);
    OnHide();
}
