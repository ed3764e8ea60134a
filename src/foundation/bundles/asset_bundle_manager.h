#pragma once

#include "foundation/singletons/singleton_tiny.h"

namespace Vostrel {

// The developers' road to content: opens a bundle by its file path, by its name in their folder or as a built-in
// resource, with no catalogue or versions, and keeps it until it is unloaded.
class AssetBundleManager : public SingletonTiny<AssetBundleManager> {
public:
    NESTED_ENUM(LoadError, None, FileNotFound, LoadBundleFail, AssetNotFound);

    Asset LoadAsset(const std::string& path, const std::string& assetName, LoadError& error);
    // A template's own nodes, for Instantiate.
    Ref<Node> LoadGameObject(const std::string& path, const std::string& assetName, LoadError& error);
    Atlas LoadSpriteAtlas(const std::string& path, const std::string& assetName, LoadError& error);
    bool LoadBundle(const std::string& path);

    // Requests for one path share a load, and all get the asset that the first asked for.
    void LoadAssetAsync(const std::string& path, const std::string& assetName, Callback<Asset> onDone);
    void LoadGameObjectAsync(const std::string& path, const std::string& assetName, Callback<Ref<Node>> onDone);
    void LoadSpriteAtlasAsync(const std::string& path, const std::string& assetName, Callback<Atlas> onDone);
    void InvokeOnDoneList(const Asset& asset, const std::string& path);

    std::optional<std::vector<std::string>> GetAllAssetNames(const std::string& path) const;
    // What was taken from a bundle lasts while it is held; the flag frees the rest at once.
    void Unload(const std::string& path, bool unloadAllLoadedObjects);
    // Releases the bundles of every other loader too.
    void Dispose(bool unloadAllObjects);

    std::string GetDir(bool withSeparator) const;
    std::optional<std::string> GetRealFilepath(const std::string& path) const;
    Bundle GetLoadedBundle(const std::string& path) const;
    void AddLoadedBundle(const Bundle& bundle, const std::string& path);

private:
    bool Resolves(const std::string& path) const;
    Bundle GetOrOpen(const std::string& path);
    Routine Load_CRT(std::string path, std::string assetName);

    // By the caller's path in lower case.
    std::map<std::string, Bundle> loadeds_;
    std::map<std::string, std::vector<Callback<Asset>>> onDoneList_;
};

}  // namespace Vostrel
