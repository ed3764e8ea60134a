/*
 * Holds the remote and the shipped manifest, with an index by file id for each, and answers from
 * them together with the recorded download versions. Until the load calls and the fetch have run,
 * file lookups find nothing and versions come only from the records. The manifests change only in
 * LoadInBuildFileMetas and UseManifest, the latter reached through FetchRemoteFileMetas.
 */
#pragma once

#include "content/files/file_service.h"

namespace RemoteFileSystem {

// The file service over the packed assets, the data folder and the versions kept in the save.
class FileServiceImpl final : public FileService {
public:
    // A downloaded manifest counts only above this version: one recorded at 230000 is passed over
    // for the shipped copy, one at 230001 is tried first.
    static constexpr int INBUILD_REMOTE_METAS_VERSION = 230000;
    static constexpr const char* LIVE_REMOTE_KEY_ANDROID = "REMOTE_ROOT_FILE_METAS_ANDROID";
    // Pointers of a development server and of another platform, which this build does not follow.
    static constexpr const char* DEV_REMOTE_KEY_ANDROID = "REMOTE_ROOT_FILE_METAS_DEV";
    static constexpr const char* LIVE_REMOTE_KEY_IOS = "REMOTE_ROOT_FILE_METAS_IOS";
    // Serves both as the file name in the data folder and as the key of the manifest's recorded
    // version.
    static constexpr const char* PATH_LOCAL_REMOTE_METAS_FILE = "remote_metas.txt";
    static constexpr const char* PATH_RESOURCE_REMOTE_METAS_FILE = "remote_metas";

    static std::string GetRemoteNameByEnvironment() { return LIVE_REMOTE_KEY_ANDROID; }

    bool LoadOldEcoDefines() override;
    bool LoadInBuildFileMetas() override;
    // The callback may run before this returns, when no newer manifest is found. It gets false
    // only if no copy on the device can be parsed.
    void FetchRemoteFileMetas(Callback<bool> onComplete) override;

    int GetVersionInDevice(const std::string& id) const override;
    int GetVersionFileDownloaded(const std::string& id) const override;
    int GetVersionInBuild(const std::string& id) const override;
    void SaveVersionInDevice(const std::string& id, int version) override;
    bool IsFileDownloaded(const std::string& id) const override;
    bool IsFileExistInDevice(const std::string& id) const override;
    bool HasOldEcoFile(const std::string& id) const override;
    FileLocate CheckFileLocate(const std::string& id) const override;
    std::string GetFilePath(const std::string& id) const override;
    std::string GetFilePathInBuild(const InBuildFileMeta& meta) const override;
    // Points into the index, so the result is good only until LoadInBuildFileMetas runs again.
    // Null for an id that is not shipped.
    const InBuildFileMeta* GetInBuildFileMeta(const std::string& id) const override;

    bool IsRestaurantNeedUpdate(int restaurantId) const override;
    bool IsRestaurantReadyToPlay(int restaurantId) const override;
    int GetRestaurantVersionInDevice(int restaurantId) const override;
    int GetRestaurantVersionInRemote(int restaurantId) const override;
    void SaveRestaurantVersionInDevice(int restaurantId, int version) override;
    std::vector<RemoteRestaurantMeta> GetRestaurantMetas() const override;

    RemoteFileList GetFileNeedDownloadInLoading() const override;
    RestaurantFileList GetRestaurantFileMetasNeedDownload(int restaurantId) const override;
    RestaurantFileList GetRestaurantFileMetasNeedDownload(const RemoteRestaurantMeta& restaurant) const override;
    std::vector<RemoteRestaurantMeta> GetRestaurantsNeedDownloadInLoading() const override;
    RemoteFileList TryReplaceFilesWithPack(RemoteFileList files) const override;
    std::shared_ptr<PackFileMeta> FindPackForAllFiles(const RemoteFileList& files) const override;
    void ClearVersionAllRestaurants() override;
    void ClearVersionAllFileInLoading() override;

private:
    void ReadJsonFile(const std::string& id, Field record) const override;
    void ReadJsonFileInBuild(const std::string& id, Field record) const override;

    void UseManifest(std::optional<RemoteFileMetas> manifest, const Callback<bool>& onComplete);
    std::string NameForEconomy(const std::string& id, const std::string& fileName) const;
    std::string DownloadedPath(const std::string& id) const;
    // Recorded as downloaded, and the copy to read, but no longer on the disk.
    bool IsMissingFromDevice(const std::string& id) const;
    std::string LoadTextFileInBuild(const std::string& id) const;

    // Both manifests are empty until they are loaded.
    RemoteFileMetas remoteFileMetas;
    // Shares its records with remoteFileMetas. Packs are not indexed.
    std::map<std::string, std::shared_ptr<RemoteFileMeta>> remoteFileMetasDict;
    InBuildFileMetas inBuildFileMetas;
    // Holds copies of the records, unlike the remote index.
    std::map<std::string, InBuildFileMeta> inBuildFileMetasDict;
    // Ids of files that go by another name for players who are not on the new economy.
    std::set<std::string> oldEcoDefines;
};

}  // namespace RemoteFileSystem
