#pragma once

#include "data/config/level_configure.h"
#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// The one-time pack for beginners who have never paid.
struct FlavorPackData {
    int enable = 1;
    LevelConfigure unlock_at;
    int discount = 0;
    std::vector<GameRewardItem> rewards;  // Unlimited hearts first, then gems.
    int count_down = 0;
    std::string product_id;
    std::string product_id_orginal;
    float price = 0;
    FIELDS(enable, unlock_at, discount, rewards, count_down, product_id, product_id_orginal, price);
};

// Holds the one flavor pack.
struct TableFlavorPack : WrappedTable<TableFlavorPack> {
    static constexpr const char* TABLE_NAME = "table_flavor_pack.json";

    FlavorPackData data;
    auto& Contents() { return data; }
};
