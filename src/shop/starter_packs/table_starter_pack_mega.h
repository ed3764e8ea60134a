/*
 * Gives the third pack's rows a file name and a list, which `Contents` exposes by reference to be
 * filled.
 */
#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"
#include "shop/starter_packs/starter_pack_item_cfg.h"

// Each restaurant's third starter pack.
struct TableStarterPackMega : WrappedTable<TableStarterPackMega> {
    static constexpr const char* TABLE_NAME = "table_starter_pack_mega.json";

    std::vector<StarterPackItemCfg> configs;
    auto& Contents() { return configs; }
};
