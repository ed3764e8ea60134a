#include "kitchen/collection/image_records.h"

#include "developer/debug/debug_go.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {

const std::string& ImageByLevelData::GetImageName() const {
    const int level = DebugGo::IsInstanced() ? DebugGo::Instance()->levelCheat : GameplayManager::CurrentLevel;
    const ImageByLevelInfor* match =
        FindIf(items, [&](const ImageByLevelInfor& item) { return item.levelFrom <= level && level <= item.levelTo; });
    return match && !match->imageName.empty() ? match->imageName : items.at(0).imageName;
}

}  // namespace Gameplay
