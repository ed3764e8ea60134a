#include "content/bundles/asset_bundle_game_play.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"

// After a forced data set replaced the save.

void GameUtils::InitAfterForceData() {
    AssetBundleGamePlay::SetKeyUnlockRes1();
}

void GameUtils::ReloadGameData() {
    DataManager::GetDataModel().LoadAllDatas();
    InitAfterForceData();
}
