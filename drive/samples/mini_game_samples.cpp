#include "drive/player.h"
#include "drive/sample.h"
#include "foundation/scenes/scene_name.h"
#include "progression/level_select/ui_select_level.h"
#include "ui/popups/popup_manager.h"

namespace {

// Over the map, as the first restaurant's last gift leads into it.
const drive::Sample kMiniGame(UIConstants::UIMiniGame, [] {
    Scenes::Load(SceneName::SCENE_MAP);
    drive::RunFrames(2);
    PopupManager::Open(UIConstants::UIMiniGame);
});

}  // namespace
