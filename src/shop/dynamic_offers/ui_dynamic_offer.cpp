/*
 * Fills the windows of both dynamic offers with shared code, where ForPurchaser() decides the
 * table row, sale codes, timer, bookkeeping and map button. InitData takes the opener's row, then
 * refreshes the window and tracks that it was shown. Row() is the one source for the sale and the
 * title.
 */
#include "shop/dynamic_offers/ui_dynamic_offer.h"

#include "data/config/game_config_manager.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"
#include "shop/dynamic_offers/ui_dynamic_offer_purchaser.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"

COMPONENT_FIELDS(UIDynamicOffer, txtTitle, txtGem);
COMPONENT_FIELDS(UIDynamicOfferPurchaser);

void UIDynamicOffer::InitData(const DynamicOfferData& row, POPUP_SHOW_TYPE showType) {
    // Stored first, so that whatever reads Row() from here on gets the opener's row.
    row_ = row;
    popup_show_type = showType;
    Refresh();
    Track("IAP_POPUP_SHOW");
}

// Before an opener has given the row, the table's.
const DynamicOfferData& UIDynamicOffer::Row() const {
    // An empty product_id stands for "no row given", so a row passed without one also falls back
    // to the table.
    if (!row_.product_id.empty()) return row_;
    const TableDynamicOffer& table = *GameConfigManager::Instance()->tableDynamicOffer;
    return ForPurchaser() ? table.purchaser_data : table.non_purchaser_data;
}

TimedOfferSale UIDynamicOffer::Sale() const {
    const DynamicOfferData& row = Row();
    const bool paying = ForPurchaser();
    return {.pack = paying ? PurchasePack::Dynamic_Offer : PurchasePack::Dynamic_Offer_NonPurchaser,
            .productId = row.product_id,
            .productIdOriginal = row.product_id_orginal,
            .productCode = paying ? "DYNAMIC_OFFER_PURCHASER" : "DYNAMIC_OFFER_NON_PURCHASER",
            .changeType = paying ? "BUY_DYNAMIC_OFFER_PURCHASER" : "BUY_DYNAMIC_OFFER_NONPURCHASER",
            .showName = paying ? "DYNAMIC_OFFER_PURCHASER" : "DYNAMIC_OFFER_NON_PURCHASER",
            .discount = row.discount,
            .price = row.price,
            .rewards = row.reward};
}

double UIDynamicOffer::SecondsLeft() const {
    // Can be negative once the window has ended.
    return ForPurchaser() ? DynamicOfferPurchaser::GetTimeRemain() : DynamicOfferNonPurchaser::GetTimeRemain();
}

void UIDynamicOffer::OnBought() {
    // For a paying player this starts the cool-down as well as setting the purchase flag.
    if (ForPurchaser()) return DynamicOfferPurchaser::OnBuy();
    DynamicOfferNonPurchaser::OnBuy();
}

void UIDynamicOffer::ShowContent(const TimedOfferSale& sale) {
    const DynamicOfferData& row = Row();
    // Without a title in the row, the text already in the window stays.
    if (!row.title.empty()) I18nExtension::SetTextI18n(txtTitle, row.title);
    // The first reward is the gems; a row without rewards shows none.
    txtGem->SetText(sale.rewards.empty() ? "" : Strings::ToString(sale.rewards.front().quantity));
    I18nExtension::SetTextI18n(txtSale, "IAP/dynamic_offer_sale", {{"SALE", sale.discount}});
}

void UIDynamicOffer::OnHidden() {
    const Ref<MapHudView> map = MapHudView::Instance();
    // The window can be hidden while no map view exists; then there is no button to update.
    if (!map) return;
    if (ForPurchaser()) return map->UpdateDynamicOfferPurchaserButton();
    map->UpdateDynamicOfferButton();
}
