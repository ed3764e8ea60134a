#pragma once

#include "content/files/remote_file_metas.h"
#include "engine/engine.h"

namespace RemoteFileSystem {

ENUM(FileLocate, InBuild = 0, Remote = 1);

// Finds a content file by its id: the downloaded copy when a newer one is installed, and else the one shipped with the
// game. It finds nothing until the manifests are loaded.
class FileService {
public:
    // The one that the ServiceContainer holds.
    static FileService* Instance();
    virtual ~FileService() = default;

    // Both decipher and parse a data file, and give null when that fails. A damaged download gives the shipped copy.
    template <class T>
    static std::shared_ptr<T> LoadJsonFile(const std::string& id) {
        std::shared_ptr<T> record;
        Instance()->ReadJsonFile(id, record);
        return record;
    }
    template <class T>
    static std::shared_ptr<T> LoadJsonFileInBuild(const std::string& id) {
        std::shared_ptr<T> record;
        Instance()->ReadJsonFileInBuild(id, record);
        return record;
    }

    static std::string GetPrefixRestaurantFile(int restaurantId) { return Format("Restaurant_{}/", restaurantId); }
    static std::string GetOldNameFile(const std::string& fileName) { return "old_" + fileName; }

    // --- The manifests. The boot fetches the remote one, and then loads the other two. ---

    virtual bool LoadOldEcoDefines() = 0;
    virtual bool LoadInBuildFileMetas() = 0;
    // Falls back to the last downloaded manifest and then to the shipped one; false when there is none at all.
    virtual void FetchRemoteFileMetas(Callback<bool> onComplete) = 0;

    // --- Files ---

    // The downloaded version, or else the shipped one.
    virtual int GetVersionInDevice(const std::string& id) const = 0;
    virtual int GetVersionFileDownloaded(const std::string& id) const = 0;
    virtual int GetVersionInBuild(const std::string& id) const = 0;
    virtual void SaveVersionInDevice(const std::string& id, int version) = 0;
    virtual bool IsFileDownloaded(const std::string& id) const = 0;
    virtual bool IsFileExistInDevice(const std::string& id) const = 0;
    virtual bool HasOldEcoFile(const std::string& id) const = 0;
    virtual FileLocate CheckFileLocate(const std::string& id) const = 0;
    // A path on disk, or the name of a built-in resource; empty when the file is nowhere.
    virtual std::string GetFilePath(const std::string& id) const = 0;
    virtual std::string GetFilePathInBuild(const InBuildFileMeta& meta) const = 0;
    virtual const InBuildFileMeta* GetInBuildFileMeta(const std::string& id) const = 0;

    // --- Restaurants ---

    // True only for one that is on the device.
    virtual bool IsRestaurantNeedUpdate(int restaurantId) const = 0;
    virtual bool IsRestaurantReadyToPlay(int restaurantId) const = 0;
    virtual int GetRestaurantVersionInDevice(int restaurantId) const = 0;
    virtual int GetRestaurantVersionInRemote(int restaurantId) const = 0;
    virtual void SaveRestaurantVersionInDevice(int restaurantId, int version) = 0;
    virtual std::vector<RemoteRestaurantMeta> GetRestaurantMetas() const = 0;

    // --- What to download ---

    virtual RemoteFileList GetFileNeedDownloadInLoading() const = 0;
    virtual RestaurantFileList GetRestaurantFileMetasNeedDownload(int restaurantId) const = 0;
    virtual RestaurantFileList GetRestaurantFileMetasNeedDownload(const RemoteRestaurantMeta& restaurant) const = 0;
    virtual std::vector<RemoteRestaurantMeta> GetRestaurantsNeedDownloadInLoading() const = 0;
    // Puts a pack in the place of the files that it carries, where all of them are wanted in just those versions.
    virtual RemoteFileList TryReplaceFilesWithPack(RemoteFileList files) const = 0;
    // The pack that carries these files and no other, or null.
    virtual std::shared_ptr<PackFileMeta> FindPackForAllFiles(const RemoteFileList& files) const = 0;
    virtual void ClearVersionAllRestaurants() = 0;
    virtual void ClearVersionAllFileInLoading() = 0;

private:
    virtual void ReadJsonFile(const std::string& id, Field record) const = 0;
    virtual void ReadJsonFileInBuild(const std::string& id, Field record) const = 0;
};

}  // namespace RemoteFileSystem

using RemoteFileSystem::FileService;
