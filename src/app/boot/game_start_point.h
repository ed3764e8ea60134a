#pragma once

#include "content/download/starter_config.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

namespace RemoteFileSystem {
class FileService;
}

// Takes the game from launch to its first playable scene, behind the loading scene's bar. Each step waits for the
// bar's fake run to catch up before it starts (the step gate), so that the bar never jumps back.
class GameStartPoint : public SingletonPersistent<GameStartPoint> {
    COMPONENT(GameStartPoint, SingletonPersistent<GameStartPoint>);

    static constexpr float WAIT_SECONDS_WHEN_FULL = 0.75f;
    static constexpr float EXTRA_SPEED_LOADING = 2.0f;
    static constexpr float INTERPOLATION_THRESHOLD = 0.1f;
    static constexpr float INTERPOLATION_SPEED_MODIFIER = 0.4f;
    static constexpr const char* CONFIG_REMOTE_KEY = "starter_config_remote_prod";

    // Tells the downloads where to read the switches and the first session's mark.
    GameStartPoint();

    // Loads the tables, logs in and starts the services. A failing step ends the chain; the boot goes on.
    static void ReadDataConfigure();
    // The content update's callbacks; they skip the bar when there is none.
    static void OnUpdateText(const std::string& text);
    static void OnUpdatePercentProgress(float fraction);

    // Runs the step once the current fake run is full, at once when it is already.
    void TryRunNextStepOrWaitFakeProgress(Action nextStep);
    void SetupNewRunFakeProgress();
    void SetupNewRunRealProgress();
    void SetFinishCallback(Action callback) { finishCallback = std::move(callback); }
    void OnGameUpdateComplete();
    void LoadStarterConfig();
    void DisableFirstTimeUserMark() { IsFirstTimeUser = false; }

    // What the remote text gives, or nothing when it is no starter configuration.
    static std::optional<StarterConfig> ParseStarterConfig(const std::string& text);

    StarterConfig fallbackConfig;
    StarterConfig Config;
    // The first level's tutorial is unfinished; decided once, as the boot starts.
    bool IsFirstTimeUser = false;
    RemoteFileSystem::FileService* fileService = nullptr;

    float currentProcess = 0;
    float targetProcess = 1;
    float progressSpeed = 0;
    bool isFakeProgressRunning = false;
    bool isFakeProgressFinish = false;
    bool isFakeProgressExtraSpeed = false;
    Action finishCallback;

protected:
    void Start() override;
    void Update() override;

private:
    Routine CoWaitToStart();
    Routine CoFinishFakeProgress(int run);
    void OnInitializedFirebase();
    void FetchRemoteConfigure();
    void OnFetchDataAsync();
    void LoadFileMetas();
    void OnRemoteFileMetas(bool isSuccess);
    void ShowBar(const std::string& term);

    // Counts the fake runs, so that the pause after a full bar belongs to the run that filled it.
    int fakeRun = 0;
};
