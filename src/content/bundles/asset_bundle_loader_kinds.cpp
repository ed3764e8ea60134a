/*
 * Loads windows, atlases, map backgrounds and sounds by looking up their catalogue entry, opening
 * the file and storing the object in a shared table. The common content is read over frames
 * through the cache of open bundles, with counters that join the separate loads into one
 * completion. Single requests for atlases and backgrounds open their file for the current frame
 * instead. Objects found in the tables are handed out without opening a file, unless a background
 * is forced. The loading marks drop repeated requests for a window or map that is still being
 * loaded.
 */
#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/asset_bundle_support.h"
#include "content/download/download_rules.h"
#include "content/files/file_service.h"
#include "data/config/restaurant_catalogue.h"
#include "engine/io/files.h"
#include "foundation/values/played_level.h"
#include "ui/audio/audio_manager.h"

using Catalogue = AssetBundleSupport;

namespace {

// Must equal the number of loads that LoadAllAssetCommon starts with its report. Too low and
// completion comes before the last kind is read; too high and it does not come at all.
constexpr int kCommonKinds = 4;

std::string PathOf(const AssetModel& entry) {
    return FileService::Instance()->GetFilePath(entry.GetFileId());
}

template <class T>
T Stored(const std::map<std::string, T>& table, const std::string& key) {
    // A missing key gives an empty object and, unlike the map's own index operator, adds no entry.
    const auto found = table.find(key);
    return found == table.end() ? T() : found->second;
}

void AddClips(std::map<std::string, AudioClip>& table, const std::vector<AudioClip>& clips) {
    // Of two clips with the same name the one already in the table stays.
    for (const AudioClip& clip : clips) table.emplace(clip.Name(), clip);
}

}  // namespace

void AssetBundleLoader::LoadAllAssetCommon(Action complete) {
    // The counter is shared because the four loads report in later frames or, for an empty group,
    // at once, after this function's locals may be gone.
    const Action report = [this, count = std::make_shared<int>(), complete] { WaitLoad(++*count, complete); };
    LoadListBgMapCommon(report);
    LoadListAudioCommon(report);
    LoadListUiCommon(report);
    LoadListAtlasCommon(report);
}

void AssetBundleLoader::WaitLoad(int current, const Action& complete) {
    if (current != kCommonKinds) return;
    // By now the common objects are in their tables, so the open bundles can go. Doing this after
    // an earlier report would close bundles that the other kinds still read from.
    ReleaseCachedBundle();
    complete();
}

void AssetBundleLoader::LoadListBgMapCommon(Action complete) {
    std::vector<AssetModel> entries;
    // Without a background the list stays empty, and ReadEntries still reports this kind as done.
    if (Catalogue::mapCommon) entries.push_back(*Catalogue::mapCommon);
    ReadEntries(entries, &AssetBundleLoader::ReadSingleBundleMapInList, std::move(complete));
}

void AssetBundleLoader::LoadListAudioCommon(Action complete) {
    ReadEntries(Catalogue::audioCommon, &AssetBundleLoader::ReadSingleBundleAudioInList, std::move(complete));
}

void AssetBundleLoader::LoadListUiCommon(Action complete) {
    ReadEntries(Catalogue::uiCommon, &AssetBundleLoader::ReadSingleBundleUiInList, std::move(complete));
}

void AssetBundleLoader::LoadListAtlasCommon(Action complete) {
    ReadEntries(Catalogue::atlasCommon, &AssetBundleLoader::ReadSingleBundleAtlasInList, std::move(complete));
}

void AssetBundleLoader::ReadEntries(std::vector<AssetModel> entries, EntryReader read, Action complete) {
    // No read would run to report completion for an empty list, so it is reported here.
    if (entries.empty()) complete();
    // Counts down over all reads: with three entries it goes 3, 2, 1, 0 and completes on the third
    // answer. Each reader must therefore call back exactly once, on failure too.
    const Action onRead = [left = std::make_shared<int>(Count(entries)), complete] {
        if (--*left == 0) complete();
    };
    for (const AssetModel& entry : entries) (this->*read)(PathOf(entry), entry, onRead);
}

template <class T>
void AssetBundleLoader::ReadIntoTable(const std::string& bundlePath, const AssetModel& model,
                                      std::map<std::string, T>& table, Action complete) {
    // The key and the name are copied because the entry belongs to the list in ReadEntries, which
    // is gone when the bundle arrives. The table is held by reference, so it must be one that
    // lives on, such as the catalogue's static tables.
    const auto store = [&table, key = model.key_bundle, complete](T object) {
        if (object) table.emplace(key, object);
        // An object missing from its bundle still counts as done; otherwise one bad entry would
        // hold up the whole common load.
        complete();
    };
    LoadAssetBundleAsync(bundlePath, [this, name = model.bundle_name, store, complete](Bundle bundle) {
        if (bundle) {
            LoadAssetFromBundleAsync<T>(bundle, name, store);
        } else {
            complete();
        }
    });
}

void AssetBundleLoader::ReadSingleBundleUiInList(const std::string& bundlePath, const AssetModel& model,
                                                 Action complete) {
    ReadIntoTable(bundlePath, model, Catalogue::ListBundleUI, std::move(complete));
}

void AssetBundleLoader::ReadSingleBundleAtlasInList(const std::string& bundlePath, const AssetModel& model,
                                                    Action complete) {
    ReadIntoTable(bundlePath, model, Catalogue::ListBundleAtlas, std::move(complete));
}

void AssetBundleLoader::ReadSingleBundleMapInList(const std::string& bundlePath, const AssetModel& model,
                                                  Action complete) {
    ReadIntoTable(bundlePath, model, Catalogue::ListBundleMap, std::move(complete));
}

void AssetBundleLoader::ReadSingleBundleAudioInList(const std::string& bundlePath, const AssetModel&, Action complete) {
    const auto store = [complete](const std::vector<AudioClip>& clips) {
        AddClips(AudioManager::Instance()->list_clip_basic, clips);
        complete();
    };
    // The same completion serves success and failure, so a sound bundle that does not open adds no
    // clips but still counts as read.
    ReadClips(bundlePath, store, complete);
}

void AssetBundleLoader::ReadClips(const std::string& bundlePath, Callback<const std::vector<AudioClip>&> onRead,
                                  Action onFail) {
    LoadAssetBundleAsync(bundlePath, [this, onRead, onFail](Bundle bundle) {
        if (bundle) {
            LoadAllAssetsFromBundleAsync<AudioClip>(bundle, onRead);
        } else {
            onFail();
        }
    });
}

void AssetBundleLoader::LoadUIBundle(const std::string& uiName, Callback<Ref<Node>> onloaded) {
    // Windows are stored under the last segment of the path, while the loading marks use the whole
    // path: "popups/UIShop" is stored as "UIShop" and marked as "popups/UIShop".
    const std::string key = Files::FileName(uiName);
    if (Catalogue::ListBundleUI.contains(key)) {
        Catalogue::RemoveBundleLoading(uiName);
        onloaded(Catalogue::ListBundleUI.at(key));
        return;
    }
    // A repeated request during a load is dropped, and its callback gets no answer.
    if (Catalogue::CheckBundleIsReading(uiName)) return;
    const AssetModel* entry = Catalogue::GetAssetModelUI(key);
    if (!entry) return;

    Catalogue::AddBundleLoading(uiName);
    const Bundle bundle = OpenByFileId(entry->GetFileId());
    const Ref<Node> window = LoadAsset<Ref<Node>>(bundle, entry->bundle_name);
    // Common windows alone are kept; others are read again at each request. A bundle that did not
    // open stores nothing, so a later request can try again.
    if (bundle && entry->type == BundleType::Common) Catalogue::ListBundleUI.emplace(key, window);
    NewUnloadAssetBundle(bundle);
    // The mark goes before the callback, which may then ask for the same window again.
    Catalogue::RemoveBundleLoading(uiName);
    onloaded(window);
}

Ref<Node> AssetBundleLoader::LoadUIBundleRuntime(const std::string& uiName) const {
    return Stored(Catalogue::ListBundleUI, Files::FileName(uiName));
}

void AssetBundleLoader::LoadAssetBundleCustom(const std::string& pathRead, const std::string& fileName,
                                              const std::string& bundleName, Callback<Ref<Node>> onloaded,
                                              Action onloadFail) {
    // These templates share the table with the catalogue's windows, so a name already stored there
    // is answered from it and the file is not opened.
    if (Catalogue::ListBundleUI.contains(bundleName)) {
        onloaded(Catalogue::ListBundleUI.at(bundleName));
        return;
    }
    const auto take = [&](Bundle bundle) {
        const Ref<Node> window = LoadAsset<Ref<Node>>(bundle, bundleName);
        Catalogue::ListBundleUI.emplace(bundleName, window);
        if (window) {
            onloaded(window);
        } else {
            onloadFail();
        }
    };
    OpenForThisFrame(DownloadRules::PathInDataFolder(pathRead, fileName), take, onloadFail);
}

void AssetBundleLoader::LoadAtlasBundle(const std::string& atlasName, const std::string& /*keyDefine*/,
                                        Callback<Atlas> onLoaded) {
    if (Catalogue::ListBundleAtlas.contains(atlasName)) {
        onLoaded(Catalogue::ListBundleAtlas.at(atlasName));
        return;
    }
    const AssetModel* entry = Catalogue::FindByKey(Catalogue::ListAtlasModel, atlasName);
    if (!entry) return;
    // Capturing by reference works because OpenForThisFrame calls back before it returns; a load
    // over frames would need copies.
    OpenForThisFrame(PathOf(*entry), [&](Bundle bundle) {
        const Atlas atlas = LoadAsset<Atlas>(bundle, entry->bundle_name);
        // Stored before the callback runs, so a request for the same atlas from inside it finds
        // the table filled.
        Catalogue::ListBundleAtlas.emplace(atlasName, atlas);
        onLoaded(atlas);
    });
}

Atlas AssetBundleLoader::LoadAtlasBundleRunTime(const std::string& atlasName, const std::string& /*keyDefine*/) const {
    return Stored(Catalogue::ListBundleAtlas, atlasName);
}

void AssetBundleLoader::LoadCustomBundle(const std::string& keyBundle, Callback<Bundle> onLoaded, Action onFail) {
    // Custom bundles are listed in the atlas group, so their keys are looked up there.
    const AssetModel* entry = Catalogue::FindByKey(Catalogue::ListAtlasModel, keyBundle);
    if (!entry) return;
    OpenForThisFrame(PathOf(*entry), onLoaded, onFail);
}

void AssetBundleLoader::LoadBundleEventCL(const std::string& keyBundle, Callback<Bundle> onLoaded, Action onFail) {
    const AssetModel* entry = Catalogue::FindByKey(Catalogue::ListAtlasModel, keyBundle);
    if (!entry) return;
    // Chooses between the downloaded and the shipped file by version, where LoadCustomBundle takes
    // the path that FileService gives.
    OpenForThisFrame(Catalogue::GetReadPathIgnoreVersion(*entry, keyBundle), onLoaded, onFail);
}

void AssetBundleLoader::LoadBundleBgMap(int mapId, bool forceClear, Callback<Ref<Node>> onloaded) {
    const AssetModel* entry = Catalogue::FindByRestaurant(Catalogue::ListBgMapModel, mapId);
    if (!entry || Catalogue::CheckMapLoading(mapId)) return;

    // The mark covers the callback as well, so a request for the same map from inside it is
    // dropped.
    Catalogue::AddBundleMapLoading(mapId);
    // A mark left behind by a failing callback would lock the map's paging for good.
    Guarded("map background", [&] {
        if (!forceClear && Catalogue::ListBundleMap.contains(entry->key_bundle)) {
            onloaded(Catalogue::ListBundleMap.at(entry->key_bundle));
            return;
        }
        OpenForThisFrame(PathOf(*entry), [&](Bundle bundle) {
            const Ref<Node> background = LoadAsset<Ref<Node>>(bundle, entry->bundle_name);
            Catalogue::ListBundleMap.emplace(entry->key_bundle, background);
            if (background) onloaded(background);
        });
    });
    Catalogue::RemoveMapLoading(mapId);
}

void AssetBundleLoader::RemoveCacheMap(int current_map) {
    // With -1 while restaurant 4 is played, "PrefabMap4" stays and the other listed maps are
    // erased. This relies on backgrounds being stored under "PrefabMap" and the id.
    const int kept = current_map == -1 ? PlayedLevel::restaurant : current_map;
    for (const int mapId : RestaurantCatalogue::ListIdMap) {
        if (mapId != kept) Catalogue::ListBundleMap.erase(Format("PrefabMap{}", mapId));
    }
}

void AssetBundleLoader::LoadAudioBundleGamePlay(int restId, Action onLoaded, Action onFail) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // The clip table holds one restaurant at a time; a change of restaurant empties it before the
    // new clips are read.
    if (audio->Cache_RestID != restId) {
        audio->list_clip_game_play.clear();
        audio->Cache_RestID = restId;
    }
    // An empty table for the same restaurant means that its clips have not arrived, so they are
    // requested again.
    if (!audio->list_clip_game_play.empty()) {
        onLoaded();
        return;
    }
    const AssetModel* entry = Catalogue::FindByRestaurant(Catalogue::ListAudioModel, restId);
    if (!entry) {
        onFail();
        return;
    }
    const auto store = [this, audio, restId, onLoaded](const std::vector<AudioClip>& clips) {
        // Another restaurant may have been asked for meanwhile.
        if (audio->Cache_RestID == restId) AddClips(audio->list_clip_game_play, clips);
        ReleaseCachedBundle();
        onLoaded();
    };
    ReadClips(PathOf(*entry), store, std::move(onFail));
}
