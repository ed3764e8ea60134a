#pragma once

#include "engine/engine.h"

// The screen between two scenes that loads no bundles first, and whose background fades out as the scene activates.
class LoadingController2 : public Component {
    COMPONENT(LoadingController2, Component);

    void LoadNextScene(const std::string& sceneName, Action onHide, bool isAllowActiveScene);
    void AllowActiveScene(Action onHide = {});

    Shared<SceneLoad> async;
    Ref<Image> imgBg;

private:
    Routine LoadHeld(std::string sceneName, Action onHide, bool isAllowActiveScene);
};
