/*
 * Runs the boot as a chain of callbacks: Firebase, the remote fetch, the starter configuration,
 * the file metas, then the content update or, offline, the table set-up, and last the first level
 * or the map. After Firebase and after the fetch the next step passes a gate, which holds it in
 * `finishCallback` until `Update` has filled the fake bar. The asynchronous answers check
 * `IsAlive` before they touch any state. Most failures on the way are tracked and passed over, so
 * that the player still reaches a scene.
 */
#include "app/boot/game_start_point.h"

#include "app/boot/game_update_processor.h"
#include "app/loading/scene_loading_handle.h"
#include "content/download/download_rules.h"
#include "content/files/service_container.h"
#include "content/update/download_controller.h"
#include "data/remote/firebase_controller.h"
#include "foundation/diagnostics/logger.h"
#include "foundation/diagnostics/time_measure.h"
#include "progression/rules/api_level_support.h"
#include "server/network/internet_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(GameStartPoint, fallbackConfig);

namespace {

// Waited twice, before and after the first fake run begins, so Firebase is asked for after about
// half a second.
constexpr float kWaitBeforeStart = 0.25f;

void TrackBoot(std::string_view event) {
    GameAnalyticManager::TrackEvent(event);
}

void RunSetUpChain() {
    TrackBoot("Load_Config_Start");
    GameStartPoint::ReadDataConfigure();
    TrackBoot("Load_Config_End");
}

// Read when the downloads need them, from the start point that stands then.
void ShareWithDownloads() {
    // The lambdas look the instance up on each call instead of capturing `this`, so they cannot
    // hold a destroyed start point. With none standing, the downloads get a default configuration
    // and no first-session mark.
    DownloadRules::switchesOfStartPoint = [] {
        const Ref<GameStartPoint> startPoint = GameStartPoint::Instance();
        return startPoint ? startPoint->Config : StarterConfig();
    };
    DownloadRules::firstTimeUserOfStartPoint = [] {
        const Ref<GameStartPoint> startPoint = GameStartPoint::Instance();
        return startPoint && startPoint->IsFirstTimeUser;
    };
}

}  // namespace

GameStartPoint::GameStartPoint() {
    ShareWithDownloads();
}

void GameStartPoint::Start() {
    TrackBoot("Game_Loading_Start");
    TimeMeasure::Instance()->Start("Loading");
    // A borrowed pointer, which has to be set before `LoadFileMetas` uses it.
    fileService = Cores::ServiceContainer::Instance()->FileService();
    ShowBar("initialize_game");
    // Gives readers the fallback switches until `LoadStarterConfig` settles the configuration.
    Config = fallbackConfig;
    IsFirstTimeUser = APILevelSupport::IsFirstTimePlay();
    StartRoutine(CoWaitToStart());
}

void GameStartPoint::ShowBar(const std::string& term) {
    if (const Ref<DownloadController> bar = DownloadController::Instance()) {
        bar->ShowProgressBar(I18nExtension::GetTextI18n(term));
        bar->UpdateProgressBarProgress(0);
    }
}

Routine GameStartPoint::CoWaitToStart() {
    co_await WaitSeconds(kWaitBeforeStart);
    SetupNewRunFakeProgress();
    co_await WaitSeconds(kWaitBeforeStart);
    TrackBoot("Initialize_Firebase");
    const Ref<FirebaseController> firebase = FirebaseController::Instance();
    // A service that is up already calls nothing back.
    if (firebase->IsFirebaseReady()) {
        OnInitializedFirebase();
    } else {
        firebase->Initialize(Bind(&GameStartPoint::OnInitializedFirebase));
    }
}

void GameStartPoint::OnInitializedFirebase() {
    // A boot that was cut short goes no further.
    if (!IsAlive()) return;
    TrackBoot("Initialize_Firebase_Complete");
    TryRunNextStepOrWaitFakeProgress(Bind(&GameStartPoint::FetchRemoteConfigure));
}

// Begins a new fake run, so the fetch has its own bar to fill and the gate after it waits for that
// run and not for the previous one.
void GameStartPoint::FetchRemoteConfigure() {
    SetupNewRunFakeProgress();
    ShowBar("fetch_remote_configure");
    TrackBoot("Fetch_Data_Firebase");
    TimeMeasure::Instance()->Start("FirebaseController.FetchDataAsync");
    FirebaseController::Instance()->FetchDataAsync(Bind(&GameStartPoint::OnFetchDataAsync));
}

// No success flag arrives here. A fetch that brought no text shows up later, when
// `LoadStarterConfig` finds the value empty and takes the fallback.
void GameStartPoint::OnFetchDataAsync() {
    if (!IsAlive()) return;
    TrackBoot("Fetch_Data_Firebase_Complete");
    TimeMeasure::Instance()->End("FirebaseController.FetchDataAsync");
    TimeMeasure::Instance()->Start("GameUpdateProcessor");
    TryRunNextStepOrWaitFakeProgress(Bind(&GameStartPoint::LoadFileMetas));
}

void GameStartPoint::LoadFileMetas() {
    // The configuration is settled first, because the downloads read their switches from `Config`.
    LoadStarterConfig();
    fileService->FetchRemoteFileMetas(Bind(&GameStartPoint::OnRemoteFileMetas));
}

// Each of the three failures is only tracked; none stops the boot.
void GameStartPoint::OnRemoteFileMetas(bool isSuccess) {
    if (!IsAlive()) return;
    if (!isSuccess) TrackBoot("LoadRemoteFileMetas_Error");
    if (!fileService->LoadOldEcoDefines()) TrackBoot("LoadOldEcoDefines_Error");
    if (!fileService->LoadInBuildFileMetas()) TrackBoot("LoadInBuildFileMetas_Error");

    const bool hasInternet = InternetManager::HasInternet();
    if (hasInternet) {
        // Ends the fake run, so that `Update` stops writing to the bar that the processor's
        // percentages now drive.
        SetupNewRunRealProgress();
        Make<GameUpdateProcessor>(&GameStartPoint::OnUpdateText, &GameStartPoint::OnUpdatePercentProgress,
                                  Bind(&GameStartPoint::OnGameUpdateComplete))
            ->Start();
        return;
    }
    Logger::Instance()->Debug("GameStartPoint", "Ignore GameUpdateProcessor IsFirstTimeUser={0} hasInternet={1}",
                              {IsFirstTimeUser, hasInternet});
    // Offline there is no processor, so the tables are read here and the completion is called
    // directly.
    RunSetUpChain();
    OnGameUpdateComplete();
}

// Both the online and the offline path end here. It closes the time measure that
// `OnFetchDataAsync` opened.
void GameStartPoint::OnGameUpdateComplete() {
    if (!IsAlive()) return;
    TimeMeasure::Instance()->End("GameUpdateProcessor");
    TrackBoot("Game_Loading_Complete");
    SetupNewRunFakeProgress();
    ShowBar("go_to_game");
    if (IsFirstTimeUser) {
        SceneLoadingHandle::Instance()->LoadFirstGamePlay();
    } else {
        SceneLoadingHandle::Instance()->LoadSceneMapFromDownload();
    }
}

void GameStartPoint::OnUpdateText(const std::string& text) {
    if (const Ref<DownloadController> bar = DownloadController::Instance()) bar->UpdateProgressBarText(text);
}

void GameStartPoint::OnUpdatePercentProgress(float fraction) {
    if (const Ref<DownloadController> bar = DownloadController::Instance()) bar->UpdateProgressBarProgress(fraction);
}

// --- The fake bar and the step gate ---

void GameStartPoint::SetupNewRunFakeProgress() {
    ++fakeRun;
    isFakeProgressFinish = false;
    isFakeProgressRunning = true;
    isFakeProgressExtraSpeed = false;
    currentProcess = 0;
    targetProcess = 1;
}

void GameStartPoint::SetupNewRunRealProgress() {
    isFakeProgressRunning = false;
    if (const Ref<DownloadController> bar = DownloadController::Instance()) bar->UpdateProgressBarProgress(0);
}

// A full bar lets the step start at once, even during the pause after filling. Otherwise the step
// is stored and the bar speeds up. There is room for one step: a second one stored before the bar
// is full replaces the first.
void GameStartPoint::TryRunNextStepOrWaitFakeProgress(Action nextStep) {
    if (isFakeProgressFinish) {
        isFakeProgressRunning = false;
        nextStep();
        return;
    }
    finishCallback = std::move(nextStep);
    isFakeProgressExtraSpeed = true;
}

void GameStartPoint::Update() {
    if (!isFakeProgressRunning || isFakeProgressFinish || currentProcess >= targetProcess) return;

    const float remaining = targetProcess - currentProcess;
    const bool hurry = isFakeProgressExtraSpeed || remaining < INTERPOLATION_THRESHOLD;
    // The speed shrinks with the distance left: 0.4 per second at the start, 0.2 at half. Below
    // 0.1 left it jumps to 2, since the shrinking speed alone would never reach the end. The bar
    // thus fills in about six seconds unaided, or in half a second from zero once a step waits.
    progressSpeed = hurry ? EXTRA_SPEED_LOADING : INTERPOLATION_SPEED_MODIFIER * remaining;
    currentProcess += progressSpeed * Clock::DeltaTime();
    if (currentProcess >= targetProcess) {
        currentProcess = targetProcess;
        // Set before the pause begins, so a step that arrives during the pause need not wait for
        // it.
        isFakeProgressFinish = true;
        StartRoutine(CoFinishFakeProgress(fakeRun));
    }
    if (const Ref<DownloadController> bar = DownloadController::Instance()) {
        bar->UpdateProgressBarProgress(currentProcess);
        // Rounding down shows 100 only when the bar is full: 0.999 still reads 99.
        bar->UpdateTextProgressInner(FloorToInt(currentProcess * 100));
    }
}

Routine GameStartPoint::CoFinishFakeProgress(int run) {
    co_await WaitSeconds(WAIT_SECONDS_WHEN_FULL);
    // A step that came during the pause may have begun a new run, which is not this pause's to end.
    if (run != fakeRun) co_return;
    // Cleared before the step runs, because the step may begin a new run that sets it again.
    isFakeProgressRunning = false;
    // The callback is taken out before it is called, so it runs once, and a callback that the step
    // itself stores is not lost.
    if (Action step = std::exchange(finishCallback, nullptr)) step();
}

// --- The starter configuration ---

std::optional<StarterConfig> GameStartPoint::ParseStarterConfig(const std::string& text) {
    const Json json = Json::Parse(text);
    if (json.IsNull()) return std::nullopt;
    if (!json.IsObject()) throw JsonError("The starter configuration is not an object");
    return FromJson<StarterConfig>(json);
}

// Every path assigns `Config`: the remote record when it parses, otherwise the fallback. A missing
// value is treated like an empty one.
void GameStartPoint::LoadStarterConfig() {
    TrackBoot("Load_Starter_Config");
    if (!InternetManager::HasInternet()) {
        Config = fallbackConfig;
        Logger::Instance()->Debug("GameStartPoint", "Ignore LoadStarterConfig because no internet !!!");
        return;
    }
    const std::string text = FirebaseController::GetRemoteConfigValue(CONFIG_REMOTE_KEY).value_or("");
    if (text.empty()) {
        TrackBoot("Load_Starter_Config_Error");
        Config = fallbackConfig;
    } else {
        try {
            if (const std::optional<StarterConfig> remote = ParseStarterConfig(text)) {
                // Assigned only after the parse has succeeded, so a text that fails to parse
                // leaves no half-read record.
                Config = *remote;
                TrackBoot("Load_Starter_Config_Success");
            } else {
                TrackBoot("Load_Starter_Config_Error");
                Config = fallbackConfig;
            }
        } catch (const std::exception& error) {
            TrackBoot("Load_Starter_Config_Error");
            Log::Error(std::string("LoadStarterConfig error: ") + error.what());
            Config = fallbackConfig;
        }
    }
    Logger::Instance()->Debug("GameStartPoint", "LoadStarterConfig IgnoreValidate={0} IgnoreHash={1}",
                              {Config.IgnoreValidate, Config.IgnoreHash});
}
