#include "drive/player.h"
#include "drive/sample.h"
#include "foundation/scenes/scene_name.h"
#include "ui/popups/ui_constants.h"

namespace {

// The whole map, in the shape that the screen asks for.
const drive::Sample kMap(UIConstants::UICanvasMap, [] {
    Scenes::Load(SceneName::SCENE_MAP);
    drive::RunFrames(2);
});

}  // namespace
