#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Reports how long scenes take to load to the platform's performance telemetry.
class GamePerformanceManager : public SingletonPersistent<GamePerformanceManager> {
    COMPONENT(GamePerformanceManager, SingletonPersistent<GamePerformanceManager>);

    // Where the scene stands in the app's list of scenes, or -1.
    static int ScenePosition(std::string_view sceneName);

    // Each returns the recording's handle, which the caller stops once the scene has loaded.
    uint64_t TrackLoadingSceneByName(std::string_view sceneName);
    uint64_t TrackLoadingScene(int scenePosition);
    void StopTrackLoadingScene(uint64_t handle);
    uint64_t TrackLoadingFirstRun();

    // The tuner's annotation: the scene being loaded.
    struct Tuner {
        bool started = false;
        int annotation = 0;
    } tuner;

protected:
    void Start() override;
};
