// Switched-off bodies of the features in this folder that are not built yet.

#include "kitchen/level_data/gameplay_data_manager.h"

namespace Gameplay {

bool GameplayDataRow::IsMode(MODE_GAMEPLAY) const {
    return false;
}

std::string GameplayDataManager::GetGamePlayDBVersion() const {
    return {};
}

}  // namespace Gameplay
