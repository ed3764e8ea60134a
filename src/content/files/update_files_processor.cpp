/*
 * Runs an update from finding the files to the final callback. A concrete processor's Run collects
 * the files and passes them to DownloadNewFile, whose helper reports back through the bound
 * methods of the base class. The helper's final result reaches the virtual OnUpdateFileComplete,
 * which does the processor's own bookkeeping and ends with Finish. The phase title, the counters
 * and the cached progress live in the base and start over with each phase. The restaurant chain at
 * the end is no such processor itself: it makes one for each restaurant in turn.
 */
#include "content/files/update_files_processor.h"

#include "content/download/download_coroutine_runner.h"
#include "content/download/file_download_helper.h"
#include "content/files/file_service.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/i18n/i18n_extension.h"

namespace RemoteFileSystem {
namespace {

constexpr float kStartDelay = 0.2f;
constexpr const char* kLooking = "game_update_step_1";
constexpr const char* kUpToDate = "game_update_step_2";
constexpr const char* kDownloading = "game_update_step_3";
constexpr const char* kSucceeded = "game_update_step_4";
constexpr const char* kFailed = "game_update_step_5";

}  // namespace

// The stopwatch runs from construction and not from Run, so a reported duration also includes any
// wait before the search, such as kStartDelay.
UpdateFilesProcessor::UpdateFilesProcessor(UpdateCallbacks initialCallbacks, TypeProgress progressType)
    : fileService(FileService::Instance()), callbacks(std::move(initialCallbacks)), typeProgress(progressType) {
    stopWatch.SetRunning(true);
}

void UpdateFilesProcessor::Unsubscribe(bool ignoreComplete) {
    callbacks.onUpdateText = nullptr;
    callbacks.onUpdatePercentProgress = nullptr;
    // With ignoreComplete true, the owner still hears the end of the update but no more texts or
    // percentages. The retry callback stays in both cases.
    if (!ignoreComplete) callbacks.onUpdateFileComplete = nullptr;
}

void UpdateFilesProcessor::UpdateInfoStartNewPhase(const std::string& titleTerm) {
    titlePhase = I18nExtension::GetTextI18n(titleTerm);
    // The counters go to zero before the text is built. Otherwise the title of the outcome would
    // still carry the count of the download, such as 5/5.
    ResetCounter();
    RefreshText();
    // Only EachFile mode passes this 0 on to the callback. The cached value is set apart from it
    // below, so that it starts over in both modes.
    OnUpdatePercentProcess(0);
    currentProgressCached = 0;
}

void UpdateFilesProcessor::RefreshText() const {
    // With a total of 0 the title stands alone. With 2 of 5 files done, the text is the title
    // followed by (2/5).
    const bool isCounted = totalNeedDownloadFile >= 1;
    callbacks.onUpdateText(isCounted ? Format("{} ({}/{})", titlePhase, countDownloadedFile, totalNeedDownloadFile)
                                     : titlePhase);
}

void UpdateFilesProcessor::ReportProgress(float progress) {
    callbacks.onUpdatePercentProgress(progress);
    currentProgressCached = progress;
}

void UpdateFilesProcessor::OnUpdatePercentProcess(float progress) {
    if (typeProgress == TypeProgress::EachFile) ReportProgress(progress);
}

void UpdateFilesProcessor::OnDownloadCompleteOnce(int done, int total) {
    countDownloadedFile = done;
    totalNeedDownloadFile = total;
    // The casts keep the fraction: 2 of 8 gives 0.25, where a division of whole numbers would give
    // 0.
    if (typeProgress == TypeProgress::TotalFile) ReportProgress(static_cast<float>(done) / static_cast<float>(total));
    RefreshText();
}

void UpdateFilesProcessor::DownloadNewFile(RemoteFileList files) {
    // Packs are put in before anything is counted, so if one pack replaces five files, the total
    // is 1 and the progress follows that single download.
    files = fileService->TryReplaceFilesWithPack(std::move(files));
    // Counting to one would leave the bar standing still for the whole download.
    if (files.size() == 1) typeProgress = TypeProgress::EachFile;
    // The mode must be settled by now, since it decides whether this call reports the 0. The call
    // also clears the counters, so the total is set after it, and the first text of the download
    // shows no count.
    UpdateInfoStartNewPhase(kDownloading);
    totalNeedDownloadFile = Count(files);
    FileDownloadHelper::StartDownloadListFile(std::move(files), Bind(&UpdateFilesProcessor::OnUpdateFileComplete),
                                              Bind(&UpdateFilesProcessor::OnUpdatePercentProcess),
                                              Bind(&UpdateFilesProcessor::OnDownloadCompleteOnce),
                                              callbacks.onFileRequireError);
}

void UpdateFilesProcessor::ShowOutcome(bool isSuccess) {
    UpdateInfoStartNewPhase(isSuccess ? kSucceeded : kFailed);
}

std::int64_t UpdateFilesProcessor::ElapsedMilliseconds() const {
    // Rounds to the nearest millisecond: 1.2346 seconds gives 1235.
    return std::llround(stopWatch.Seconds() * 1000);
}

void UpdateFilesProcessor::Finish(bool isSuccess) {
    // The callback may drop the last other hold on this processor.
    const Shared<UpdateFilesProcessor> keep = this;
    callbacks.onUpdateFileComplete(isSuccess);
    // Set to 1 after a failure too, so here it means finished and not succeeded. It must come
    // after ShowOutcome, which starts a phase and puts the value back to 0.
    currentProgressCached = 1;
}

UpdateFilesInLoadingProcessor::UpdateFilesInLoadingProcessor(UpdateCallbacks initialCallbacks)
    : UpdateFilesProcessor(std::move(initialCallbacks), TypeProgress::EachFile) {}

void UpdateFilesInLoadingProcessor::Run() {
    DownloadCoroutineRunner::RunAfter(kStartDelay, Bind(&UpdateFilesInLoadingProcessor::FindAndDownload));
}

void UpdateFilesInLoadingProcessor::FindAndDownload() {
    UpdateInfoStartNewPhase(kLooking);
    RemoteFileList files = fileService->GetFileNeedDownloadInLoading();
    if (files.empty()) {
        UpdateInfoStartNewPhase(kUpToDate);
        Finish(true);
        return;
    }
    GameAnalyticManager::TrackEvent("UpdateFileInLoading_Start");
    DownloadNewFile(std::move(files));
}

void UpdateFilesInLoadingProcessor::OnUpdateFileComplete(bool isSuccess) {
    // The outcome text goes out before Finish, whose callback may let go of this processor.
    ShowOutcome(isSuccess);
    GameAnalyticManager::TrackEvent("UpdateFileInLoading_Complete",
                                    {{"success", isSuccess}, {"duration", ElapsedMilliseconds()}});
    Finish(isSuccess);
}

UpdateFilesRestaurantProcessor::UpdateFilesRestaurantProcessor(UpdateCallbacks initialCallbacks, int id, int version,
                                                               TypeProgress progressType)
    : UpdateFilesProcessor(std::move(initialCallbacks), progressType), restaurantId(id), restaurantVersion(version) {}

void UpdateFilesRestaurantProcessor::Run() {
    // There is no delay here as there is in the loading variant. A restaurant that is up to date
    // therefore calls the completion callback before Run returns.
    UpdateInfoStartNewPhase(kLooking);
    const RestaurantFileList files = fileService->GetRestaurantFileMetasNeedDownload(restaurantId);
    if (files.empty()) {
        // The restaurant's version is stored only after a download of its files.
        UpdateInfoStartNewPhase(kUpToDate);
        Finish(true);
        return;
    }
    GameAnalyticManager::TrackEvent("UpdateFilesRestaurantProcessor_Start",
                                    {{"restaurant_id", restaurantId}, {"version", restaurantVersion}});
    DownloadNewFile({files.begin(), files.end()});
}

void UpdateFilesRestaurantProcessor::OnUpdateFileComplete(bool isSuccess) {
    ShowOutcome(isSuccess);
    // Stored before Finish, so the completion callback already finds the new version. A failure
    // leaves the stored version as it was.
    if (isSuccess) fileService->SaveRestaurantVersionInDevice(restaurantId, restaurantVersion);
    GameAnalyticManager::TrackEvent("UpdateFilesRestaurantProcessor_Complete", {{"restaurant_id", restaurantId},
                                                                                {"version", restaurantVersion},
                                                                                {"success", isSuccess},
                                                                                {"duration", ElapsedMilliseconds()}});
    Finish(isSuccess);
}

UpdateFileRestaurantsByPackProcessor::UpdateFileRestaurantsByPackProcessor(
    UpdateCallbacks initialCallbacks, std::vector<RemoteRestaurantMeta> restaurants, TypeProgress progressType)
    : UpdateFilesProcessor(std::move(initialCallbacks), progressType), restaurantMetas(std::move(restaurants)) {}

void UpdateFileRestaurantsByPackProcessor::Run() {
    RemoteFileList files;
    for (const RemoteRestaurantMeta& restaurant : restaurantMetas) {
        // The files of all the restaurants go into one list, so packs are looked for across
        // restaurants.
        for (const auto& file : fileService->GetRestaurantFileMetasNeedDownload(restaurant.Id)) files.push_back(file);
    }
    DownloadNewFile(std::move(files));
}

void UpdateFileRestaurantsByPackProcessor::OnUpdateFileComplete(bool isSuccess) {
    // One result covers the whole list, so either every restaurant's version is stored or none is.
    if (isSuccess) {
        for (const RemoteRestaurantMeta& restaurant : restaurantMetas) {
            fileService->SaveRestaurantVersionInDevice(restaurant.Id, restaurant.Version);
        }
    }
    Finish(isSuccess);
}

UpdateFilesRestaurantsProcessor::UpdateFilesRestaurantsProcessor(UpdateCallbacks chainCallbacks,
                                                                 std::vector<RemoteRestaurantMeta> restaurants,
                                                                 UpdateFilesProcessor::TypeProgress progressType)
    : callbacks(std::move(chainCallbacks)), restaurantMetas(std::move(restaurants)), typeProgress(progressType) {}

void UpdateFilesRestaurantsProcessor::Run() {
    if (restaurantMetas.empty()) {
        callbacks.onUpdateFileComplete(true);
        return;
    }
    // Taken off the list before its update starts, because an up-to-date restaurant finishes
    // inside the Run below and so enters this method again. If it were still at the front, it
    // would be picked once more.
    const RemoteRestaurantMeta restaurant = std::move(restaurantMetas.front());
    restaurantMetas.erase(restaurantMetas.begin());

    UpdateCallbacks forOne = callbacks;
    // Only the completion callback is replaced. Texts, progress and retry requests of each
    // restaurant still go straight to the caller's callbacks.
    forOne.onUpdateFileComplete = Bind([this](bool) { Run(); });
    Make<UpdateFilesRestaurantProcessor>(forOne, restaurant.Id, restaurant.Version, typeProgress)->Run();
}

}  // namespace RemoteFileSystem
