#pragma once

#include "data/config/level_configure.h"
#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// A gem offer for a player who is running short. Times are in seconds.
struct DynamicOfferData {
    std::string title;
    int enable = 0;
    int max_gem = 0;  // It pops up only below this many gems.
    int cool_down = 0;
    int active_day_without_purchasing = 0;
    LevelConfigure unlock_at;
    int discount = 0;
    int auto_popup_attempts = 0;
    std::vector<GameRewardItem> reward;
    int count_down = 0;
    std::string product_id;
    std::string product_id_orginal;
    float price = 0;
    OrderedMap<std::string, int> max_gem_dict;  // Replaces max_gem, by restaurant id.
    FIELDS(title, enable, max_gem, cool_down, active_day_without_purchasing, unlock_at, discount, auto_popup_attempts,
           reward, count_down, product_id, product_id_orginal, price, max_gem_dict);
};

// One offer for players who have never paid, and one for those who have.
struct TableDynamicOffer : ObjectTable<TableDynamicOffer> {
    static constexpr const char* TABLE_NAME = "table_dynamic_offer.json";

    DynamicOfferData non_purchaser_data;
    DynamicOfferData purchaser_data;
    FIELDS(non_purchaser_data, purchaser_data);
};
