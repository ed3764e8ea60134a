/*
 * Reads the bundle catalogue from one of two sources and hands it to AssetBundleSupport before
 * returning it.
 */
#include "content/bundles/table_bundle_ui.h"

#include "content/bundles/asset_bundle_support.h"
#include "content/files/file_service.h"

namespace {

constexpr const char* kFileId = "table_bundle_ui.json";

std::shared_ptr<TableBundleUI> Install(const std::shared_ptr<BundleCatalogue>& catalogue) {
    const auto table = std::make_shared<TableBundleUI>();
    // Without a catalogue the table stays empty but is still installed, so both loaders return a
    // table and never null.
    if (catalogue) table->data = *catalogue;
    AssetBundleSupport::GetListUIModel(table->data);
    return table;
}

}  // namespace

std::shared_ptr<TableBundleUI> TableBundleUI::LoadCfg() {
    return Install(FileService::LoadJsonFile<BundleCatalogue>(kFileId));
}

std::shared_ptr<TableBundleUI> TableBundleUI::LoadInBuildCfg() {
    return Install(FileService::LoadJsonFileInBuild<BundleCatalogue>(kFileId));
}
