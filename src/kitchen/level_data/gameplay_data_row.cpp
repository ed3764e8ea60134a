/*
 * Passes the level's mode code to the ConfigsManager singleton, which decides whether a mode
 * matches.
 */
#include "kitchen/level_data/gameplay_data_row.h"

#include "kitchen/config/configs_manager.h"

namespace Gameplay {

bool GameplayDataRow::IsMode(MODE_GAMEPLAY mode) const {
    return ConfigsManager::Instance()->IsGamePlayMode(mode, isFinish);
}

}  // namespace Gameplay
