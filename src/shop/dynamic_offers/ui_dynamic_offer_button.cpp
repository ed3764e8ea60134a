/*
 * Keeps a map button in step with a recurring offer, for non-payers or payers as ForPurchaser()
 * decides. UpdateUi asks the matching offer class whether to show the button, fills in the sale
 * and red dot, then starts a one-second timer through UpdateTime. Tick rewrites the time left
 * until the offer runs out, then stops the timer and hides the button. A tap opens the matching
 * window and clears the dot.
 */
#include "shop/dynamic_offers/ui_dynamic_offer_button.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "foundation/routines/mono_extensions.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"
#include "shop/dynamic_offers/table_dynamic_offer.h"
#include "shop/dynamic_offers/ui_dynamic_offer.h"
#include "shop/dynamic_offers/ui_dynamic_offer_purchaser.h"
#include "shop/dynamic_offers/ui_dynamic_offer_purchaser_button.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr int kHurrySeconds = 3600;

}  // namespace

COMPONENT_FIELDS(UIDynamicOfferButton, txtTime, Optional(txtSale), Optional(redDot));
COMPONENT_FIELDS(UIDynamicOfferPurchaserButton);

void UIDynamicOfferButton::Awake() {
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->onClick.Add(this, &UIDynamicOfferButton::OnClickButton);
    }
}

void UIDynamicOfferButton::UpdateUi() {
    double left = 0;
    const bool shown =
        ForPurchaser() ? DynamicOfferPurchaser::CanShowBtn(left) : DynamicOfferNonPurchaser::CanShowBtn(left);
    if (!shown) {
        // The timer goes first, so that no later tick keeps writing to a hidden button.
        StopTimeCoroutine();
        return SetActive(false);
    }
    const TableDynamicOffer& table = *GameConfigManager::Instance()->tableDynamicOffer;
    const int discount = (ForPurchaser() ? table.purchaser_data : table.non_purchaser_data).discount;
    if (txtSale) I18nExtension::SetTextI18n(txtSale, "IAP/special_sale", {{"VAL", discount}});
    if (redDot) {
        redDot->SetActive(ForPurchaser() ? DynamicOfferPurchaser::CanShowRedDot()
                                         : DynamicOfferNonPurchaser::CanShowRedDot());
    }
    UpdateTime();
}

void UIDynamicOfferButton::UpdateTime() {
    // UpdateUi may run again while a timer is live; without this stop, two timers would tick side
    // by side.
    StopTimeCoroutine();
    SetActive(true);
    timer_ = MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void UIDynamicOfferButton::StopTimeCoroutine() {
    timer_.Stop();
}

void UIDynamicOfferButton::Tick() {
    // The cast drops the fraction: 0.9 seconds left becomes 0 and hides the button. At 3600 the
    // time is still printed, and from 3599 down the hurry text replaces it.
    const int left = static_cast<int>(ForPurchaser() ? DynamicOfferPurchaser::GetTimeRemain()
                                                     : DynamicOfferNonPurchaser::GetTimeRemain());
    if (left < 1) {
        StopTimeCoroutine();
        return SetActive(false);
    }
    if (left < kHurrySeconds) return I18nExtension::SetTextI18n(txtTime, MapHudView::KeyMultiHurryUp);
    txtTime->SetText(GameUtils::GetTimeStringMapBtn(left));
}

void UIDynamicOfferButton::OnClickButton() {
    const TableDynamicOffer& table = *GameConfigManager::Instance()->tableDynamicOffer;
    if (ForPurchaser()) {
        // If no window comes back, InitData is skipped, yet the tap still counts as seen for the
        // red dot.
        if (const auto offer = PopupManager::Open<UIDynamicOfferPurchaser>(UIConstants::UIDynamicOfferPurchaser)) {
            offer->InitData(table.purchaser_data, POPUP_SHOW_TYPE::CLICK_OPEN);
        }
        DynamicOfferPurchaser::SetShowRedDot();
    } else {
        if (const auto offer = PopupManager::Open<UIDynamicOffer>(UIConstants::UIDynamicOffer)) {
            offer->InitData(table.non_purchaser_data, POPUP_SHOW_TYPE::CLICK_OPEN);
        }
        DynamicOfferNonPurchaser::SetShowRedDot();
    }
    if (redDot) redDot->SetActive(false);
}
