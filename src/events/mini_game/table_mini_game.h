#pragma once

#include "data/config/table_file.h"
#include "data/rewards/reward_type.h"
#include "engine/engine.h"

// A booster that balloons may carry. The first with a ratio above 0 is the one used.
struct RaitoBoostMinigGame {
    REWARD_TYPE type = REWARD_TYPE::COIN;
    int ratio = 0;
    FIELDS(type, ratio);
};

// One restaurant's balloon game. Times and heart rewards are in seconds.
struct ItemMiniGame {
    int id_map = 0;
    float time_play = 0;
    float spwan_rate = 0;
    float time_ball = 0;
    int rewardCoin = 0;
    int rewardGem = 0;
    int rewardHeart = 0;
    int numball_Gem = 0;
    int numball_Heart = 0;
    int numball_Boost = 0;
    int numball_coin = 0;
    int rewardCoinMin = 0;
    int rewardCoinMax = 0;
    int rewardGemMin = 0;
    int rewardGemMax = 0;
    int rewardHeartMin = 0;
    int rewardHeartMax = 0;
    int rewardBoostMin = 0;
    int rewardBoostMax = 0;
    std::vector<RaitoBoostMinigGame> ratioBoost;
    FIELDS(id_map, time_play, spwan_rate, time_ball, rewardCoin, rewardGem, rewardHeart, numball_Gem, numball_Heart,
           numball_Boost, numball_coin, rewardCoinMin, rewardCoinMax, rewardGemMin, rewardGemMax, rewardHeartMin,
           rewardHeartMax, rewardBoostMin, rewardBoostMax, ratioBoost);
};

// The balloon games. Restaurant 1's stands in for a restaurant that has none.
struct TableMiniGame : WrappedTable<TableMiniGame> {
    static constexpr const char* TABLE_NAME = "table_minigame.json";

    std::vector<ItemMiniGame> listItemMini;
    auto& Contents() { return listItemMini; }
};
