#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"
#include "shop/starter_packs/starter_pack_item_cfg.h"

// Each restaurant's pack for a player who keeps losing.
struct TableStarterPackFailure : WrappedTable<TableStarterPackFailure> {
    static constexpr const char* TABLE_NAME = "table_starter_pack_failure.json";

    std::vector<StarterPackItemCfg> configs;
    auto& Contents() { return configs; }
};
