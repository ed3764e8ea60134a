#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// Fetches pictures by address and keeps them on disk. A download ends with its host, and one that fails never calls
// back. The object itself need not be kept:  DownloadUtils(this).LoadCacheSprite(url, onLoaded);
class DownloadUtils {
public:
    explicit DownloadUtils(Ref<Component> host);

    RoutineHandle Download(const std::string& url, const std::string& savePath, const std::string& fileName,
                           Callback<Sprite> onLoaded) const;
    void DownloadSprite(const std::string& url, Callback<Sprite> callBack) const;
    // Answers at once from the disk, or else downloads.
    void LoadCacheSprite(const std::string& url, Callback<Sprite> callBack) const;

    RoutineHandle DownloadRestaurantResources(const std::string& url, Callback<Sprite> callBack) const;
    // Answers at once from memory or the disk, with an empty handle, or else downloads.
    RoutineHandle LoadRestaurantResouces(const std::string& url, Callback<Sprite> callBack) const;
    static void CheckClearDictRestIcon();
    static void ClearDictRestIcon() { dictRestIcon.clear(); }

    const std::string RES_FILE_SAVE_PATH;
    const std::string CACHE_FILE_SAVE_PATH;

private:
    Ref<Component> coroutineController;
    static inline std::map<std::string, Sprite> dictRestIcon;
    static inline const engine::FreshStart::Keep atLaunch{dictRestIcon};
};
