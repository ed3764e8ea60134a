#pragma once

#include "content/bundles/asset_model.h"

// The bundle catalogue as a table. Loading it installs it in AssetBundleSupport.
struct TableBundleUI {
    static std::shared_ptr<TableBundleUI> LoadCfg();
    static std::shared_ptr<TableBundleUI> LoadInBuildCfg();

    BundleCatalogue data;
};
