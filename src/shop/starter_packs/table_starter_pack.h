#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"
#include "shop/starter_packs/starter_pack_item_cfg.h"

// The welcome packs, and the terms of the super and mega packs that follow them.
struct TableStarterPack : ObjectTable<TableStarterPack> {
    static constexpr const char* TABLE_NAME = "table_starter_pack.json";

    int mapId = 0;
    int type = 0;
    int ab_test_logic = 0;  // 1 puts the packs of TableStarterPackAB in place of all three.
    int count_down = 86400;
    int count_down_mega = 172800;
    int count_down_super = 172800;
    int super_pack_discount = 60;
    int mega_pack_discount = 70;
    std::vector<StarterPackItemCfg> listCfg;
    FIELDS(mapId, type, ab_test_logic, count_down, count_down_mega, count_down_super, super_pack_discount,
           mega_pack_discount, listCfg);
};
