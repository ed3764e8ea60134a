/*
 * Loads the next scene with its activation held and waits until the load reports 0.9.
 * AllowActiveScene then lets the scene in, either straight from that routine or on a later call.
 * The release fades the screen over 0.6 real seconds and destroys its node 0.4 s after that, just
 * before onHide runs.
 */
#include "app/loading/loading_controller2.h"

#include "app/probes/game_performance_manager.h"

COMPONENT_FIELDS(LoadingController2, imgBg);

namespace {

constexpr float kReadyProgress = 0.9f;
constexpr float kFadeSeconds = 0.6f;
constexpr float kHideDelay = 0.4f;

}  // namespace

void LoadingController2::LoadNextScene(const std::string& sceneName, Action onHide, bool isAllowActiveScene) {
    StartRoutine(LoadHeld(sceneName, std::move(onHide), isAllowActiveScene));
}

Routine LoadingController2::LoadHeld(std::string sceneName, Action onHide, bool isAllowActiveScene) {
    async = Scenes::LoadAsync(sceneName);
    async->allowActivation = false;
    const Ref<GamePerformanceManager> performance = GamePerformanceManager::Instance();
    const uint64_t record = performance ? performance->TrackLoadingSceneByName(sceneName) : 0;
    // The wait keeps its own share of the load, so a later call that replaces `async` does not
    // change what this routine watches.
    const Shared<SceneLoad> load = async;
    co_await WaitUntil([load] { return load->progress >= kReadyProgress; });
    if (performance) performance->StopTrackLoadingScene(record);
    if (isAllowActiveScene) AllowActiveScene(onHide);
}

void LoadingController2::AllowActiveScene(Action onHide) {
    // Before a load has begun there is nothing to release, and onHide is not run.
    if (!async) return;
    async->allowActivation = true;
    Tween::FadeGroup(imgBg, 0, kFadeSeconds).SetRealTime().OnComplete(Bind([this, onHide] {
        Tween::Delay(kHideDelay, Bind([this, onHide] {
                         Destroy(node());
                         if (onHide) onHide();
                     }))
            .SetRealTime();
    }));
}
