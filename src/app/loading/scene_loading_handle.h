#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Brings the boot to the map or to the first level, and switches scenes.
class SceneLoadingHandle : public SingletonPersistent<SceneLoadingHandle> {
    COMPONENT(SceneLoadingHandle, SingletonPersistent<SceneLoadingHandle>);

    void LoadToSceneMap(bool isAllowActiveScene, Action onLoaded = {});
    // Switches at once, with no loading screen.
    void OnLoadScene(const std::string& sceneName);
};
