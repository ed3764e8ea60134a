/*
 * Describes the kitchen pack's terms, goods and price, and the table that holds this single row.
 */
#pragma once

#include "data/config/level_configure.h"
#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// The pack that upgrades whole kitchens.
struct StarterPackV2Data {
    std::string title;
    LevelConfigure unlock_at;
    int discount = 0;
    std::vector<GameRewardItem> rewards;
    // In order: a purchase upgrades each of them and then opens the first one's upgrade screen.
    std::vector<int> upgrade_rest;
    // Seconds from the first pop to the end.
    int count_down = 0;
    std::string product_id;
    float price = 0;
    FIELDS(title, unlock_at, discount, rewards, upgrade_rest, count_down, product_id, price);
};

// Holds the one kitchen pack.
struct TableStarterPackV2 : WrappedTable<TableStarterPackV2> {
    static constexpr const char* TABLE_NAME = "table_starterpack_v2.json";

    StarterPackV2Data data;
    auto& Contents() { return data; }
};
