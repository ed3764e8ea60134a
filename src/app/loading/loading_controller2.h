#pragma once

#include "engine/engine.h"

// The screen between two scenes that fades out, and loads no bundles first.
class LoadingController2 : public Component {
    COMPONENT(LoadingController2, Component);

    void LoadNextScene(const std::string& sceneName, Action onHide, bool isAllowActiveScene);
    void AllowActiveScene(Action onHide = {});
};
