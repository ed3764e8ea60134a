/*
 * Picks one shop offer to suggest to a player who has made no in-app purchase and holds few gems.
 * Three offer sources are asked in turn whether their button may show. Those that agree are
 * reduced to the same table type, and the largest discount wins. A player with a purchase gets no
 * offer.
 */
#include "upgrades/offers/upgrade_iap_logic.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "shop/dynamic_offers/table_dynamic_offer.h"
#include "shop/flavor_pack/flavor_pack_manager.h"
#include "shop/flavor_pack/table_flavor_pack.h"
#include "shop/special_offers/special_offer_manager_v2.h"

namespace {

// The limit itself still counts as short: 15 gems can get an offer, 16 cannot.
constexpr int kEnoughGems = 15;

template <class Offer, class Rewards>
TableSpecialOfferV2 AsOffer(const Offer& offer, const Rewards& rewards) {
    // Four fields are carried over; the rest keep the defaults of a fresh table.
    TableSpecialOfferV2 copy;
    copy.product_id = offer.product_id;
    copy.product_id_orginal = offer.product_id_orginal;
    copy.rewards = rewards;
    copy.discount = offer.discount;
    return copy;
}

}  // namespace

std::optional<TableSpecialOfferV2> UpgradeIAPLogic::GetAvailablePackData() {
    if (DataManager::GetDataCurrency()->BuyInAppCount() < 1) return GetAvailablePackDataNonPurchaser();
    return std::nullopt;
}

std::optional<TableSpecialOfferV2> UpgradeIAPLogic::GetAvailablePackDataNonPurchaser() {
    if (DataManager::GetDataCurrency()->Gems() > kEnoughGems) return std::nullopt;
    const GameConfigManager& tables = *GameConfigManager::Instance();
    std::vector<TableSpecialOfferV2> candidates;
    int secondsLeft = 0;
    double secondsLeftLong = 0;
    if (FlavorPackManager::CanShowBtn(secondsLeft)) {
        const FlavorPackData& flavor = tables.tableFlavorPack->data;
        candidates.push_back(AsOffer(flavor, flavor.rewards));
    }
    if (DynamicOfferNonPurchaser::CanShowBtn(secondsLeftLong)) {
        const DynamicOfferData& dynamic = tables.tableDynamicOffer->non_purchaser_data;
        candidates.push_back(AsOffer(dynamic, dynamic.reward));
    }
    if (SpecialOfferManagerV2::CanShowBtn(secondsLeft)) {
        const TableSpecialOfferV2& special = *tables.tableSpecialOfferV2;
        candidates.push_back(AsOffer(special, special.rewards));
    }
    const TableSpecialOfferV2* best = nullptr;
    for (const TableSpecialOfferV2& candidate : candidates) {
        // The strict comparison keeps the earlier candidate on a tie: with 30, 50 and 50 the
        // second wins. The pointer stays valid because the vector no longer grows.
        if (!best || candidate.discount > best->discount) best = &candidate;
    }
    return best ? std::optional(*best) : std::nullopt;
}
