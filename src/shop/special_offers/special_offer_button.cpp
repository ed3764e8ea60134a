/*
 * Shows the offer's discount once on waking, and opens the offer window on a click while there is
 * internet. The countdown text and the button's visibility are not decided here: a caller sets
 * them through SetCountDown and SetActive.
 */
#include "shop/special_offers/special_offer_button.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "shop/special_offers/special_offer_controller.h"
#include "shop/special_offers/table_special_offer.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(SpecialOfferButton, txtCountDown, txtSale, btnSpecialOffer);

void SpecialOfferButton::Awake() {
    btnSpecialOffer->onClick.Add(this, &SpecialOfferButton::OnClickBtnSpecialOffer);
    I18nExtension::SetTextI18n(txtSale, "IAP/special_sale",
                               {{"VAL", GameConfigManager::Instance()->tableSpecialOffer->discount}});
}

void SpecialOfferButton::OnClickBtnSpecialOffer() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // The click is tracked below whether or not a window comes back, so the event counts clicks
    // made online; the show type is set only on a window that opened.
    if (const auto offer = PopupManager::Open<SpecialOfferController>(UIConstants::UISpecialOffer)) {
        offer->SetPopupShowType(static_cast<int>(POPUP_SHOW_TYPE::CLICK_OPEN));
    }
    GameAnalyticManager::TrackEvent(
        "IAP_POPUP_SHOW", Json({{"show_type", "CLICK_OPEN"},
                                {"show_name", "SPECIAL_OFFER"},
                                {"show_product", GameConfigManager::Instance()->tableSpecialOffer->product_id}}));
}

void SpecialOfferButton::SetActive(bool active) {
    node().SetActive(active);
}

void SpecialOfferButton::SetCountDown(const std::string& text) {
    txtCountDown->SetText(text);
}
