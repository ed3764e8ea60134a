/*
 * Names the file of the second pack and holds its rows, which `Contents` hands out by reference
 * for loading.
 */
#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"
#include "shop/starter_packs/starter_pack_item_cfg.h"

// Each restaurant's second starter pack.
struct TableStarterPackSuper : WrappedTable<TableStarterPackSuper> {
    static constexpr const char* TABLE_NAME = "table_starter_pack_super.json";

    std::vector<StarterPackItemCfg> configs;
    auto& Contents() { return configs; }
};
