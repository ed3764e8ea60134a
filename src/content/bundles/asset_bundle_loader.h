#pragma once

#include "content/bundles/bundle_object.h"
#include "foundation/singletons/singleton_persistent.h"

struct AssetModel;

// Opens content bundles and takes objects out of them; the objects outlive their bundles. A key that the catalogue
// lacks gets no answer, except from the gameplay sounds' loader. Unless said otherwise, callbacks run inside the call.
class AssetBundleLoader : public SingletonPersistent<AssetBundleLoader> {
    COMPONENT(AssetBundleLoader, SingletonPersistent<AssetBundleLoader>);

    // --- By kind ---

    // Loads what the map needs, over some frames.
    void LoadAllAssetCommon(Action complete);

    // A window's template by its path; empty when its bundle does not open.
    void LoadUIBundle(const std::string& uiName, Callback<Ref<Node>> onloaded);
    // Only what is loaded already.
    Ref<Node> LoadUIBundleRuntime(const std::string& uiName) const;
    // A template from a downloaded file in the folder `pathRead` below the data folder.
    void LoadAssetBundleCustom(const std::string& pathRead, const std::string& fileName, const std::string& bundleName,
                               Callback<Ref<Node>> onloaded, Action onloadFail = nullptr);

    // `keyDefine` only tells the reader which group the atlas belongs to.
    void LoadAtlasBundle(const std::string& atlasName, const std::string& keyDefine, Callback<Atlas> onLoaded);
    // Only what is loaded already.
    Atlas LoadAtlasBundleRunTime(const std::string& atlasName, const std::string& keyDefine = {}) const;

    // The bundle is released at the end of the frame, so take what is needed at once. `onFail` answers a file that
    // does not open.
    void LoadCustomBundle(const std::string& keyBundle, Callback<Bundle> onLoaded, Action onFail = nullptr);
    void LoadBundleEventCL(const std::string& keyBundle, Callback<Bundle> onLoaded, Action onFail = nullptr);

    // With `forceClear` the background comes from its file even when it is loaded already.
    void LoadBundleBgMap(int mapId, bool forceClear, Callback<Ref<Node>> onloaded);
    // Drops the backgrounds of all other maps; -1 stands for the restaurant being played.
    void RemoveCacheMap(int current_map = -1);

    // Puts the restaurant's clips in the AudioManager, over some frames. Answers at once when they are already there.
    void LoadAudioBundleGamePlay(int restId, Action onLoaded, Action onFail = nullptr);

    // --- Through the cache of open bundles. T is Ref<Node>, Atlas, AudioClip or SkeletonDataAsset. ---

    Bundle LoadAssetBundleSync(const std::string& pathAsset);
    // Opens of one path share one load.
    void LoadAssetBundleAsync(const std::string& pathAsset, Callback<Bundle> callback);
    template <class T>
    T LoadAssetFromBundle(const std::string& fileId, const std::string& assetName) {
        return LoadAsset<T>(OpenByFileId(fileId), assetName);
    }
    template <class T>
    void LoadAssetFromBundleAsync(const Bundle& bundle, const std::string& assetName, Callback<T> callback) {
        DeliverLater(0, [callback, object = LoadAsset<T>(bundle, assetName)] { callback(object); });
    }
    template <class T>
    void LoadAllAssetsFromBundleAsync(const Bundle& bundle, Callback<const std::vector<T>&> callback) {
        DeliverLater(kLoadAllDelay, [callback, objects = LoadAllAssets<T>(bundle)] { callback(objects); });
    }
    void ReleaseCachedBundle();

    // --- Outside the cache ---

    void GetMyAssetBundle(const std::string& pathAsset, Callback<Bundle> returnAssetBundle, Action onComplete = nullptr,
                          Action onError = nullptr);
    // At the end of the frame, and at once.
    void UnloadAssetBundle(Bundle bundle);
    void NewUnloadAssetBundle(Bundle bundle) { bundle.Release(); }

private:
    using EntryReader = void (AssetBundleLoader::*)(const std::string& bundlePath, const AssetModel& model,
                                                    Action complete);
    static constexpr float kLoadAllDelay = 0.2f;

    Bundle TryGetBundleFromCached(const std::string& path) const;
    void TryAddBundleToCached(const std::string& path, const Bundle& bundle);
    bool TryAddLoadingBundle(const std::string& path, const Callback<Bundle>& callback);
    void FinishLoadBundle(const std::string& path, const Bundle& bundle);
    Routine OpenOverFrames(std::string path, Callback<Bundle> callback);
    Bundle OpenByFileId(const std::string& fileId);
    void OpenForThisFrame(const std::string& path, Callback<Bundle> onOpened, Action onError = nullptr);
    void DeliverLater(float delay, Action deliver);

    void ReadClips(const std::string& bundlePath, Callback<const std::vector<AudioClip>&> onRead, Action onFail);
    void LoadListBgMapCommon(Action complete);
    void LoadListAudioCommon(Action complete);
    void LoadListUiCommon(Action complete);
    void LoadListAtlasCommon(Action complete);
    void WaitLoad(int current, const Action& complete);
    void ReadEntries(std::vector<AssetModel> entries, EntryReader read, Action complete);
    void ReadSingleBundleUiInList(const std::string& bundlePath, const AssetModel& model, Action complete);
    void ReadSingleBundleAtlasInList(const std::string& bundlePath, const AssetModel& model, Action complete);
    void ReadSingleBundleMapInList(const std::string& bundlePath, const AssetModel& model, Action complete);
    void ReadSingleBundleAudioInList(const std::string& bundlePath, const AssetModel& model, Action complete);
    template <class T>
    void ReadIntoTable(const std::string& bundlePath, const AssetModel& model, std::map<std::string, T>& table,
                       Action complete);

    std::map<std::string, Bundle> cachedBundle;
    // The waiters of each open that is under way.
    std::map<std::string, std::vector<Callback<Bundle>>> loadingBundle;
};
