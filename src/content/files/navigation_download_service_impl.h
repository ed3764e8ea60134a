/*
 * Keeps the waiting ids, the one restaurant being downloaded with its processor, and the callbacks
 * of those who watch.
 */
#pragma once

#include "content/files/navigation_download_service.h"
#include "content/files/update_files_processor.h"

namespace RemoteFileSystem {

// The queue of restaurant downloads. It lives for the whole run, and is not saved.
class NavigationDownloadServiceImpl final : public NavigationDownloadService {
public:
    bool AddRestaurantToQueue(int restaurantId, Action onStart, Callback<float> onProgress,
                              Callback<bool> onComplete) override;
    bool IsRestaurantDownloading(int restaurantId) const override { return restaurantId == currentRestaurantId; }
    bool IsRestaurantInQueue(int restaurantId) const override { return Contains(queue, restaurantId); }
    float GetCurrentProgressCached(int restaurantId) const override;
    bool SubscribeRestaurantDownloadProgress(int restaurantId, Action onStart, Callback<float> onProgress,
                                             Callback<bool> onComplete) override;
    bool UnsubscribeRestaurantDownloadProgress(int restaurantId) override;

private:
    struct Watcher {
        Action onStart;
        Callback<float> onProgress;
        Callback<bool> onComplete;
    };

    void StartNext();
    void StartRestaurant(int restaurantId);
    void CompleteRestaurant(bool isSuccess);
    UpdateCallbacks ProcessorCallbacks(Callback<float> onProgress);

    // Only those waiting; the one being downloaded has been taken off.
    std::deque<int> queue;
    // Back to -1 between restaurants and when idle.
    int currentRestaurantId = -1;
    // Stays true between two restaurants, until the queue is found empty.
    bool isDownloading = false;
    // Null also while a restaurant that needs no download passes through.
    Shared<UpdateFilesRestaurantProcessor> currentProcessor;
    // May hold restaurants that are not queued. An entry leaves on completion, on unsubscribing or
    // when the queue runs dry.
    std::map<int, Watcher> callbacksCached;
};

}  // namespace RemoteFileSystem
