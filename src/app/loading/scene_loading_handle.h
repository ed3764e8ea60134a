#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Brings the boot to the map or, on the first launch, into the first level. The destination is loaded with its
// activation held, so that it is ready behind the loading bar, and it is let go through the boot's step gate.
class SceneLoadingHandle : public SingletonPersistent<SceneLoadingHandle> {
    COMPONENT(SceneLoadingHandle, SingletonPersistent<SceneLoadingHandle>);

    // Tells the update prompt how the start-up goes on to the map.
    SceneLoadingHandle();

    void LoadSceneMapFromDownload();
    // On a first launch it waits for the first level instead.
    void LoadToSceneMap(bool isAllowActiveScene, Action onLoaded = {});
    void LoadFirstGamePlay();
    // The host scene and the first level of that restaurant.
    void GoToGame(int idRest);
    // Releases the held destination.
    void AllowActiveScene();
    // Switches at once, with no loading screen.
    void OnLoadScene(const std::string& sceneName);

    // The held load: without isShowLoading the scene waits for AllowActiveScene and onLoaded never runs.
    Routine IEOnLoadScene(std::string sceneName, bool isAllowActiveScene, Action onLoaded, bool isShowLoading);

    // The analytics code of a scene: "S2" for the map, "S3" for the others.
    static std::string SceneCode(std::string_view activeScene);

    Shared<SceneLoad> loadingScene;
    // The first level's content has loaded; the readiness check consumes it.
    bool IsLoadedGameplay = false;
    RoutineHandle loaded_gameplay;
    Tween tweener;

protected:
    void Start() override;

private:
    Routine CheckGameplayLoaded();
    Routine ActivateFirstLevel();
    void OnSceneLoaded(const std::string& sceneName);

    // Both the content loader and the readiness check may release the first level; only the first counts.
    bool firstLevelReleased = false;
};
