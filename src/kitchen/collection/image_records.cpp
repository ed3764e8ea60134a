/*
 * Picks the picture whose level range holds the level being played, or the level a developer
 * chose.
 */
#include "kitchen/collection/image_records.h"

#include "foundation/diagnostics/developer_seam.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {

const std::string& ImageByLevelData::GetImageName() const {
    const int level = DeveloperSeam::ChosenLevelOr(GameplayManager::CurrentLevel);
    // Both ends belong to the range: 5 to 10 includes 10.
    const ImageByLevelInfor* match =
        FindIf(items, [&](const ImageByLevelInfor& item) { return item.levelFrom <= level && level <= item.levelTo; });
    // The list must not be empty, or at(0) throws. The result refers into `items`.
    return match && !match->imageName.empty() ? match->imageName : items.at(0).imageName;
}

}  // namespace Gameplay
