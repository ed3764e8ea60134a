#include "drive/sample.h"
#include "foundation/scenes/scene_name.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// Long enough to look at; the screens that hold a scene back stay until it is let go.
constexpr float kIndicatorSeconds = 60;

const drive::Sample kLoadingScene(UIConstants::UILoadingScene, [] {
    PopupManager::Instance()->CreatLoadingScene(SceneName::SCENE_MAP, {}, false, true);
});

const drive::Sample kLoadingScene2(UIConstants::UILoadingScene2, [] {
    PopupManager::Instance()->CreateLoadingScene2(SceneName::SCENE_MAP, {}, false);
});

const drive::Sample kLoadingTime(UIConstants::UILoadingTime, [] { UIUtils::ShowLoadIndicator(kIndicatorSeconds); });

// The title is a scene of its own, which the game opens only when it starts on it.
const drive::Sample kTitle("Prefabs/Loading/TitleScreen", [] { Scenes::Load(SceneName::SCENE_START_GAME); });

}  // namespace
