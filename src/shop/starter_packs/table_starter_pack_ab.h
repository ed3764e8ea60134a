#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"
#include "shop/starter_packs/starter_pack_item_cfg.h"

// The packs of the test that offers one after each of certain levels.
struct TableStarterPackAB : ObjectTable<TableStarterPackAB> {
    static constexpr const char* TABLE_NAME = "table_starter_pack_ab.json";

    int count_down = 86400;
    std::vector<int> showLogic;  // The levels, in the order tried.
    std::vector<StarterPackItemCfg> data;
    FIELDS(count_down, showLogic, data);
};
