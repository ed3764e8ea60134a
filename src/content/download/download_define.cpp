/*
 * Works out which files of the remote list this player still has to download, and keeps two lists
 * of restaurant ids. The Firebase value gives the record of the list file, the record leads to the
 * list on disk with the built-in list as fallback, and a filter then decides between the two
 * callbacks. Versions are read and written through DownloadVersions, where 0 stands for never
 * downloaded. The id lists are static, so their callers share them, and the add methods keep each
 * id unique within its list.
 */
#include "content/download/download_define.h"

#include "content/bundles/asset_bundle_define.h"
#include "content/bundles/asset_bundle_support.h"
#include "content/download/download_rules.h"
#include "content/files/download_versions.h"
#include "data/remote/firebase_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "engine/io/files.h"

COMPONENT_FIELDS(DownloadDefine);

namespace {

// Missing text is parsed as JSON null and malformed text is caught, so both come out as nullopt
// and callers need only one check.
std::optional<FileConfigures> ParseList(const std::optional<std::string>& text) {
    try {
        return ParseJson<std::optional<FileConfigures>>(text.value_or("null"));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

int DownloadDefine::GetFileVersionDownloaded(const std::string& nameKey) {
    return DownloadVersions::Get(nameKey);
}

int DownloadDefine::GetFileVersionInDevice(const std::string& nameKey) {
    const int downloaded = GetFileVersionDownloaded(nameKey);
    // A stored 0 falls back to DEFAULT_VERSION, so comparisons with a list's version also work for
    // files that came with the app.
    return downloaded != 0 ? downloaded : AssetBundleSupport::DEFAULT_VERSION;
}

bool DownloadDefine::IsHaveDownloadedFile(const std::string& nameKey) {
    // This asks for the stored version and not the one in the device, since built-in content would
    // otherwise count as downloaded.
    return GetFileVersionDownloaded(nameKey) > 0;
}

void DownloadDefine::SetFileVersionInLocal(const std::string& keyName, int version) {
    DownloadVersions::Set(keyName, version);
}

int DownloadDefine::GetCurrentRestaurantId() {
    // Restaurant 1 stands in until the save data exists.
    return DataManager::Instance() ? DataManager::GetNewestResId() : 1;
}

std::string DownloadDefine::GetRemoteNameByEnvironment() {
    return GameUtils::IsNewUserEconomy() ? LIVE_REMOTE_KEY_ANDROID_NEW : LIVE_REMOTE_KEY_ANDROID_OLD;
}

std::optional<FileConfigure> DownloadDefine::TryGetRemoteConfigureMetaFromFirebase() {
    const auto files = ParseList(FirebaseController::GetRemoteConfigValue(GetRemoteNameByEnvironment()));
    // The value has the same keyed form as a file list, but only the REMOTE_KEY entry is used.
    if (!files || !files->contains(REMOTE_KEY)) return std::nullopt;
    return files->at(REMOTE_KEY);
}

std::optional<FileConfigures> DownloadDefine::TryLoadFileRemoteConfigure(const std::optional<FileConfigure>& listFile) {
    // The record is checked before its folder and name are used to build a path.
    if (listFile && FileConfigureValidator::ValidateFileConfigure(*listFile)) {
        auto files = LoadFileRemoteConfigureFromPath(
            DownloadRules::PathInDataFolder(listFile->save_path.value_or(""), listFile->name_file));
        if (files && FileConfigureValidator::ValidateFileConfigures(*files)) return files;
    }
    // Reached when the record is missing or invalid, and when the file it points to is unreadable
    // or fails validation. The built-in list is returned as parsed; FileConfiguresFilter validates
    // whatever list it gets.
    return LoadFileRemoteConfigureFromLocal();
}

std::optional<FileConfigures> DownloadDefine::LoadFileRemoteConfigureFromPath(const std::string& path) {
    return ParseList(Files::TryRead(path));
}

std::optional<FileConfigures> DownloadDefine::LoadFileRemoteConfigureFromLocal() {
    const char* folder = GameUtils::IsNewUserEconomy() ? AssetBundleDefine::PATH_JSON_CONFIGURE_NEW_USER
                                                       : AssetBundleDefine::PATH_JSON_CONFIGURE;
    // The resource is looked up by name without its extension, so "remote_configure.json" is
    // loaded as "remote_configure".
    return ParseList(Resources::LoadText(Files::Join(folder, Files::FileNameWithoutExtension(REMOTE_FILE_NAME))));
}

std::optional<FileConfigures> DownloadDefine::FileConfiguresFilter(const std::optional<FileConfigures>& files) {
    // An invalid list gives nullopt, while a valid one with nothing to fetch gives an empty map.
    if (!files || !FileConfigureValidator::ValidateFileConfigures(*files)) return std::nullopt;
    const int reachedRestaurant = GetCurrentRestaurantId();
    const bool isFirstTimeUser = DownloadRules::IsFirstTimeUser();

    FileConfigures wanted;
    for (const auto& [key, file] : *files) {
        // A first-time user gets only the files marked for first-time users, whatever their
        // versions.
        if (isFirstTimeUser && !file.is_apply_firstime_user) continue;
        // For a file of version 5 with res 3, a device at version 4 and a player at restaurant 3
        // pass. Version 5 on the device or a player at restaurant 2 leaves it out.
        if (file.version > GetFileVersionInDevice(key) && reachedRestaurant >= file.res) wanted[key] = file;
    }
    return wanted;
}

void DownloadDefine::TryLoadRemoteFileConfigureFromDisk(const std::optional<FileConfigure>& listFile,
                                                        Callback<const FileConfigures&> needDownload,
                                                        Action noDownload) {
    const std::optional<FileConfigures> wanted = FileConfiguresFilter(TryLoadFileRemoteConfigure(listFile));
    // An invalid list and an empty result end alike in noDownload, so exactly one of the two
    // callbacks runs.
    if (wanted && !wanted->empty()) {
        needDownload(*wanted);
    } else {
        noDownload();
    }
}

// Sets the stored versions back to 0, after which GetFileVersionInDevice reports the built-in
// version and the filter can pick the files again. Without a list it returns early and the two
// fixed keys below keep their versions too.
void DownloadDefine::ClearListFileConfigureVersion() {
    const std::optional<FileConfigures> files = TryLoadFileRemoteConfigure(TryGetRemoteConfigureMetaFromFirebase());
    if (!files) {
        Log::Error("[DownloadDefine] ClearListFileConfigureVersion 1");
        return;
    }
    for (const auto& [key, file] : *files) {
        if (GetFileVersionDownloaded(key) != 0) SetFileVersionInLocal(key, 0);
        Log::Error("[DownloadDefine] ClearListFileConfigureVersion clear: " + key);
    }
    // These two keys are reset by name, whether or not the list contains them.
    SetFileVersionInLocal(REMOTE_KEY, 0);
    SetFileVersionInLocal(AssetBundleDefine::KEY_GAME_CONFIGURE, 0);
}

void DownloadDefine::AddToListQueueDownload(int rest_id) {
    if (!IsQueueDownload(rest_id)) listDownloadQueueRest.push_back(rest_id);
}

void DownloadDefine::AddFirstQueueDownload(int rest_id) {
    if (!IsQueueDownload(rest_id)) listDownloadQueueRest.insert(listDownloadQueueRest.begin(), rest_id);
}

void DownloadDefine::RemoveFromListQueueDownload(int rest_id) {
    Log::Error(Format("RemoveFromListQueueDownload {}", rest_id));
    // Removing the first match is enough, because both add methods refuse an id that is already
    // queued.
    RemoveFirst(listDownloadQueueRest, rest_id);
}

void DownloadDefine::AddRestaurantToList(int idRes) {
    if (!CheckHasDownloadCurrentRes(idRes)) ListIDDownloadMapRestaurant.push_back(idRes);
}

int DownloadDefine::GetCurrentIndex() {
    return ListIDDownloadMapRestaurant.empty() ? -1 : ListIDDownloadMapRestaurant.front();
}

void DownloadDefine::RemoveCurrentIndex() {
    // Dropping the front makes the next id current: with 4 and 7 in the list, GetCurrentIndex goes
    // from 4 to 7, and after another removal to -1.
    if (!ListIDDownloadMapRestaurant.empty()) ListIDDownloadMapRestaurant.erase(ListIDDownloadMapRestaurant.begin());
}
