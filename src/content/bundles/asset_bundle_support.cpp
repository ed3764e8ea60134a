/*
 * Splits the installed catalogue into groups by kind and derives the common subsets that are
 * loaded up front. The lookups search those groups, so GetListUIModel must run before they can
 * find anything. It also chooses between the downloaded and the shipped copy of a file, and
 * reports whether a map is loading.
 */
#include "content/bundles/asset_bundle_support.h"

#include "content/files/file_service.h"
#include "data/save/data_utils.h"
#include "engine/io/files.h"

namespace {

std::vector<AssetModel> Group(const std::string& name) {
    const auto group = AssetBundleSupport::dicBundle.find(name);
    // A group that the catalogue lacks counts as empty, so its lookups find nothing.
    return group == AssetBundleSupport::dicBundle.end() ? std::vector<AssetModel>() : group->second;
}

std::vector<AssetModel> CommonOf(const std::vector<AssetModel>& entries) {
    return Filter(entries, [](const AssetModel& entry) { return entry.type == BundleType::Common; });
}

}  // namespace

void AssetBundleSupport::GetListUIModel(BundleCatalogue catalogue) {
    dicBundle = std::move(catalogue);
    ListUIModel = Group("ui_bundle");
    ListAtlasModel = Group("atlas_bundle");
    ListBgMapModel = Group("map_bg");
    ListAudioModel = Group("sound_bundle");
    for (const AssetModel& window : ListUIModel) {
        if (window.new_canvas == 1) listNewUICanvas.insert(window.key_bundle);
    }

    // The subsets and the map are taken from the lists filled above, so they have to come after
    // them.
    uiCommon = CommonOf(ListUIModel);
    atlasCommon = CommonOf(ListAtlasModel);
    audioCommon = CommonOf(ListAudioModel);
    // Restaurant 1 stands in when none has been saved. If the restaurant has no background entry,
    // mapCommon is left without a value and no map is preloaded.
    const AssetModel* map = FindByRestaurant(ListBgMapModel, DataUtils::GetInt("latest_played_restaurant", 1));
    mapCommon = map ? std::optional(*map) : std::nullopt;
}

const AssetModel* AssetBundleSupport::FindByKey(const std::vector<AssetModel>& group, const std::string& key) {
    return FindIf(group, [&](const AssetModel& entry) { return entry.key_bundle == key; });
}

const AssetModel* AssetBundleSupport::FindByRestaurant(const std::vector<AssetModel>& group, int restaurantId) {
    return FindIf(group, [&](const AssetModel& entry) { return entry.id_res == restaurantId; });
}

bool AssetBundleSupport::IsNewCanvas(const std::string& popupName) {
    // Takes the last segment of the path, since the set holds window keys and a whole path would
    // not match.
    return listNewUICanvas.contains(Files::FileName(popupName));
}

const AssetModel* AssetBundleSupport::GetAssetModelUI(const std::string& bundle_name) {
    return FindByKey(ListUIModel, bundle_name);
}

std::string AssetBundleSupport::GetPrefabMapByRestId(int rest_id) {
    const AssetModel* map = FindByRestaurant(ListBgMapModel, rest_id);
    // An unknown restaurant gives an empty key.
    return map ? map->key_bundle : "";
}

std::string AssetBundleSupport::GetReadPathIgnoreVersion(const AssetModel& model, const std::string& keyHasFile) {
    const FileService* files = FileService::Instance();
    // Equal versions favour the download: downloaded 5 against shipped 5 reads the download, 4
    // against 5 the shipped file.
    const bool isCurrent = files->IsFileDownloaded(keyHasFile) &&
                           files->GetVersionFileDownloaded(keyHasFile) >= files->GetVersionInBuild(keyHasFile);
    // The record alone is not enough: a path that fails the relative-path check, or a file no
    // longer on disk, leads back to the shipped copy.
    if (isCurrent && Files::IsSafeRelativePath(model.download_path)) {
        const std::string downloaded = Files::DataPath(model.download_path);
        if (Files::Exists(downloaded)) return downloaded;
    }
    return GetPathByPlatform(model.local_path);
}

std::string AssetBundleSupport::GetPathByPlatform(const std::string& pathInput) {
    return Resources::FilePath(pathInput);
}

bool AssetBundleSupport::CheckHasMapLoading() {
    // Logs when at least one map is marked, so a caller held back by a load leaves a trace.
    if (!ListMapLoading.empty()) Log::Info("HasMapLoading");
    return !ListMapLoading.empty();
}
