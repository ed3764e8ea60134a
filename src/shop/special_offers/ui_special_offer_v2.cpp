/*
 * Fills in the parts of a timed offer that differ for this one: the sale built from its config
 * table, the seconds left, the step after a purchase and the texts. Time and purchase are handed
 * to SpecialOfferManagerV2, so the class keeps no state for them.
 */
#include "shop/special_offers/ui_special_offer_v2.h"

#include "data/config/game_config_manager.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "shop/special_offers/table_special_offer_v2.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(UISpecialOfferV2, txtGem, txtGem2);

TimedOfferSale UISpecialOfferV2::Sale() const {
    const TableSpecialOfferV2& table = *GameConfigManager::Instance()->tableSpecialOfferV2;
    return {.pack = PurchasePack::Special_Offer_V2,
            .productId = table.product_id,
            .productIdOriginal = table.product_id_orginal,
            .productCode = "SPECIAL_OFFER_V2",
            .changeType = "BUY_SPECIAL_OFFER_V2",
            .showName = "SPECIAL_OFFER_V2",
            .discount = table.discount,
            .price = table.price,
            .rewards = table.rewards,
            .boxMessage = true};
}

double UISpecialOfferV2::SecondsLeft() const {
    return SpecialOfferManagerV2::GetTimeRemaining();
}

void UISpecialOfferV2::OnBought() {
    SpecialOfferManagerV2::OnBuy();
}

void UISpecialOfferV2::ShowContent(const TimedOfferSale& sale) {
    // The bonus is read from the table because the sale does not carry it as a field. The discount
    // comes from the sale: 50 is passed to the text as NUM 50.
    const int bonus = GameConfigManager::Instance()->tableSpecialOfferV2->bonus_quantity;
    txtGem->SetText(Strings::ToString(bonus));
    txtGem2->SetText(Strings::ToString(bonus));
    I18nExtension::SetTextI18n(txtSale, "UIPopup/bonus", {{"NUM", sale.discount}});
}
