#pragma once

#include "engine/engine.h"

namespace RemoteFileSystem {

// Downloads restaurants while the player is on the map, one at a time, in the order asked for.
class NavigationDownloadService {
public:
    virtual ~NavigationDownloadService() = default;

    // False when the restaurant is downloading or waiting already.
    virtual bool AddRestaurantToQueue(int restaurantId, Action onStart, Callback<float> onProgress,
                                      Callback<bool> onComplete) = 0;
    virtual bool IsRestaurantDownloading(int restaurantId) const = 0;
    virtual bool IsRestaurantInQueue(int restaurantId) const = 0;
    // From 0 to 1; -1 unless the restaurant is downloading.
    virtual float GetCurrentProgressCached(int restaurantId) const = 0;
    // Replaces the restaurant's callbacks. For the one that is downloading, `onStart` runs at once.
    virtual bool SubscribeRestaurantDownloadProgress(int restaurantId, Action onStart, Callback<float> onProgress,
                                                     Callback<bool> onComplete) = 0;
    // The download goes on unwatched.
    virtual bool UnsubscribeRestaurantDownloadProgress(int restaurantId) = 0;
};

}  // namespace RemoteFileSystem
