/*
 * Turns a complaint about level data into a thrown Error, stamped with the time and with
 * GameplayManager's current restaurant, level and class.
 */
#include "kitchen/level_data/level_data_error.h"

#include "foundation/diagnostics/developer_seam.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {

void LevelDataError::Raise(const std::string& log) {
    const std::string message =
        Format("[{}, R: {}, L: {}, C: {}]\n\n{}", DateTime::Now().ToString("HH:mm"), GameplayManager::CurrentRestaurant,
               GameplayManager::CurrentLevel, GameplayManager::CurrentClass, log);
    // Has to come before the throw, since nothing after that runs.
    DeveloperSeam::ShowLevelDataError(message);
    throw Error(message);
}

void LevelDataError::Clear() {
    DeveloperSeam::ClearLevelDataError();
}

}  // namespace Gameplay
