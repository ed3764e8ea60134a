#pragma once

#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// The lucky box of the win screens.
struct TableLuckyBox : ObjectTable<TableLuckyBox> {
    static constexpr const char* TABLE_NAME = "table_lucky_box.json";

    int enableAllReward = 0;  // 1 grants all of rewardsAb. Otherwise one of rewards is drawn by weight.
    GameRewards rewardsAb;
    GameRewards rewards;
    FIELDS(enableAllReward, rewardsAb, rewards);
};
