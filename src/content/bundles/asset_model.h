#pragma once

#include "engine/engine.h"

// Common entries are loaded before the map.
ENUM(BundleType, Normal = 0, Common = 1);

// One entry of the bundle catalogue.
struct AssetModel {
    // Empty when the download path is too short to hold one.
    std::string GetFileId() const;

    std::string key_bundle;
    // The object to take out of the bundle.
    std::string bundle_name;
    std::string local_path;
    std::string download_path;
    // A window's position in analytics.
    std::string key_code = "None";
    int id_res = -1;
    BundleType type = BundleType::Normal;
    int build_bundle = 1;
    int new_canvas = 0;
    FIELDS(key_bundle, bundle_name, local_path, download_path, key_code, id_res, type, build_bundle, new_canvas);
};

// The entries, by group.
using BundleCatalogue = std::map<std::string, std::vector<AssetModel>>;
