/*
 * Finds, opens and caches asset bundles by path and takes assets out of them, either at once or a
 * frame later through a routine. Both ways meet in GetOrOpen, which fills the cache that the other
 * methods look into. Asynchronous requests for one path share a single load: their callbacks wait
 * in a list that InvokeOnDoneList empties when the load ends, whether it worked or not.
 */
#include "foundation/bundles/asset_bundle_manager.h"

#include "foundation/utilities/console.h"
#include "foundation/utilities/files.h"
#include "foundation/utilities/md5_utils.h"

namespace Vostrel {
namespace {

// Gives null for an empty asset or one that isn't a template, so callers have to expect null even
// when the asset was found.
Ref<Node> AsTemplate(const Asset& asset) {
    return asset && asset.Kind() == AssetKind::Template ? Templates::Load(asset.Name()) : nullptr;
}

// Bundles are read from disk as they are used, so one that is a built-in resource needs a file of its own.
Bundle OpenResource(const std::string& path) {
    const std::optional<std::string> bytes = Resources::LoadText(path);
    if (!bytes) return {};
    try {
        // The hash turns a path with folders into one flat file name, and the same path gives the
        // same file each time, so a later call writes over it instead of adding another.
        const std::string file = Utilities::GetRuntimeTempFolderPath(true) + Md5Utils::CreateMD5Hash(path);
        Utilities::WriteAllBytes(file, *bytes);
        return Bundle::Open(file);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        return {};
    }
}

}  // namespace

std::string AssetBundleManager::GetDir(bool withSeparator) const {
    return Format("{}{}{}", Utilities::GetProjectPath(true), Utilities::ASSET_BUNDLE_FOLDER_NAME,
                  withSeparator ? "/" : "");
}

std::optional<std::string> AssetBundleManager::GetRealFilepath(const std::string& path) const {
    // The path as given wins over the same path inside the bundle folder.
    for (const std::string& file : {path, GetDir(true) + path}) {
        if (Utilities::FileExist(file)) return file;
    }
    return std::nullopt;
}

Bundle AssetBundleManager::GetLoadedBundle(const std::string& path) const {
    // Keys are in lower case, so "UI/Main" and "ui/main" share one entry. The search on disk uses
    // the path as it was written.
    const auto found = loadeds_.find(Strings::ToLower(path));
    return found != loadeds_.end() ? found->second : Bundle();
}

void AssetBundleManager::AddLoadedBundle(const Bundle& bundle, const std::string& path) {
    const std::string key = Strings::ToLower(path);
    // Refuses an empty path, an empty bundle and a path already held; in the last case the first
    // bundle stays in place.
    if (key.empty() || !bundle || GetLoadedBundle(key)) {
        Utilities::LogError(
            "AddLoadedBundle fail (already contains this bundle): " + Strings::Join(bundle.Names(), ", "), key);
        return;
    }
    loadeds_[key] = bundle;
}

// Looks in the same three places as GetOrOpen but opens nothing, so true means that the path was
// found, not that its bundle can be opened.
bool AssetBundleManager::Resolves(const std::string& path) const {
    return GetLoadedBundle(path) || GetRealFilepath(path) || Resources::Find(AssetKind::Text, path);
}

Bundle AssetBundleManager::GetOrOpen(const std::string& path) {
    if (const Bundle loaded = GetLoadedBundle(path)) return loaded;
    const std::optional<std::string> file = GetRealFilepath(path);
    const Bundle bundle = file ? Bundle::Open(*file) : OpenResource(path);
    // Only a bundle that opened is kept, so a failed path is tried afresh on the next call.
    if (bundle) AddLoadedBundle(bundle, path);
    return bundle;
}

Asset AssetBundleManager::LoadAsset(const std::string& path, const std::string& assetName, LoadError& error) {
    const Bundle bundle = GetOrOpen(path);
    const Asset asset = bundle.Find(assetName);
    if (bundle) {
        error = asset ? LoadError::None : LoadError::AssetNotFound;
    } else {
        // Tells the two failures apart: a file that exists but doesn't open gives LoadBundleFail,
        // a path found nowhere gives FileNotFound.
        error = Resolves(path) ? LoadError::LoadBundleFail : LoadError::FileNotFound;
    }
    return asset;
}

Ref<Node> AssetBundleManager::LoadGameObject(const std::string& path, const std::string& assetName, LoadError& error) {
    return AsTemplate(LoadAsset(path, assetName, error));
}

Atlas AssetBundleManager::LoadSpriteAtlas(const std::string& path, const std::string& assetName, LoadError& error) {
    return Atlas::From(LoadAsset(path, assetName, error));
}

bool AssetBundleManager::LoadBundle(const std::string& path) {
    if (Resolves(path)) return static_cast<bool>(GetOrOpen(path));
    Log::Error("Filepath not existed: " + path);
    return false;
}

void AssetBundleManager::LoadAssetAsync(const std::string& path, const std::string& assetName, Callback<Asset> onDone) {
    // Has to be read before the next line, because the [] there creates the entry and the path
    // would then always seem under way.
    const bool isUnderWay = onDoneList_.contains(path);
    onDoneList_[path].push_back(std::move(onDone));
    if (isUnderWay) return;
    if (Resolves(path)) {
        Routines::Start(this, Load_CRT(path, assetName));
    } else {
        Log::Error("Filepath not existed at LoadAssetAsync! " + path);
        // Here the callback runs before LoadAssetAsync returns, while a path that resolves calls
        // back after at least one frame. Callers must cope with both.
        InvokeOnDoneList({}, path);
    }
}

// Takes its strings by value, since the routine goes on after the caller's own strings may be
// gone.
Routine AssetBundleManager::Load_CRT(std::string path, std::string assetName) {
    co_await NextFrame();
    const Bundle bundle = GetOrOpen(path);
    if (!bundle) Log::Error("Load bundle fail at LoadAssetAsync! " + GetRealFilepath(path).value_or(path));
    InvokeOnDoneList(bundle.Find(assetName), path);
}

void AssetBundleManager::LoadGameObjectAsync(const std::string& path, const std::string& assetName,
                                             Callback<Ref<Node>> onDone) {
    LoadAssetAsync(path, assetName, [onDone](const Asset& asset) { onDone(AsTemplate(asset)); });
}

void AssetBundleManager::LoadSpriteAtlasAsync(const std::string& path, const std::string& assetName,
                                              Callback<Atlas> onDone) {
    LoadAssetAsync(path, assetName, [onDone](const Asset& asset) { onDone(Atlas::From(asset)); });
}

void AssetBundleManager::InvokeOnDoneList(const Asset& asset, const std::string& path) {
    // Taken out first, so that a callback can ask for the same path again.
    const auto waiting = onDoneList_.extract(path);
    // Nothing is waiting if Dispose cleared the lists while the routine was still pending.
    if (!waiting) return;
    for (const Callback<Asset>& onDone : waiting.mapped()) Guarded("bundle load", [&] { onDone(asset); });
}

// Looks only at loaded bundles and never opens one. No value means not loaded, which differs from
// a loaded bundle with an empty list of names.
std::optional<std::vector<std::string>> AssetBundleManager::GetAllAssetNames(const std::string& path) const {
    if (const Bundle bundle = GetLoadedBundle(path)) return bundle.Names();
    Utilities::LogError("GetAllAssetNames", "Bundle not loaded!", path);
    return std::nullopt;
}

void AssetBundleManager::Unload(const std::string& path, bool unloadAllLoadedObjects) {
    // Taking the entry out of the cache makes the next request for this path open the bundle
    // again.
    auto loaded = loadeds_.extract(Strings::ToLower(path));
    if (!loaded) return;
    loaded.mapped().Release();
    if (unloadAllLoadedObjects) Atlas::ReleaseUnused();
}

void AssetBundleManager::Dispose(bool unloadAllObjects) {
    loadeds_.clear();
    // Callbacks still waiting are dropped without being called, so a caller can't count on an
    // answer after this.
    onDoneList_.clear();
    Bundle::ReleaseAll();
    if (unloadAllObjects) Atlas::ReleaseUnused();
}

}  // namespace Vostrel
