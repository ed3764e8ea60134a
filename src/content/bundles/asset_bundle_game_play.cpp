/*
 * Keeps the table of restaurant bundles and answers where a restaurant's files lie and whether its
 * content is present. GetDataFromFile has to run before GetPathSaveRestaurant can find a record.
 * The readiness checks do not use that table: they ask FileService or compare downloaded versions.
 */
#include "content/bundles/asset_bundle_game_play.h"

#include "content/bundles/asset_bundle_define.h"
#include "content/bundles/asset_bundle_support.h"
#include "content/download/download_rules.h"
#include "content/files/download_versions.h"
#include "content/files/file_service.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "engine/io/files.h"

void AssetBundleGamePlay::GetDataFromFile(FileConfigures bundles) {
    ListBundleGamePlay = std::move(bundles);
    SetKeyUnlockRes1();
}

void AssetBundleGamePlay::SetKeyUnlockRes1() {
    DataRestaurant* first = DataManager::GetDataRestaurantManagerForRest(1);
    // Raises the state from 0 alone, so a first restaurant that is already further on keeps its
    // state when the table is installed again.
    if (first->UnlockState() == 0) first->SetUnlockState(1);
}

std::string AssetBundleGamePlay::GetPathSaveRestaurant(int idRestaurant) {
    const FileConfigure* bundle =
        ListBundleGamePlay.Find(Format("{}{}", AssetBundleDefine::NAME_BUNDLE_RESTAURANT, idRestaurant));
    if (!bundle) return {};
    return DownloadRules::PathInDataFolder(bundle->save_path.value_or(""),
                                           Files::FileNameWithoutExtension(bundle->name_file));
}

bool AssetBundleGamePlay::CheckHasBundleGamePlay(int idRestaurant) {
    return FileService::Instance()->IsRestaurantReadyToPlay(idRestaurant);
}

bool AssetBundleGamePlay::CheckHasBundleGeneral() {
    // The bound is inclusive: version 203000000 counts as present, 202999999 does not.
    return DownloadVersions::Get(AssetBundleDefine::KEY_BUNDLE_GENERAL) >= AssetBundleSupport::DEFAULT_VERSION;
}

bool AssetBundleGamePlay::CheckHasBundleCustomer() {
    return DownloadVersions::Get(AssetBundleDefine::KEY_BUNDLE_CUSTOMER) >= AssetBundleSupport::DEFAULT_VERSION;
}
