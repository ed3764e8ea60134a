/*
 * Loads the next scene behind the loading screen and holds its activation until it is allowed.
 * Common bundles load first, then LoadHeld waits for the scene and sets isLoadSceneFinish, which
 * ReleaseWhenLoaded waits for before it activates the scene and destroys this screen.
 */
#include "app/loading/loading_controller.h"

#include "app/loading/loading_tips.h"
#include "app/probes/game_performance_manager.h"
#include "content/bundles/asset_bundle_loader.h"
#include "foundation/diagnostics/logger.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(LoadingController, tipRoot, txtTips);

namespace {

constexpr float kReadyProgress = 0.9f;
constexpr float kActivationDelay = 0.6f;
constexpr float kHideDelay = 0.4f;

}  // namespace

void LoadingController::Awake() {
    Base::Awake();
    find = []() -> LoadingView* { return Instance().Get(); };
}

void LoadingController::LoadNextScene(const std::string& sceneName, Action onHide, bool isAllowActiveScene) {
    AssetBundleLoader::Instance()->LoadAllAssetCommon(Bind([this, sceneName, onHide, isAllowActiveScene] {
        StartRoutine(LoadHeld(sceneName, onHide, isAllowActiveScene));
    }));
}

Routine LoadingController::LoadHeld(std::string sceneName, Action onHide, bool isAllowActiveScene) {
    async = Scenes::LoadAsync(sceneName);
    // Holds the scene back, so it cannot replace the loading screen until ReleaseWhenLoaded says
    // so.
    async->allowActivation = false;
    const Ref<GamePerformanceManager> performance = GamePerformanceManager::Instance();
    const uint64_t record = performance ? performance->TrackLoadingSceneByName(sceneName) : 0;
    // The wait holds its own reference to the load and does not depend on the member.
    const Shared<SceneLoad> load = async;
    co_await WaitUntil([load] { return load->progress >= kReadyProgress; });
    isLoadSceneFinish = true;
    if (isAllowActiveScene) AllowActiveScene(onHide);
    if (performance) performance->StopTrackLoadingScene(record);
}

// May be called before the scene is ready, since the routine waits for the flag, but LoadNextScene
// must have been called or the wait does not end.
void LoadingController::AllowActiveScene(Action onHide) {
    StartRoutine(ReleaseWhenLoaded(std::move(onHide)));
}

Routine LoadingController::ReleaseWhenLoaded(Action onHide) {
    co_await WaitUntil([this] { return isLoadSceneFinish; });
    co_await WaitRealSeconds(kActivationDelay);
    async->allowActivation = true;
    // The screen covers the scene for another 0.4 seconds after activation, so it goes at least
    // one real second after the load is ready.
    co_await WaitRealSeconds(kHideDelay);
    Destroy(node());
    Logger::Instance()->Debug("LoadingController", "AllowActiveScene Destroy LoadingController");
    if (onHide) onHide();
}

void LoadingController::ShowTips(bool active) {
    tipRoot->SetActive(active);
    if (active) I18nExtension::SetTextI18n(txtTips, LoadingTips::Pick(LoadingTips::Transition()));
}
