/*
 * Runs the start-up update as a chain of callbacks: a phase starts its work, returns, and names
 * its successor when the work reports its end. The order is loading files, restaurants, special
 * event, configuration, event popups. A failed download changes what is tracked and may bring a
 * second attempt, but a reported end leads on to the next phase either way. The phases share the
 * caller's text and progress callbacks, one stopwatch for the whole run and a named time span for
 * each.
 */
#include "app/boot/game_update_processor.h"

#include "app/boot/game_start_point.h"
#include "content/download/download_coroutine_runner.h"
#include "content/files/file_service.h"
#include "content/files/scene_download_data.h"
#include "events/popups/event_popup_manager.h"
#include "events/special/table_special_event.h"
#include "foundation/diagnostics/time_measure.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/i18n/i18n_extension.h"

using namespace RemoteFileSystem;
using TypeProgress = UpdateFilesProcessor::TypeProgress;

namespace {

constexpr float kPauseBetweenPhases = 0.2f;

// The start-up timer's spans, one for each phase.
constexpr const char* kLoadingFilesSpan = "UpdateFilesInLoadingProcessor";
constexpr const char* kRestaurantsSpan = "StartDownloadRestaurantInLoading";
constexpr const char* kSpecialEventSpan = "StartDownloadSpecialEvent";
constexpr const char* kEventPopupsSpan = "StartDownloadEventPopupData";

// The popup belongs to the loading scene. Without that scene nothing is shown and the retry action
// is not kept.
void AskToRetry(Action retry) {
    if (const Ref<SceneDownloadData> scene = SceneDownloadData::Instance()) scene->ShowPopupRetry(std::move(retry));
}

// Picks the first limit above the duration, so the table must stay in rising order. 4.9 seconds
// gives Less_5, exactly 5 gives Less_10, and 50 or more falls through to More_50.
const char* DurationEvent(double seconds) {
    constexpr std::pair<int, const char*> kEventBelow[] = {
        {2, "GameUpdateProcessor_Less_2"},   {5, "GameUpdateProcessor_Less_5"},   {10, "GameUpdateProcessor_Less_10"},
        {20, "GameUpdateProcessor_Less_20"}, {30, "GameUpdateProcessor_Less_30"}, {40, "GameUpdateProcessor_Less_40"},
        {50, "GameUpdateProcessor_Less_50"},
    };
    for (const auto& [limit, event] : kEventBelow) {
        if (seconds < limit) return event;
    }
    return "GameUpdateProcessor_More_50";
}

}  // namespace

GameUpdateProcessor::GameUpdateProcessor(Callback<const std::string&> textCallback, Callback<float> progressCallback,
                                         Action completeCallback)
    : onUpdateText(std::move(textCallback)),
      onUpdatePercentProgress(std::move(progressCallback)),
      onComplete(std::move(completeCallback)) {}

void GameUpdateProcessor::Start() {
    After(&GameUpdateProcessor::UpdateLoadingFiles);
}

// All four phases are entered through here, the first one included, so the pause comes before
// each.
void GameUpdateProcessor::After(void (GameUpdateProcessor::*phase)()) {
    DownloadCoroutineRunner::RunAfter(kPauseBetweenPhases, Bind(phase));
}

// Used by the last two phases. The first two leave the text and the bar to their file processors,
// which get the same callbacks.
void GameUpdateProcessor::UpdateInfoStartNewPhase(const std::string& titleTerm) {
    onUpdateText(I18nExtension::GetTextI18n(titleTerm));
    onUpdatePercentProgress(0);
}

UpdateCallbacks GameUpdateProcessor::CallbacksFor(Callback<bool> onPhaseEnd) const {
    return {onUpdateText, onUpdatePercentProgress, std::move(onPhaseEnd), &AskToRetry};
}

void GameUpdateProcessor::UpdateLoadingFiles() {
    GameAnalyticManager::TrackEvent("GameUpdateProcessor_Start");
    // Started here and not in Start, so the pause before this phase is not counted while the later
    // pauses are. Finish reads it.
    stopWatch.SetRunning(true);
    TimeMeasure::Instance()->Start(kLoadingFilesSpan);
    // The result is ignored: a failed phase moves on to the restaurants like a successful one.
    const auto onEnd = Bind([this](bool) {
        TimeMeasure::Instance()->End(kLoadingFilesSpan);
        After(&GameUpdateProcessor::UpdateRestaurants);
    });
    Make<UpdateFilesInLoadingProcessor>(CallbacksFor(onEnd))->Run();
}

void GameUpdateProcessor::UpdateRestaurants() {
    TimeMeasure::Instance()->Start(kRestaurantsSpan);
    const Callback<bool> onEnd = Bind([this](bool) {
        TimeMeasure::Instance()->End(kRestaurantsSpan);
        After(&GameUpdateProcessor::UpdateSpecialEvent);
    });
    const std::vector<RemoteRestaurantMeta> restaurants =
        FileService::Instance()->GetRestaurantsNeedDownloadInLoading();
    if (restaurants.empty()) {
        // Nothing to download still ends through onEnd, which closes the span and schedules the
        // next phase.
        onEnd(true);
        return;
    }
    // When the joint download fails, each restaurant gets a try of its own.
    const auto onJointEnd = Bind([this, restaurants, onEnd](bool isSuccess) {
        if (isSuccess) {
            onEnd(true);
        } else {
            // The second attempt reports to the same onEnd, so the span covers both attempts and
            // the chain goes on whatever comes of this one.
            Make<UpdateFilesRestaurantsProcessor>(CallbacksFor(onEnd), restaurants, TypeProgress::EachFile)->Run();
        }
    });
    Make<UpdateFileRestaurantsByPackProcessor>(CallbacksFor(onJointEnd), restaurants, TypeProgress::TotalFile)->Run();
}

void GameUpdateProcessor::UpdateSpecialEvent() {
    GameAnalyticManager::TrackEvent("DownloadSpecialEvent_Start");
    TimeMeasure::Instance()->Start(kSpecialEventSpan);
    UpdateInfoStartNewPhase("game_update_step_4");

    const auto table = TableSpecialEvent::LoadCfg();
    // A table that did not load, one without data, or a flag other than 1 all skip the download.
    if (table && table->data && table->data->enable_download == 1) {
        const int restaurantId = table->data->restaurantId;
        const int remoteVersion = FileService::Instance()->GetRestaurantVersionInRemote(restaurantId);
        // Only an older copy is replaced: device 6 against remote 7 downloads, 7 against 7 does
        // not.
        if (FileService::Instance()->GetRestaurantVersionInDevice(restaurantId) < remoteVersion) {
            const UpdateCallbacks callbacks = CallbacksFor(Bind(&GameUpdateProcessor::OnSpecialEventUpdated));
            Make<UpdateFilesRestaurantProcessor>(callbacks, restaurantId, remoteVersion, TypeProgress::EachFile)->Run();
            return;
        }
    }
    OnSpecialEventUpdated(true);
}

// Both ways through the special event phase end here, with true when there was nothing to fetch.
// The configuration is read even after a failed download, and before the popups' phase is
// scheduled.
void GameUpdateProcessor::OnSpecialEventUpdated(bool isSuccess) {
    TimeMeasure::Instance()->End(kSpecialEventSpan);
    GameAnalyticManager::TrackEvent("DownloadSpecialEvent_End_" + Strings::ToString(isSuccess));
    if (!isSuccess) GameAnalyticManager::TrackEvent("Download_SpecialEvent_Have_Errors");

    GameAnalyticManager::TrackEvent("Load_Config_Start");
    GameStartPoint::ReadDataConfigure();
    GameAnalyticManager::TrackEvent("Load_Config_End");
    After(&GameUpdateProcessor::UpdateEventPopups);
}

void GameUpdateProcessor::UpdateEventPopups() {
    GameAnalyticManager::TrackEvent("DownloadEventPopupData_Start");
    TimeMeasure::Instance()->Start(kEventPopupsSpan);
    UpdateInfoStartNewPhase("game_update_step_5");
    // The result is only tracked; Finish runs in either case.
    EventPopupManager::Instance()->StartDownloadEventPopupData(Bind([this](bool isSuccess) {
        TimeMeasure::Instance()->End(kEventPopupsSpan);
        GameAnalyticManager::TrackEvent("DownloadEventPopupData_End_" + Strings::ToString(isSuccess));
        Finish();
    }));
}

void GameUpdateProcessor::Finish() {
    GameAnalyticManager::TrackEvent("GameUpdateProcessor_Complete");
    GameAnalyticManager::TrackEvent(DurationEvent(stopWatch.Seconds()));
    onComplete();
}
