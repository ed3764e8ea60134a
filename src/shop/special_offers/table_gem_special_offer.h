#pragma once

#include "data/config/level_configure.h"
#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// The goods sold for gems to a player who loses while holding many.
struct TableGemSpecialOffer : ObjectTable<TableGemSpecialOffer> {
    static constexpr const char* TABLE_NAME = "table_gem_special_offer.json";

    int enable = 1;
    int id = 0;
    LevelConfigure unlock_at;
    int discount = 0;
    int min_gem = 200;
    int min_lose_count = 1;
    std::vector<GameRewardItem> rewards;
    int cool_down_show = 172800;
    int cool_down_purchase = 604800;
    int price = 0;  // In gems.
    FIELDS(enable, id, unlock_at, discount, min_gem, min_lose_count, rewards, cool_down_show, cool_down_purchase,
           price);
};
