#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"
#include "ui/popups/loading_view.h"

// The screen between two scenes, with a tip to read. While one exists a scene change is under way. It loads the next
// scene with its activation held, and lets go of it on request; then it goes. The windows below the boot reach it
// through `LoadingView`, which it answers.
class LoadingController : public Singleton<LoadingController>, public LoadingView {
    COMPONENT(LoadingController, Singleton<LoadingController>);

    void LoadNextScene(const std::string& sceneName, Action onHide, bool isAllowActiveScene);
    // Waits for the load if need be; the scene activates 0.6 s later and the screen goes 0.4 s after that.
    void AllowActiveScene(Action onHide = {}) override;
    void ShowTips(bool active);

    Shared<SceneLoad> async;
    bool isLoadSceneFinish = false;
    Ref<Node> tipRoot;
    Ref<Text> txtTips;

protected:
    void Awake() override;

private:
    Routine LoadHeld(std::string sceneName, Action onHide, bool isAllowActiveScene);
    Routine ReleaseWhenLoaded(Action onHide);
};
