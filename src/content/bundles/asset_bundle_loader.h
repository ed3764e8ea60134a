#pragma once

#include "foundation/singletons/singleton_persistent.h"

// Opens content bundles and takes objects out of them.
class AssetBundleLoader : public SingletonPersistent<AssetBundleLoader> {
    COMPONENT(AssetBundleLoader, SingletonPersistent<AssetBundleLoader>);

    // Puts the restaurant's clips in the AudioManager. Answers at once when they are already there.
    void LoadAudioBundleGamePlay(int restId, Action onLoaded, Action onFail = nullptr);
};
