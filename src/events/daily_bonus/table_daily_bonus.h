#pragma once

#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// One day of the calendar.
struct DailyBonusData {
    int day = 0;
    GameRewards rewards;
    GameRewards rewards_iap;  // Added while a bought bonus period runs.
    std::string img;
    int enable_x2 = 0;
    int miss_day_cost = 0;  // The gems that keep the count after missing this day.
    FIELDS(day, rewards, rewards_iap, img, enable_x2, miss_day_cost);
};

// The calendar, in day order.
struct TableDailyBonus : WrappedTable<TableDailyBonus> {
    static constexpr const char* TABLE_NAME = "table_daily_bonus.json";

    std::vector<DailyBonusData> datas;
    auto& Contents() { return datas; }
};
