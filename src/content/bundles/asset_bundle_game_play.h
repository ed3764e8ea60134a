#pragma once

#include "content/download/file_configure.h"
#include "engine/core/fresh_start.h"

// Knows the restaurants' gameplay bundles, and whether what a level needs is on the device.
class AssetBundleGamePlay {
public:
    // Takes the table of bundles, keyed "BundleRes<id>".
    static void GetDataFromFile(FileConfigures bundles);
    // The first restaurant is never locked.
    static void SetKeyUnlockRes1();
    // Empty for a restaurant without a record.
    static std::string GetPathSaveRestaurant(int idRestaurant);

    static bool CheckHasBundleGamePlay(int idRestaurant);
    static bool CheckHasBundleGeneral();
    static bool CheckHasBundleCustomer();

    static inline FileConfigures ListBundleGamePlay;
    static inline const engine::FreshStart::Keep atLaunch{ListBundleGamePlay};
};
