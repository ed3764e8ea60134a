/*
 * Answers two static questions about the map from global state, so neither needs a map on screen.
 */
#include "ui/map_view/map_view.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "foundation/values/played_level.h"

int MapView::Restaurant() {
    return PlayedLevel::restaurant;
}

const TableGlobal& MapView::Settings() {
    return *GameConfigManager::Instance()->tableGlobal;
}
