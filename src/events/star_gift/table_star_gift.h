#pragma once

#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// A box on the star bar. Stars and ids count on through the stages.
struct StarGiftBoxModel {
    GameRewards rewards;
    int requireStar = 0;
    int stage = 0;
    int giftId = 0;
    FIELDS(rewards, requireStar, stage, giftId);
};

// The boxes of the first restaurant, and of all others. Every stage holds the same number.
struct TableStarGift : ObjectTable<TableStarGift> {
    static constexpr const char* TABLE_NAME = "table_star_gift.json";

    std::vector<StarGiftBoxModel> rest1;
    std::vector<StarGiftBoxModel> restAll;
    FIELDS(rest1, restAll);
};
