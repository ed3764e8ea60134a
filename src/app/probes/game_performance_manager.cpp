/*
 * Wraps the platform's recordings of loading time and annotates each with the scene that is
 * loading. Scene loads and the first run both go through StartRecording, which writes the
 * annotation to the tuner and returns a handle; the caller passes that handle to
 * StopTrackLoadingScene to end the recording.
 */
#include "app/probes/game_performance_manager.h"

#include "foundation/scenes/scene_name.h"
#include "platform/performance_telemetry.h"

COMPONENT_FIELDS(GamePerformanceManager);

namespace {

// The scenes in the order of the app's list; the telemetry names each by its place plus one, and 0 is invalid.
constexpr std::string_view kSceneList[] = {SceneName::SCENE_DOWNLOAD_DATA, SceneName::SCENE_MAP, SceneName::SCENE_BLANK,
                                           SceneName::SCENE_EMPTY};

uint64_t StartRecording(GamePerformanceManager::Tuner& tuner, platform::LoadingState state, int scenePosition) {
    // SCENE_MAP is at position 1, so it is sent as 2; an unknown name gives -1 and so 0, the
    // invalid value.
    tuner.annotation = scenePosition + 1;
    return platform::PerformanceTelemetry::Get().StartRecordingLoadingTime(state, tuner.annotation);
}

}  // namespace

void GamePerformanceManager::Start() {
    platform::PerformanceTelemetry& telemetry = platform::PerformanceTelemetry::Get();
    telemetry.EnableLocalEndpoint();
    telemetry.StartTuner();
    tuner.started = true;
    // Uploads are the service's business.
    telemetry.onUploadTelemetry.Add(this, [](bool) {});
}

int GamePerformanceManager::ScenePosition(std::string_view sceneName) {
    const auto found = std::find(std::begin(kSceneList), std::end(kSceneList), sceneName);
    return found == std::end(kSceneList) ? -1 : static_cast<int>(found - std::begin(kSceneList));
}

uint64_t GamePerformanceManager::TrackLoadingSceneByName(std::string_view sceneName) {
    return TrackLoadingScene(ScenePosition(sceneName));
}

uint64_t GamePerformanceManager::TrackLoadingScene(int scenePosition) {
    return StartRecording(tuner, platform::LoadingState::InterLevel, scenePosition);
}

void GamePerformanceManager::StopTrackLoadingScene(uint64_t handle) {
    platform::PerformanceTelemetry::Get().StopRecordingLoadingTime(handle);
}

uint64_t GamePerformanceManager::TrackLoadingFirstRun() {
    // The first run is filed under SCENE_BLANK, so its annotation is 3; the loading state tells it
    // from an ordinary load of that scene.
    return StartRecording(tuner, platform::LoadingState::FirstRun, ScenePosition(SceneName::SCENE_BLANK));
}
