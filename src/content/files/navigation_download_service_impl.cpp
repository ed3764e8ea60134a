/*
 * Runs the queue one restaurant after another: StartNext takes the front id, StartRestaurant makes
 * a processor for it, and CompleteRestaurant reports the result and calls StartNext again. A
 * failure ends only the restaurant at hand. Watchers are kept by restaurant id apart from the
 * queue, so they can be replaced or dropped without touching the download order.
 */
#include "content/files/navigation_download_service_impl.h"

#include "content/files/file_service.h"
#include "ui/facade/ui_utils.h"

namespace RemoteFileSystem {

bool NavigationDownloadServiceImpl::AddRestaurantToQueue(int restaurantId, Action onStart, Callback<float> onProgress,
                                                         Callback<bool> onComplete) {
    if (IsRestaurantDownloading(restaurantId) || IsRestaurantInQueue(restaurantId)) return false;
    queue.push_back(restaurantId);
    callbacksCached[restaurantId] = {std::move(onStart), std::move(onProgress), std::move(onComplete)};
    // The flag is still set while onComplete runs, so a restaurant added from there only joins the
    // queue and is taken by the StartNext that follows.
    if (!isDownloading) {
        isDownloading = true;
        StartNext();
    }
    return true;
}

float NavigationDownloadServiceImpl::GetCurrentProgressCached(int restaurantId) const {
    const bool isRunning = IsRestaurantDownloading(restaurantId) && currentProcessor;
    return isRunning ? currentProcessor->GetCurrentProgressCached() : -1;
}

bool NavigationDownloadServiceImpl::SubscribeRestaurantDownloadProgress(int restaurantId, Action onStart,
                                                                        Callback<float> onProgress,
                                                                        Callback<bool> onComplete) {
    const Watcher watcher{onStart, onProgress, std::move(onComplete)};
    // For a restaurant that is not downloading the watcher is stored either way, but the result is
    // true only when it replaced another.
    if (!IsRestaurantDownloading(restaurantId)) return !callbacksCached.insert_or_assign(restaurantId, watcher).second;

    if (currentProcessor) {
        callbacksCached[restaurantId] = watcher;
        currentProcessor->Subscribe(ProcessorCallbacks(onProgress));
    }
    onStart();
    return true;
}

bool NavigationDownloadServiceImpl::UnsubscribeRestaurantDownloadProgress(int restaurantId) {
    const bool isCurrent = IsRestaurantDownloading(restaurantId);
    if (isCurrent && currentProcessor) currentProcessor->Unsubscribe(/*ignoreComplete=*/true);
    const bool wasWatched = callbacksCached.erase(restaurantId) > 0;
    return isCurrent || wasWatched;
}

void NavigationDownloadServiceImpl::StartNext() {
    if (queue.empty()) {
        isDownloading = false;
        // This also drops the watchers of restaurants that were subscribed to but never queued.
        callbacksCached.clear();
        return;
    }
    const int restaurantId = queue.front();
    queue.pop_front();
    StartRestaurant(restaurantId);
}

void NavigationDownloadServiceImpl::StartRestaurant(int restaurantId) {
    currentRestaurantId = restaurantId;
    const auto entry = callbacksCached.find(restaurantId);
    // A copy, because onStart may unsubscribe and so erase the entry while it runs.
    const Watcher watcher = entry == callbacksCached.end() ? Watcher() : entry->second;

    const FileService* files = FileService::Instance();
    // With nothing to fetch, the restaurant starts and completes within this call, without a
    // processor.
    if (files->IsRestaurantReadyToPlay(restaurantId) && !files->IsRestaurantNeedUpdate(restaurantId)) {
        watcher.onStart();
        CompleteRestaurant(true);
        return;
    }
    const auto processor = Make<UpdateFilesRestaurantProcessor>(ProcessorCallbacks(watcher.onProgress), restaurantId,
                                                                files->GetRestaurantVersionInRemote(restaurantId),
                                                                UpdateFilesProcessor::TypeProgress::TotalFile);
    // Set before onStart, so that a progress query made from there finds the processor. The local
    // pointer keeps it alive if Run completes at once and CompleteRestaurant clears the member.
    currentProcessor = processor;
    watcher.onStart();
    processor->Run();
}

void NavigationDownloadServiceImpl::CompleteRestaurant(bool isSuccess) {
    // The state is cleared before onComplete runs, so the callback sees the restaurant as finished
    // and may add it again.
    currentProcessor = nullptr;
    const auto entry = callbacksCached.extract(std::exchange(currentRestaurantId, -1));
    if (entry) Guarded("restaurant download", [&] { entry.mapped().onComplete(isSuccess); });
    StartNext();
}

UpdateCallbacks NavigationDownloadServiceImpl::ProcessorCallbacks(Callback<float> onProgress) {
    const auto onComplete = [this](bool isSuccess) { CompleteRestaurant(isSuccess); };
    // On the map the player is not held up for a retry: the restaurant fails, and can be asked for again.
    const auto onRequiredFileFailed = [this](Action) {
        UIUtils::NoInternetNotice([this] { CompleteRestaurant(false); });
    };
    return {nullptr, std::move(onProgress), onComplete, onRequiredFileFailed};
}

}  // namespace RemoteFileSystem
