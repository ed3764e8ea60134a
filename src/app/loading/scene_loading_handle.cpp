/*
 * Loads what follows the boot and holds it until the step gate lets it through. A returning player
 * gets the common bundles and then the map scene; its closing tween asks the gate to release it.
 * On a first launch the audio and common bundles come first, then the blank scene and the first
 * level load side by side. There the release can be asked for twice, by the level's callback and
 * by a check that polls IsLoadedGameplay, and firstLevelReleased lets one through. Both ways end
 * in AllowActiveScene, which needs loadingScene to be set by then.
 */
#include "app/loading/scene_loading_handle.h"

#include "app/boot/game_start_point.h"
#include "app/probes/game_performance_manager.h"
#include "content/bundles/asset_bundle_loader.h"
#include "content/update/download_controller.h"
#include "content/update/update_version_controller.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/time_measure.h"
#include "foundation/scenes/scene_name.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_constant.h"
#include "ui/top_bar/ui_topbar_manager.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(SceneLoadingHandle);

namespace {

constexpr float kReadyProgress = 0.9f;
constexpr float kWaitAroundLoad = 0.2f;
constexpr float kClosingSeconds = 1;
constexpr float kReadinessInterval = 1;
constexpr float kFirstLevelActivationDelay = 1;
constexpr float kFirstLevelStartDelay = 0.7f;

bool IsFirstTimeUser() {
    const Ref<GameStartPoint> boot = GameStartPoint::Instance();
    return boot && boot->IsFirstTimeUser;
}

// The step gate holds each step until the bar has caught up; without a boot there is nothing to wait for.
void PassToStepGate(Action step) {
    if (const Ref<GameStartPoint> boot = GameStartPoint::Instance()) {
        boot->TryRunNextStepOrWaitFakeProgress(std::move(step));
    } else {
        step();
    }
}

void PrepareTopBarHidden() {
    if (const Ref<UITopbarManager> topBar = UITopbarManager::Instance()) topBar->ShowTopbarMap(0);
}

// Gives 0 when there is no performance manager.
uint64_t TrackLoading(std::string_view sceneName) {
    const Ref<GamePerformanceManager> performance = GamePerformanceManager::Instance();
    return performance ? performance->TrackLoadingSceneByName(sceneName) : 0;
}

void StopTrackLoading(uint64_t handle) {
    if (const Ref<GamePerformanceManager> performance = GamePerformanceManager::Instance()) {
        performance->StopTrackLoadingScene(handle);
    }
}

float BarFill() {
    const Ref<DownloadController> bar = DownloadController::Instance();
    return bar ? bar->GetCurrentProcessValue() : 0;
}

}  // namespace

SceneLoadingHandle::SceneLoadingHandle() {
    // Captures nothing and looks the instance up when it is called, so the prompt holds no
    // reference to this object.
    UpdateVersionController::goOnToMap = [] { SceneLoadingHandle::Instance()->OnLoadScene(SceneName::SCENE_MAP); };
}

void SceneLoadingHandle::Start() {
    Scenes::Loaded().Add(this, &SceneLoadingHandle::OnSceneLoaded);
}

std::string SceneLoadingHandle::SceneCode(std::string_view activeScene) {
    return activeScene == SceneName::SCENE_MAP ? "S2" : "S3";
}

void SceneLoadingHandle::OnSceneLoaded(const std::string& sceneName) {
    Log::Trace("OnSceneLoaded : " + sceneName);
    // The code comes from the active scene, not from the name the event carries.
    GameAnalyticManager::TrackScene(SceneCode(Scenes::ActiveName()));
}

// Waits 0.2 s, loads to 0.9 with activation held, then waits another 0.2 s, which the tracked time
// includes. With isShowLoading a tween of one second follows before the scene may activate and
// onLoaded runs.
Routine SceneLoadingHandle::IEOnLoadScene(std::string sceneName, bool isAllowActiveScene, Action onLoaded,
                                          bool isShowLoading) {
    co_await WaitSeconds(kWaitAroundLoad);
    // Stored as soon as the load begins, so AllowActiveScene can release it even before it reaches
    // 0.9.
    loadingScene = Scenes::LoadAsync(sceneName);
    loadingScene->allowActivation = false;
    const uint64_t record = TrackLoading(sceneName);
    // The wait and the tween keep this load, even if another call replaces loadingScene meanwhile.
    const Shared<SceneLoad> load = loadingScene;
    co_await WaitUntil([load] { return load->progress >= kReadyProgress; });
    co_await WaitSeconds(kWaitAroundLoad);
    StopTrackLoading(record);
    if (!isShowLoading) co_return;

    // It draws nothing: it only gives the bar's last run its second.
    tweener = Tween::Value(BarFill(), 1, kClosingSeconds, [](float) {})
                  .SetEase(Ease::Linear)
                  .OnComplete([load, isAllowActiveScene, onLoaded] {
                      // When this is false, onLoaded has to see to the release; the map's start-up
                      // does so through the step gate.
                      if (isAllowActiveScene) load->allowActivation = true;
                      if (onLoaded) onLoaded();
                  });
}

void SceneLoadingHandle::LoadSceneMapFromDownload() {
    TimeMeasure::Instance()->Start("LoadSceneMapFromDownload");
    AssetBundleLoader::Instance()->LoadAllAssetCommon(Bind([this] {
        // When an update is needed the chain ends here, and the start-up goes on only through
        // goOnToMap, which switches to the map directly.
        if (UpdateVersionController::NeedUpdateVersion()) return;
        PrepareTopBarHidden();
        LoadToSceneMap(false, Bind([this] {
                           TimeMeasure::Instance()->End("LoadSceneMapFromDownload");
                           PassToStepGate(Bind(&SceneLoadingHandle::AllowActiveScene));
                       }));
    }));
}

// On a first launch neither argument is used: the release comes from the level's own load and the
// polling below.
void SceneLoadingHandle::LoadToSceneMap(bool isAllowActiveScene, Action onLoaded) {
    if (!IsFirstTimeUser()) {
        StartRoutine(IEOnLoadScene(SceneName::SCENE_MAP, isAllowActiveScene, std::move(onLoaded), true));
        return;
    }
    // Stopping the earlier check keeps a repeated call from leaving two loops running.
    loaded_gameplay.Stop();
    loaded_gameplay = StartRoutine(CheckGameplayLoaded());
}

// Looks at the flag once per real second. The loop has no end of its own; ActivateFirstLevel stops
// it.
Routine SceneLoadingHandle::CheckGameplayLoaded() {
    while (true) {
        // Reading the flag also lowers it, so one loaded level makes this loop ask the gate once.
        if (std::exchange(IsLoadedGameplay, false)) {
            PassToStepGate(Bind(&SceneLoadingHandle::AllowActiveScene));
        } else {
            Log::Trace("scene not ready");
        }
        co_await WaitRealSeconds(kReadinessInterval);
    }
}

void SceneLoadingHandle::LoadFirstGamePlay() {
    TimeMeasure::Instance()->Start("LoadFirstGamePlay");
    const int firstRestaurant = APIItemMapSupport::GetFirstRestTaurant();
    GameplayManager::CurrentRestaurant = firstRestaurant;
    GameAnalyticManager::TrackEvent("Load_Bundle_Start");
    TimeMeasure::Instance()->Start("AssetBundleLoader.LoadAudioBundleGamePlay");
    // Both callbacks go on to the same level. Only the first reports the bundle's end and the
    // level's start to analytics.
    AssetBundleLoader::Instance()->LoadAudioBundleGamePlay(
        firstRestaurant, Bind([this, firstRestaurant] {
            TimeMeasure::Instance()->End("AssetBundleLoader.LoadAudioBundleGamePlay");
            GameAnalyticManager::TrackEvent("Load_Bundle_End");
            GameAnalyticManager::TrackEvent("Load_Gameplay_Start");
            GoToGame(firstRestaurant);
        }),
        Bind([this, firstRestaurant] {
            TimeMeasure::Instance()->End("AssetBundleLoader.LoadAudioBundleGamePlay");
            GoToGame(firstRestaurant);
        }));
}

void SceneLoadingHandle::GoToGame(int idRest) {
    // Lowered for each new run, or a release from an earlier one would make AllowActiveScene
    // ignore this level.
    firstLevelReleased = false;
    TimeMeasure::Instance()->Start("AssetBundleLoader.LoadAllAssetCommon");
    AssetBundleLoader::Instance()->LoadAllAssetCommon(Bind([this, idRest] {
        TimeMeasure::Instance()->End("AssetBundleLoader.LoadAllAssetCommon");
        TimeMeasure::Instance()->Start("IEOnLoadScene.SCENE_BLANK");
        // The routine is not awaited, so the scene and the level load at the same time. With
        // isShowLoading false it leaves the scene held.
        StartRoutine(IEOnLoadScene(
            SceneName::SCENE_BLANK, false, [] { TimeMeasure::Instance()->End("IEOnLoadScene.SCENE_BLANK"); }, false));
        DeveloperSeam::ReportMeasure("LoadGameplay");
        LoadRestaurantManager::Instance()->LoadGameplay(idRest, 1, 1, nullptr, Bind([this] {
                                                            PrepareTopBarHidden();
                                                            // Raised for CheckGameplayLoaded, while the next
                                                            // line asks the gate at once. If the check runs, it
                                                            // finds the flag within about a second and asks
                                                            // again.
                                                            IsLoadedGameplay = true;
                                                            PassToStepGate(Bind(&SceneLoadingHandle::AllowActiveScene));
                                                            DeveloperSeam::ReportMeasure("EndLoadGameplay");
                                                        }),
                                                        false, std::nullopt, true);
    }));
}

// Reached through the step gate. A returning player's scene is let go immediately; the first level
// goes through a timed sequence.
void SceneLoadingHandle::AllowActiveScene() {
    TimeMeasure::Instance()->End("Loading");
    if (!IsFirstTimeUser()) {
        if (loadingScene) loadingScene->allowActivation = true;
        return;
    }
    // The exchange returns the old value: the first call reads false and goes on, a second reads
    // true and stops here.
    if (std::exchange(firstLevelReleased, true)) return;
    StartRoutine(ActivateFirstLevel());
}

// The order matters: the scene is let in after 1 s, and the level starts 0.7 s after that, 1.7 s
// in all. The gap gives the scene time to activate before GameplayManager is used.
Routine SceneLoadingHandle::ActivateFirstLevel() {
    co_await WaitRealSeconds(kFirstLevelActivationDelay);
    if (loadingScene) loadingScene->allowActivation = true;
    if (const Ref<GameStartPoint> boot = GameStartPoint::Instance()) boot->DisableFirstTimeUserMark();
    AudioConstant::locationAudio = LocationAudio::GamePlay;
    // The level is on its way in, so the readiness check has nothing left to wait for.
    loaded_gameplay.Stop();
    GameAnalyticManager::TimeToGameplay = static_cast<float>(Clock::RealTime());
    GameAnalyticManager::TrackingTimeFirstOpen();
    GameAnalyticManager::TrackEvent("Load_Gameplay_End");
    co_await WaitRealSeconds(kFirstLevelStartDelay);
    GameplayManager::Instance()->OnStartGameplay(true);
}

void SceneLoadingHandle::OnLoadScene(const std::string& sceneName) {
    Scenes::Load(sceneName);
}
