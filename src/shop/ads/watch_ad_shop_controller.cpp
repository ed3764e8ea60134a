/*
 * Runs the windows that offer a gift for a rewarded video, and the look of a watch button. A press
 * asks IronSourceController for the video, and a successful end goes to
 * WatchAdManager::PaySuccess, whose claim callback may close the window. The shop window also
 * disables its button while the video runs, follows the video's readiness in FixedUpdate and
 * changes the top bar. Its two flags make sure that one showing closes once and hands the bar back
 * once, whichever way it is closed.
 */
#include "shop/ads/watch_ad_shop_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/ads/watch_ad_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/tips/tip_text.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

// Shows the first reward alone; further ones in the list are paid but do not appear in this
// number.
std::string FirstQuantity(const std::vector<GameRewardItem>& rewards) {
    return rewards.empty() ? "0" : rewards.front().GetQuantityText();
}

void ShowNoVideoNotice() {
    if (GameUtils::HasInternet()) {
        UIUtils::NoInternetNotice({}, false, "no_ads_available", "no_available_ads");
    } else {
        UIUtils::NoInternetNotice({}, false, "no_internet_connection", "please_check_internet");
    }
}

bool VideoReady() {
    return IronSourceController::Instance()->IsRewardVideoAvailable(WatchAdManager::kAdPlace);
}

}  // namespace

COMPONENT_FIELDS(WatchAdShopController, txtNumber, btnWatch, objRoute, btnWatchImg, Optional(btnWatchIconImg),
                 watchAdsSprite_Active, watchAdsSprite_Inactive, watchAdsIconSprite_Active, watchAdsIconSprite_Inactive,
                 watchAdsTextOutline_Active, watchAdsTextOutline_Inactive);

void WatchAdShopController::InitBtnEvents() {
    btnWatch->onClick.Add(this, &WatchAdShopController::OnClickWatch);
    if (outlinesText.empty()) outlinesText = btnWatch->node().GetComponentsInChildren<Text>(true);
}

void WatchAdShopController::OnShow() {
    Base::OnShow();
    // The last close left this true; without the reset, a window shown again would ignore both
    // ways of closing.
    closing_ = false;
    txtNumber->SetText(FirstQuantity(Global().watch_ad_shop_reward));
    // The flag is set only when a bar was there to change, so PopTopBar leaves the bar alone
    // otherwise.
    if (const Ref<UITopbarManager> topBar = UITopbarManager::Instance()) {
        topBar->ShowTopBarCustom(true, false, false, false, true, false);
        topBarPushed_ = true;
    }
    SetAvailableLook(VideoReady());
    GameAnalyticManager::TrackEvent("WATCHAD_IAP_SHOP_SHOW");
}

void WatchAdShopController::FixedUpdate() {
    SetAvailableLook(VideoReady());
}

// Changes looks alone and leaves the button pressable, so a press with no video ready still
// reaches the notice in OnClickWatch.
void WatchAdShopController::SetAvailableLook(bool available) {
    btnWatchImg->sprite = available ? watchAdsSprite_Active : watchAdsSprite_Inactive;
    if (btnWatchIconImg) btnWatchIconImg->sprite = available ? watchAdsIconSprite_Active : watchAdsIconSprite_Inactive;
    for (const Ref<Text>& label : outlinesText) {
        if (label) label->SetEdgeColor(available ? watchAdsTextOutline_Active : watchAdsTextOutline_Inactive);
    }
}

void WatchAdShopController::OnClickWatch() {
    // Stops a second press from starting another video. The button comes back at the video's end,
    // when it cannot be shown, or when the advert closes.
    btnWatch->SetInteractable(false);
    const Ref<WatchAdShopController> self = this;
    // The window may be gone by the video's end: the gift is paid all the same, from the screen's middle.
    const auto onEnd = [self](bool success) {
        if (self) self->btnWatch->SetInteractable(true);
        if (!success) return;
        const Vec2 from = self ? self->objRoute->Position() : Vec2{};
        WatchAdManager::PaySuccess(WatchAdManager::Gift::Shop, from, [self] {
            if (self && !self->closing_) self->OnClickBtnClose();
        });
    };
    IronSourceController::Instance()->ShowRewardedVideo2(WatchAdManager::kAdPlace, onEnd, [self](bool canShow) {
        if (canShow) return;
        if (self) self->btnWatch->SetInteractable(true);
        ShowNoVideoNotice();
    });
    // A video closed early never finishes: the button comes back when the advert is gone.
    IronSourceController::Instance()->SetOnCloseAdAction([self] {
        if (self && self->btnWatch) self->btnWatch->SetInteractable(true);
    });
    GameAnalyticManager::TrackEvent("WATCHAD_IAP_SHOP_BUTTON");
}

void WatchAdShopController::PopTopBar() {
    if (!std::exchange(topBarPushed_, false)) return;
    if (const Ref<UITopbarManager> topBar = UITopbarManager::Instance()) topBar->UpdateTopBarState();
}

void WatchAdShopController::OnClickBtnClose() {
    // Set before the base call, so that a second close, from the claim or from a press outside,
    // stops here.
    if (std::exchange(closing_, true)) return;
    PopTopBar();
    Base::OnClickBtnClose();
}

void WatchAdShopController::OnClickBtnOutSide() {
    if (std::exchange(closing_, true)) return;
    PopTopBar();
    Base::OnClickBtnOutSide();
}

COMPONENT_FIELDS(WatchAdController, txtNumber, btnWatch);

void WatchAdController::InitBtnEvents() {
    btnWatch->onClick.Add(this, &WatchAdController::OnClickWatch);
}

void WatchAdController::OnShow() {
    Base::OnShow();
    txtNumber->SetText(FirstQuantity(Global().watch_ad_reward));
}

void WatchAdController::OnClickWatch() {
    IronSourceController::Instance()->ShowRewardedVideo2(
        WatchAdManager::kAdPlace, Bind([this](bool success) {
            if (!success) return;
            WatchAdManager::PaySuccess(WatchAdManager::Gift::MapWindow, {}, Bind([this] {
                                           // The gift has been counted by the time it is claimed,
                                           // so this closes the window once the limit or the wait
                                           // holds; while another video can be watched it stays
                                           // open.
                                           if (!WatchAdManager::CanWatchAd()) OnClickBtnClose();
                                       }));
        }),
        Bind([this](bool canShow) {
            if (!canShow) TipText::Create(btnWatch->node(), TipDirection::Up, "no_ads_available_msg");
        }));
}

COMPONENT_FIELDS(UIAdsButton, btnWatchImg, watchAdsSprite_Active, watchAdsSprite_Inactive, watchAdsTextOutline_Active,
                 watchAdsTextOutline_Inactive);

void UIAdsButton::SetAvailable(bool available) {
    btnWatchImg->sprite = available ? watchAdsSprite_Active : watchAdsSprite_Inactive;
    // Once labels have been found they are not looked up again, so one added later keeps its own
    // outline.
    if (outlinesText.empty()) outlinesText = node().GetComponentsInChildren<Text>(true);
    for (const Ref<Text>& label : outlinesText) {
        if (label) label->SetEdgeColor(available ? watchAdsTextOutline_Active : watchAdsTextOutline_Inactive);
    }
}
