/*
 * Works out which restaurants and files are outdated by comparing the versions on the device with
 * those in the remote manifest, and swaps file lists for packs that cover them. Restaurants have
 * versions of their own, recorded apart from those of their files, so saving one does not change
 * the other. Before a manifest is fetched there is nothing to download.
 */
#include "content/files/download_versions.h"
#include "content/files/file_service_impl.h"
#include "content/files/remote_file_meta_validator.h"
#include "data/save/data_utils.h"

namespace RemoteFileSystem {
namespace {

// Restaurant 7 is recorded as restaurant_7, in the same store as the file ids.
std::string RestaurantKey(int restaurantId) {
    return Format("restaurant_{}", restaurantId);
}

bool CarriesOnlyWanted(const PackFileMeta& pack, const RemoteFileList& wanted) {
    return AllOf(pack.Contents, [&](const PackFileContentItemMeta& item) {
        return AnyOf(wanted, [&](const auto& file) { return file->Id == item.Id && file->Version == item.Version; });
    });
}

}  // namespace

bool FileServiceImpl::IsRestaurantNeedUpdate(int restaurantId) const {
    const int version = GetRestaurantVersionInDevice(restaurantId);
    // A restaurant that is not on the device is no update: 0 against 4 gives false, 3 against 4
    // gives true. One missing from the remote manifest counts as 0 there and needs none.
    return version >= 1 && version < GetRestaurantVersionInRemote(restaurantId);
}

bool FileServiceImpl::IsRestaurantReadyToPlay(int restaurantId) const {
    if (GetRestaurantVersionInDevice(restaurantId) <= 0) return false;
    // A restaurant that the game does not ship needs its downloaded files, which may have gone from the disk since.
    const RemoteRestaurantMeta* restaurant = remoteFileMetas.GetRestaurantMeta(restaurantId);
    if (inBuildFileMetas.GetRestaurantMeta(restaurantId) || !restaurant) return true;
    return !AnyOf(restaurant->FileMetas, [&](const auto& file) { return IsMissingFromDevice(file->Id); });
}

bool FileServiceImpl::IsMissingFromDevice(const std::string& id) const {
    // Remote requires the recorded version to beat the shipped one, so a file whose shipped copy
    // is as new does not count as missing.
    return CheckFileLocate(id) == FileLocate::Remote && DownloadedPath(id).empty();
}

int FileServiceImpl::GetRestaurantVersionInDevice(int restaurantId) const {
    if (const int downloaded = DownloadVersions::Get(RestaurantKey(restaurantId))) return downloaded;
    const InBuildRestaurantMeta* shipped = inBuildFileMetas.GetRestaurantMeta(restaurantId);
    return shipped ? shipped->Version : 0;
}

int FileServiceImpl::GetRestaurantVersionInRemote(int restaurantId) const {
    const RemoteRestaurantMeta* restaurant = remoteFileMetas.GetRestaurantMeta(restaurantId);
    return restaurant ? restaurant->Version : 0;
}

void FileServiceImpl::SaveRestaurantVersionInDevice(int restaurantId, int version) {
    DownloadVersions::Set(RestaurantKey(restaurantId), version);
}

std::vector<RemoteRestaurantMeta> FileServiceImpl::GetRestaurantMetas() const {
    return remoteFileMetas.Restaurants;
}

RemoteFileList FileServiceImpl::GetFileNeedDownloadInLoading() const {
    return Filter(remoteFileMetas.Loadings, [&](const auto& file) {
        // Records that do not validate are left out of the list, however old the copy on the
        // device is.
        return RemoteFileMetaValidator::Validate(file) && GetVersionInDevice(file->Id) < file->Version;
    });
}

RestaurantFileList FileServiceImpl::GetRestaurantFileMetasNeedDownload(int restaurantId) const {
    const RemoteRestaurantMeta* restaurant = remoteFileMetas.GetRestaurantMeta(restaurantId);
    return restaurant ? GetRestaurantFileMetasNeedDownload(*restaurant) : RestaurantFileList();
}

RestaurantFileList FileServiceImpl::GetRestaurantFileMetasNeedDownload(const RemoteRestaurantMeta& restaurant) const {
    return Filter(restaurant.FileMetas, [&](const auto& file) {
        // A file at the right version is listed again when its downloaded copy has gone from the
        // disk.
        return GetVersionInDevice(file->Id) < file->Version || IsMissingFromDevice(file->Id);
    });
}

std::vector<RemoteRestaurantMeta> FileServiceImpl::GetRestaurantsNeedDownloadInLoading() const {
    const int latestPlayed = DataUtils::GetInt("latest_played_restaurant", 0);
    return Filter(remoteFileMetas.Restaurants, [&](const RemoteRestaurantMeta& restaurant) {
        if (GetRestaurantVersionInDevice(restaurant.Id) <= 0) return false;
        const RestaurantFileList outdated = GetRestaurantFileMetasNeedDownload(restaurant);
        if (outdated.empty()) return false;
        // The latest played restaurant is taken whatever is outdated. Another one is taken only if
        // none of its outdated files is art or sound; a single such file keeps the whole
        // restaurant out.
        return restaurant.Id == latestPlayed || !AnyOf(outdated, [](const auto& file) { return file->IsAssets; });
    });
}

RemoteFileList FileServiceImpl::TryReplaceFilesWithPack(RemoteFileList files) const {
    for (const std::shared_ptr<PackFileMeta>& pack : remoteFileMetas.Packs) {
        // Each swap shrinks the list that later packs are checked against. Given A, B and C, a
        // pack of A and B leaves C and the pack, and a later pack of B and C no longer fits
        // because B is gone.
        if (!CarriesOnlyWanted(*pack, files)) continue;
        std::erase_if(files, [&](const auto& file) {
            return AnyOf(pack->Contents, [&](const PackFileContentItemMeta& item) { return item.Id == file->Id; });
        });
        files.push_back(pack);
    }
    return files;
}

std::shared_ptr<PackFileMeta> FileServiceImpl::FindPackForAllFiles(const RemoteFileList& files) const {
    for (const std::shared_ptr<PackFileMeta>& pack : remoteFileMetas.Packs) {
        // Equal counts and only wanted items make an exact match, as long as no id repeats.
        if (pack->Contents.size() == files.size() && CarriesOnlyWanted(*pack, files)) return pack;
    }
    return nullptr;
}

void FileServiceImpl::ClearVersionAllRestaurants() {
    for (const RemoteRestaurantMeta& restaurant : remoteFileMetas.Restaurants) {
        // Version 0 lets the shipped version answer again; the downloaded files are not deleted
        // here.
        SaveRestaurantVersionInDevice(restaurant.Id, 0);
        for (const auto& file : restaurant.FileMetas) SaveVersionInDevice(file->Id, 0);
    }
}

void FileServiceImpl::ClearVersionAllFileInLoading() {
    for (const auto& file : remoteFileMetas.Loadings) SaveVersionInDevice(file->Id, 0);
}

}  // namespace RemoteFileSystem
