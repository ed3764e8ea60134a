#pragma once

#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// One spin: its price in the restaurant's coins, and the wheel's slots in order. The weight of a slot's first item is
// the slot's upper bound on a scale of 1 to 1000; a slot of several items is a jackpot.
struct SpinWheelModel {
    int price = 0;
    std::vector<std::vector<GameRewardItem>> listRewardAll;
    FIELDS(price, listRewardAll);
};

// The wheel of each spin, in spin order.
struct TableSpinWheel : WrappedTable<TableSpinWheel> {
    static constexpr const char* TABLE_NAME = "table_spinwheel.json";

    std::vector<SpinWheelModel> configs;
    auto& Contents() { return configs; }
};
