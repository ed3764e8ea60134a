#pragma once

#include "content/bundles/asset_bundle_game_play.h"
#include "data/config/table_file.h"
#include "engine/engine.h"

// Where each restaurant's gameplay bundle is downloaded from and saved to. The packer writes its file.
struct TableBundleGamePlay : WrappedTable<TableBundleGamePlay> {
    static constexpr const char* TABLE_NAME = "table_bundle_gameplay.json";

    FileConfigures data;
    auto& Contents() { return data; }

    void OnLoaded() const { AssetBundleGamePlay::GetDataFromFile(data); }
};
