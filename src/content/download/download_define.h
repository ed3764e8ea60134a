#pragma once

#include "content/download/file_configure.h"
#include "engine/core/fresh_start.h"
#include "foundation/singletons/singleton_persistent.h"

// The versions and the remote list of the files that came before the manifest, and the restaurant list's downloads.
class DownloadDefine : public SingletonPersistent<DownloadDefine> {
    COMPONENT(DownloadDefine, SingletonPersistent<DownloadDefine>);

    static constexpr const char* LIVE_REMOTE_KEY_ANDROID_OLD = "configure_db_version_android_LIVE";
    static constexpr const char* LIVE_REMOTE_KEY_ANDROID_NEW = "configure_db_version_android_LIVE_NEW_USER";
    static constexpr const char* REMOTE_KEY = "RemoteConfigure";
    static constexpr const char* REMOTE_FILE_NAME = "remote_configure.json";

    static int GetFileVersionDownloaded(const std::string& nameKey);
    // What was never downloaded has the version of the content built into the app.
    static int GetFileVersionInDevice(const std::string& nameKey);
    static bool IsHaveDownloadedFile(const std::string& nameKey);
    static void SetFileVersionInLocal(const std::string& keyName, int version);
    static int GetCurrentRestaurantId();

    static std::string GetRemoteNameByEnvironment();
    // The record of the list file itself.
    static std::optional<FileConfigure> TryGetRemoteConfigureMetaFromFirebase();
    // The downloaded list when it is sound, and else the built-in one.
    static std::optional<FileConfigures> TryLoadFileRemoteConfigure(const std::optional<FileConfigure>& listFile);
    static std::optional<FileConfigures> LoadFileRemoteConfigureFromPath(const std::string& path);
    static std::optional<FileConfigures> LoadFileRemoteConfigureFromLocal();
    // The records that this player should download; nothing for an invalid list.
    static std::optional<FileConfigures> FileConfiguresFilter(const std::optional<FileConfigures>& files);
    static void TryLoadRemoteFileConfigureFromDisk(const std::optional<FileConfigure>& listFile,
                                                   Callback<const FileConfigures&> needDownload, Action noDownload);
    static void ClearListFileConfigureVersion();

    // Restaurants that wait for their turn. An id that is in the queue already stays where it is.
    static void AddToListQueueDownload(int rest_id);
    static void AddFirstQueueDownload(int rest_id);
    static void RemoveFromListQueueDownload(int rest_id);
    static bool IsQueueDownload(int restId) { return Contains(listDownloadQueueRest, restId); }
    static void ClearListQueueDownload() { listDownloadQueueRest.clear(); }

    // Restaurants that the map is downloading; the first is the running one.
    static void AddRestaurantToList(int idRes);
    static bool CheckHasDownloadCurrentRes(int idRes) { return Contains(ListIDDownloadMapRestaurant, idRes); }
    // The first id, or -1.
    static int GetCurrentIndex();
    static void RemoveCurrentIndex();
    static void ClearListRestaurantDownload() { ListIDDownloadMapRestaurant.clear(); }

    static void SetCurrentRestDownloading(int restId) { currentRestIdDownloading = restId; }
    static void ResetCurrentRestDownloading() { currentRestIdDownloading = -1; }

    static inline std::vector<int> ListIDDownloadMapRestaurant;
    static inline std::vector<int> listDownloadQueueRest;
    static inline int currentRestIdDownloading = -1;
    static inline const engine::FreshStart::Keep atLaunch{ListIDDownloadMapRestaurant, listDownloadQueueRest,
                                                          currentRestIdDownloading};
};
