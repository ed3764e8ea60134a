#pragma once

#include "data/config/store_item_cfg.h"
#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// A gem pack, or the pack that a bundle sells.
struct IAPItemCfg : StoreItemCfg {
    std::string productId;
    std::string promoteId;
    GameRewards rewards;
    std::vector<GameRewardItem> reward2;  // Extras of the quick gem purchase.
    GameRewards rewards_new;
    int discount = 0;
    int oldGemValue = 0;
    int packageType = 0;  // The badge: 1 most popular, 2 best value.
    float price = 0;
    GameRewards promoteRewards;
    int promoteOldGemValue = 0;
    std::string promoteExpriedAt;  // Local time, or empty without a promotion.
    FIELDS_WITH_BASE(StoreItemCfg, productId, promoteId, rewards, reward2, rewards_new, discount, oldGemValue,
                     packageType, price, promoteRewards, promoteOldGemValue, promoteExpriedAt);

    bool IsForceFreeGem() const { return name == "free_gem"; }
    bool IsForceOfferWall() const { return name == "offer_wall"; }
    // Runs until its end, while that can be read.
    bool IsPromoteAvailable() const;
};

// The rows of the shop's gem tab.
struct TableIAP : ObjectTable<TableIAP> {
    static constexpr const char* TABLE_NAME = "table_iap.json";

    std::vector<IAPItemCfg> datas;
    FIELDS(datas);
};
