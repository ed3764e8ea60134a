#pragma once

#include "content/bundles/bundle_object.h"
#include "engine/core/fresh_start.h"
#include "foundation/singletons/singleton_persistent.h"

// Holds the pictures and animations that a UILoader can show in place of its own.
class ListUILoader : public SingletonPersistent<ListUILoader> {
    COMPONENT(ListUILoader, SingletonPersistent<ListUILoader>);

    // Fetches a bundle by its address. A failure is only logged.
    void OnLoadAssetBundleAsync(const std::string& assetPath, Callback<Bundle> returnAsetBundle);

    static inline std::map<std::string, Sprite> ListSpriteMap;
    static inline std::map<std::string, SkeletonDataAsset> ListSpineMap;
    static inline const engine::FreshStart::Keep atLaunch{ListSpriteMap, ListSpineMap};
};
