/*
 * Creates a loading screen and starts a scene load on the controller it carries. The callers
 * choose the screen, the tips and whether the scene may activate by itself. The waiting indicator
 * is reached the other way round, through a function handed to the popup manager.
 */
#include "app/loading/popup_manager_loading.h"

#include "app/loading/loading_controller.h"
#include "app/loading/loading_controller2.h"
#include "app/loading/loading_time.h"
#include "foundation/scenes/scene_name.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

void PopupManager::CreatLoadingScene(const std::string& sceneName, Action onHideLoadingCallBack,
                                     bool isAllowActiveScene, bool showTips) {
    const Ref<Node> screen = CreateLoadingScreen(UIConstants::UILoadingScene);
    // Without a screen no load starts, and the hide callback is not run.
    if (!screen) return;
    const Ref<LoadingController> loading = screen->GetComponent<LoadingController>();
    loading->ShowTips(showTips);
    loading->LoadNextScene(sceneName, onHideLoadingCallBack, isAllowActiveScene);
}

void PopupManager::CreateLoadingScene1(const std::string& sceneName, Action onHideLoadingCallBack,
                                       bool isAllowActiveScene) {
    const Ref<Node> screen = CreateLoadingScreen(UIConstants::UILoadingScene);
    if (!screen) return;
    screen->GetComponent<LoadingController>()->LoadNextScene(sceneName, onHideLoadingCallBack, isAllowActiveScene);
}

void PopupManager::CreateLoadingScene2(const std::string& sceneName, Action onHideLoadingCallBack,
                                       bool isAllowActiveScene) {
    const Ref<Node> screen = CreateLoadingScreen(UIConstants::UILoadingScene2);
    if (!screen) return;
    screen->GetComponent<LoadingController2>()->LoadNextScene(sceneName, onHideLoadingCallBack, isAllowActiveScene);
}

void PopupManager::CreatLoadingGamePlay(Action onLoaded, Action onHideLoadingCallBack) {
    const Ref<Node> screen = CreateLoadingScreen(UIConstants::UILoadingScene);
    if (!screen) return;
    // This runs on a 0.2 s timer and does not wait for the blank scene's load.
    UIUtils::DelayCall(0.2f, onLoaded);
    const Ref<LoadingController> loading = screen->GetComponent<LoadingController>();
    // Passing false keeps the blank scene held until AllowActiveScene is called on this
    // controller.
    loading->LoadNextScene(SceneName::SCENE_BLANK, onHideLoadingCallBack, false);
    loading->ShowTips(true);
}

// Must run before a waiting indicator is started through the popup manager.
void HandDownLoadingTime() {
    PopupManager::startLoadingTime = [](const Ref<UIPopWindows>& window, float time, Action onComplete,
                                        Vec2 worldPosition, bool enableTapClosed) {
        const Ref<LoadingTime> indicator = window.As<LoadingTime>();
        // The position has two coordinates, so (0, 0) becomes a zero vector and leaves the icon
        // where it is.
        indicator->OnLoading(time, onComplete, worldPosition);
        // Set on each start, so a value from an earlier showing does not carry over.
        indicator->enableClickClosed = enableTapClosed;
    };
}
