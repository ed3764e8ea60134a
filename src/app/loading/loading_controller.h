#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The screen between two scenes, with a tip to read.
class LoadingController : public Singleton<LoadingController> {
    COMPONENT(LoadingController, Singleton<LoadingController>);

    void LoadNextScene(const std::string& sceneName, Action onHide, bool isAllowActiveScene);
    void AllowActiveScene(Action onHide = {});
    void ShowTips(bool active);
};
