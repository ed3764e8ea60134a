#pragma once

#include "data/config/item_map_configure.h"
#include "data/config/table_file.h"
#include "engine/engine.h"

// The restaurants in map order. Every load hands them to APIItemMapSupport, which answers the look-ups.
struct TableMap : WrappedTable<TableMap> {
    static constexpr const char* TABLE_NAME = "table_map.json";

    // For developers' tools: the built-in copy, without the file service.
    static std::shared_ptr<TableMap> LoadLocalCfgEditor();
    void OnLoaded() const;

    std::vector<ItemMapConfigure> listItemMap;
    auto& Contents() { return listItemMap; }
};
