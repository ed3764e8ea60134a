/*
 * Loads the shipped manifest and the old-economy ids from resources, and brings in the remote
 * manifest. A fetch asks the remote config for a newer version, downloads it if there is one, then
 * reads the best copy on the device, so a failed download still ends in a usable manifest when an
 * older copy parses. The version recorded under the manifest's file name decides between the
 * downloaded and the shipped copy.
 */
#include "content/download/download_file_processor.h"
#include "content/files/download_versions.h"
#include "content/files/file_service_impl.h"
#include "data/remote/firebase_controller.h"
#include "engine/io/files.h"
#include "server/network/internet_manager.h"
#include "ui/analytics/game_analytic_manager.h"

namespace RemoteFileSystem {
namespace {

constexpr const char* kManifestFile = FileServiceImpl::PATH_LOCAL_REMOTE_METAS_FILE;
constexpr int kShippedVersion = FileServiceImpl::INBUILD_REMOTE_METAS_VERSION;

// Nothing when the resource is missing or does not hold a T.
template <class T>
std::optional<T> ParseResource(std::string_view name) {
    try {
        return ParseJson<std::optional<T>>(Resources::LoadText(name).value_or("null"));
    } catch (const std::runtime_error& error) {
        Log::Error(Format("The resource {} cannot be read: {}", name, error.what()));
        return std::nullopt;
    }
}

std::optional<RemoteFileMetas> ReadManifestFile(const std::string& path) {
    return RemoteFileMetas::TryParse(Files::TryRead(path).value_or(""));
}

std::optional<RemoteFileMetas> ReadDeviceCopy() {
    // When the app ships a manifest at least as new as the downloaded one, the shipped one is
    // used. With 230005 recorded the data folder is tried first, and the shipped copy still serves
    // if that file does not parse.
    if (DownloadVersions::GetOrAdd(kManifestFile) > kShippedVersion) {
        if (auto downloaded = ReadManifestFile(Files::DataPath(kManifestFile))) return downloaded;
    }
    return RemoteFileMetas::TryParse(
        Resources::LoadText(FileServiceImpl::PATH_RESOURCE_REMOTE_METAS_FILE).value_or(""));
}

std::optional<RootRemoteFileMeta> FindNewerManifest() {
    if (!InternetManager::HasInternet()) return std::nullopt;
    const std::string text =
        FirebaseController::GetRemoteConfigValue(FileServiceImpl::GetRemoteNameByEnvironment()).value_or("");
    try {
        const auto root = ParseJson<RootRemoteFileMeta>(text);
        // The pointer must beat both copies: with 230010 recorded and 230000 shipped, 230010
        // starts no download and 230011 does.
        if (root.Version > std::max(DownloadVersions::GetOrAdd(kManifestFile), kShippedVersion)) return root;
    } catch (const JsonError&) {
        // No pointer, or a broken one: the copy on the device serves.
    }
    return std::nullopt;
}

// A download that came whole is the device copy at its version, whatever it holds: one that does not parse is not
// fetched again until the version grows, and the shipped copy serves meanwhile.
void InstallManifest(const std::string& downloadedFile, int version) {
    try {
        // The move comes first, so if it throws, the old version stays recorded and the next fetch
        // tries again.
        Files::Move(downloadedFile, Files::DataPath(kManifestFile));
        DownloadVersions::Set(kManifestFile, version);
    } catch (const IoError& error) {
        Log::Warning(error.what());
    }
}

}  // namespace

bool FileServiceImpl::LoadOldEcoDefines() {
    const auto ids = ParseResource<std::vector<std::string>>("old_eco_defines");
    if (ids) oldEcoDefines = {ids->begin(), ids->end()};
    return ids.has_value();
}

bool FileServiceImpl::LoadInBuildFileMetas() {
    std::optional<InBuildFileMetas> manifest = ParseResource<InBuildFileMetas>("metas");
    if (!manifest) return false;

    inBuildFileMetas = std::move(*manifest);
    inBuildFileMetasDict.clear();
    // emplace keeps the first record of an id, so a file listed under Loadings wins over the same
    // id in a restaurant.
    for (const InBuildFileMeta& file : inBuildFileMetas.Loadings) inBuildFileMetasDict.emplace(file.Id, file);
    for (const InBuildRestaurantMeta& restaurant : inBuildFileMetas.Restaurants) {
        for (const InBuildFileMeta& file : restaurant.FileMetas) inBuildFileMetasDict.emplace(file.Id, file);
    }
    return true;
}

void FileServiceImpl::FetchRemoteFileMetas(Callback<bool> onComplete) {
    GameAnalyticManager::TrackEvent("FetchRemoteFileMetas");
    const std::optional<RootRemoteFileMeta> root = FindNewerManifest();
    if (!root) {
        UseManifest(ReadDeviceCopy(), onComplete);
        return;
    }
    // The download goes to a temporary folder, so the copy in use stays whole until
    // InstallManifest replaces it.
    const std::string target = Files::DataPath(Files::Join("temp", kManifestFile));
    const auto onDownloaded = [this, target, version = root->Version, onComplete](bool isSuccess, bool) {
        if (isSuccess) InstallManifest(target, version);
        // Runs after a failed download too; the callback then reports on the copy already on the
        // device.
        UseManifest(ReadDeviceCopy(), onComplete);
    };
    DownloadManager::DownloadFileProcessor({root->Url, target}, nullptr, onDownloaded).Run();
}

void FileServiceImpl::UseManifest(std::optional<RemoteFileMetas> manifest, const Callback<bool>& onComplete) {
    // On failure a manifest loaded earlier stays in use, together with its index.
    if (!manifest) {
        GameAnalyticManager::TrackEvent("TryGetLoadingFileMetasFromFirebase_Error");
        onComplete(false);
        return;
    }
    remoteFileMetas = std::move(*manifest);
    remoteFileMetasDict.clear();
    for (const auto& file : remoteFileMetas.Loadings) remoteFileMetasDict.emplace(file->Id, file);
    for (const RemoteRestaurantMeta& restaurant : remoteFileMetas.Restaurants) {
        for (const auto& file : restaurant.FileMetas) remoteFileMetasDict.emplace(file->Id, file);
    }
    onComplete(true);
}

}  // namespace RemoteFileSystem
