#pragma once

#include "engine/engine.h"

// The screen between two scenes that loads no bundles first; it fades out over the new scene.
class LoadingController2 : public Component {
    COMPONENT(LoadingController2, Component);

    void LoadNextScene(const std::string& sceneName, Action onHide, bool isAllowActiveScene);
    void AllowActiveScene(Action onHide = {});

    Shared<SceneLoad> async;
    Ref<CanvasGroup> imgBg;

private:
    Routine LoadHeld(std::string sceneName, Action onHide, bool isAllowActiveScene);
};
