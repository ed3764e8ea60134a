/*
 * Falls back to one shared default-built table while the manager or its table is missing.
 */
#include "server/api/global_table.h"

#include "data/config/game_config_manager.h"

const TableGlobal& GlobalTable() {
    static const TableGlobal defaults;
    const auto config = GameConfigManager::Instance();
    return config && config->tableGlobal ? *config->tableGlobal : defaults;
}
