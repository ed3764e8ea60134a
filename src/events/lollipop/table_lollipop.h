#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"

// One level of the lollipop generator.
struct LollipopConfigure {
    int level = 1;
    int reward = 1;
    int time_wait = 43200;
    int price_upgrade = 99;  // An earlier price, kept for the level migration.
    int capacity = 15;
    int upgrade_capacity_cost = 100;
    OrderedMap<int, int> costs_speed_up = {{10800, 10}, {7200, 8}, {3600, 6}, {0, 4}};  // Gems by seconds left.
    FIELDS(level, reward, time_wait, price_upgrade, capacity, upgrade_capacity_cost, costs_speed_up);
};

// The generator's levels, in order.
struct TableLollipop : WrappedTable<TableLollipop> {
    static constexpr const char* TABLE_NAME = "table_lollipop.json";

    std::vector<LollipopConfigure> data;
    auto& Contents() { return data; }

    void OnLoaded() const;
};
