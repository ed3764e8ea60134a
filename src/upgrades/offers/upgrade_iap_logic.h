#pragma once

#include "engine/engine.h"
#include "shop/special_offers/table_special_offer_v2.h"

// Which offer would suit a player short of gems for upgrades. Nothing shows it yet.
class UpgradeIAPLogic {
public:
    static std::optional<TableSpecialOfferV2> GetAvailablePackData();
    // Of the offers whose buttons may show, the one with the highest discount; none for a player with gems.
    static std::optional<TableSpecialOfferV2> GetAvailablePackDataNonPurchaser();
    static std::optional<TableSpecialOfferV2> GetAvailablePackDataPurchaser() { return std::nullopt; }
    static bool IsSaleOffRecommendedItem(int /*mapId*/, int /*gemNeed*/) { return false; }
};
