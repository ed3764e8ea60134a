#pragma once

#include "data/config/booster_item_cfg.h"
#include "data/config/table_file.h"
#include "data/currency/boost_type.h"
#include "engine/engine.h"

// The boosters, in the shop's order.
struct TableBooster : ObjectTable<TableBooster> {
    static constexpr const char* TABLE_NAME = "table_booster.json";

    // Null for a booster without a row. A sale changes nothing in it.
    const BoosterItemCfg* GetBoosterItemCfg(BOOST_TYPE type, bool /*withSale*/ = false) const {
        return FindIf(datas, [&](const BoosterItemCfg& row) { return row.type == static_cast<int>(type); });
    }

    std::vector<BoosterItemCfg> datas;
    FIELDS(datas);
};
