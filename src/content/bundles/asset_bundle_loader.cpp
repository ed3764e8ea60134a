/*
 * Opens bundle files, either through a cache keyed by path or for the current frame alone. Cached
 * opens may be immediate or spread over frames, and both end in FinishLoadBundle, which stores the
 * bundle and answers those who asked for the same path meanwhile. Uncached opens go through
 * GetMyAssetBundle and leave the cache untouched.
 */
#include "content/bundles/asset_bundle_loader.h"

#include "content/files/file_service.h"

COMPONENT_FIELDS(AssetBundleLoader);

namespace {

Routine ReleaseAtEndOfFrame(Bundle bundle) {
    co_await EndOfFrame();
    bundle.Release();
}

Routine DeliverAfterRequest(float delay, Action deliver) {
    // The wait comes even with no delay, so the answer does not run inside the call that asked for
    // it.
    co_await NextFrame();
    if (delay > 0) co_await WaitSeconds(delay);
    deliver();
}

}  // namespace

Bundle AssetBundleLoader::TryGetBundleFromCached(const std::string& path) const {
    const auto cached = cachedBundle.find(path);
    return cached == cachedBundle.end() ? Bundle() : cached->second;
}

void AssetBundleLoader::TryAddBundleToCached(const std::string& path, const Bundle& bundle) {
    // A failed open is not remembered, so the next request tries the file again.
    if (bundle) cachedBundle.emplace(path, bundle);
}

// True when a load is under way, which the callback then waits for.
bool AssetBundleLoader::TryAddLoadingBundle(const std::string& path, const Callback<Bundle>& callback) {
    // The first caller creates an empty list and is not put in it, because its own routine answers
    // it; later callers join the list.
    const auto [waiters, isFirst] = loadingBundle.try_emplace(path);
    if (!isFirst) waiters->second.push_back(callback);
    return !isFirst;
}

void AssetBundleLoader::FinishLoadBundle(const std::string& path, const Bundle& bundle) {
    TryAddBundleToCached(path, bundle);
    // Taking the list out before calling the waiters lets a waiter ask for the same path again
    // without changing the list being walked.
    if (const auto waiters = loadingBundle.extract(path)) {
        for (const Callback<Bundle>& waiter : waiters.mapped()) waiter(bundle);
    }
}

Bundle AssetBundleLoader::LoadAssetBundleSync(const std::string& pathAsset) {
    if (const Bundle cached = TryGetBundleFromCached(pathAsset)) return cached;
    const Bundle bundle = Bundle::Open(pathAsset);
    FinishLoadBundle(pathAsset, bundle);
    return bundle;
}

void AssetBundleLoader::LoadAssetBundleAsync(const std::string& pathAsset, Callback<Bundle> callback) {
    const Bundle cached = TryGetBundleFromCached(pathAsset);
    if (cached || pathAsset.empty()) {
        callback(cached);
    } else if (!TryAddLoadingBundle(pathAsset, callback)) {
        StartRoutine(OpenOverFrames(pathAsset, std::move(callback)));
    }
}

// Takes its arguments by value because the routine outlives the call that started it. Waiters are
// answered one frame before the caller that began the load.
Routine AssetBundleLoader::OpenOverFrames(std::string path, Callback<Bundle> callback) {
    co_await NextFrame();
    const Bundle bundle = Bundle::Open(path);
    co_await NextFrame();
    FinishLoadBundle(path, bundle);
    co_await NextFrame();
    // Another load may have released the cache meanwhile, which must not pass for a missing file.
    callback(bundle ? bundle : LoadAssetBundleSync(path));
}

Bundle AssetBundleLoader::OpenByFileId(const std::string& fileId) {
    return LoadAssetBundleSync(FileService::Instance()->GetFilePath(fileId));
}

void AssetBundleLoader::DeliverLater(float delay, Action deliver) {
    StartRoutine(DeliverAfterRequest(delay, std::move(deliver)));
}

void AssetBundleLoader::ReleaseCachedBundle() {
    // The cache is emptied before the releases, so it does not offer a bundle that is being
    // released.
    for (const auto& [path, bundle] : std::exchange(cachedBundle, {})) NewUnloadAssetBundle(bundle);
}

void AssetBundleLoader::GetMyAssetBundle(const std::string& pathAsset, Callback<Bundle> returnAssetBundle,
                                         Action onComplete, Action onError) {
    if (const Bundle bundle = Bundle::Open(pathAsset)) {
        returnAssetBundle(bundle);
        onComplete();
    } else {
        onError();
    }
}

void AssetBundleLoader::UnloadAssetBundle(Bundle bundle) {
    StartRoutine(ReleaseAtEndOfFrame(std::move(bundle)));
}

void AssetBundleLoader::OpenForThisFrame(const std::string& path, Callback<Bundle> onOpened, Action onError) {
    const auto use = [&](Bundle bundle) {
        // The release is scheduled before the callback but happens at the end of the frame, so the
        // bundle is still open while the callback takes objects out.
        UnloadAssetBundle(bundle);
        onOpened(bundle);
    };
    GetMyAssetBundle(path, use, nullptr, std::move(onError));
}
