#pragma once

#include "content/bundles/asset_model.h"
#include "engine/core/fresh_start.h"

// The installed bundle catalogue, the objects already taken out of bundles, and the marks of the loads under way.
class AssetBundleSupport {
public:
    static constexpr int DEFAULT_VERSION = 203000000;

    // Installs the catalogue.
    static void GetListUIModel(BundleCatalogue catalogue);
    // The group's first match, or null.
    static const AssetModel* FindByKey(const std::vector<AssetModel>& group, const std::string& key);
    static const AssetModel* FindByRestaurant(const std::vector<AssetModel>& group, int restaurantId);
    // By the window's template path.
    static bool IsNewCanvas(const std::string& popupName);
    // By the window's key, which is the last segment of its path. Null when there is none.
    static const AssetModel* GetAssetModelUI(const std::string& bundle_name);
    static std::string GetPrefabMapByRestId(int rest_id);
    // The downloaded file unless it is older than the shipped one.
    static std::string GetReadPathIgnoreVersion(const AssetModel& model, const std::string& keyHasFile);
    // Where a file shipped with the app lies.
    static std::string GetPathByPlatform(const std::string& pathInput);

    static bool CheckBundleIsReading(const std::string& path) { return ListBundleLoading.contains(path); }
    static void AddBundleLoading(const std::string& path) { ListBundleLoading.insert(path); }
    static void RemoveBundleLoading(const std::string& path) { ListBundleLoading.erase(path); }
    static bool CheckMapLoading(int mapId) { return ListMapLoading.contains(mapId); }
    static void AddBundleMapLoading(int mapId) { ListMapLoading.insert(mapId); }
    static void RemoveMapLoading(int mapId) { ListMapLoading.erase(mapId); }
    static bool CheckHasMapLoading();

    static inline int Build_Version = 20300004;

    static inline BundleCatalogue dicBundle;
    static inline std::vector<AssetModel> ListUIModel, ListAtlasModel, ListBgMapModel, ListAudioModel;
    static inline std::vector<AssetModel> uiCommon, atlasCommon, audioCommon;
    // The background of the restaurant that had been played last when the catalogue was installed.
    static inline std::optional<AssetModel> mapCommon = AssetModel();

    // By key. The first object stored under a key stays, even an empty one.
    static inline std::map<std::string, Ref<Node>> ListBundleUI, ListBundleMap;
    static inline std::map<std::string, Atlas> ListBundleAtlas;

private:
    static inline std::set<std::string> ListBundleLoading;
    static inline std::set<int> ListMapLoading;
    static inline std::set<std::string> listNewUICanvas;
    static inline const engine::FreshStart::Keep atLaunch{
        Build_Version,   dicBundle,         ListUIModel,    ListAtlasModel, ListBgMapModel, ListAudioModel,
        uiCommon,        atlasCommon,       audioCommon,    mapCommon,      ListBundleUI,   ListBundleMap,
        ListBundleAtlas, ListBundleLoading, ListMapLoading, listNewUICanvas};
};
