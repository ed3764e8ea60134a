// Content delivery is not built yet: there are no data files, and no restaurant has sounds of its own.
#include "content/bundles/asset_bundle_loader.h"
#include "content/files/file_service.h"

void FileService::ReadJsonFile(const std::string& /*id*/, Field /*record*/) {}
void FileService::ReadJsonFileInBuild(const std::string& /*id*/, Field /*record*/) {}

COMPONENT_FIELDS(AssetBundleLoader);

void AssetBundleLoader::LoadAudioBundleGamePlay(int /*restId*/, Action onLoaded, Action /*onFail*/) {
    onLoaded();
}
