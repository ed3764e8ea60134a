/*
 * Decides from the levels in two restaurants and a stored flag whether the preview is due. The
 * flag is written by SetKeyShowPreview and, once set, keeps the preview from being due again.
 */
#include "app/what_new/preview_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"

namespace {

constexpr int kFirstRestaurant = 1;
constexpr int kSecondRestaurant = 4;
// Past this level of the deli the player has met what the preview announces.
constexpr int kSecondRestaurantLevelCap = 4;

}  // namespace

bool PreviewManager::IsShowUIPreview() {
    if (DataManager::GetDataModel().common->GetInt(kShownKey) >= 1) return false;
    const int unlockLevel = GameConfigManager::Instance()->tableGlobal->levelUnlockPreview;
    // Both bounds must hold: the first restaurant has reached the configured level, while the
    // second is still below 4. At level 3 there the preview can show, at level 4 it no longer
    // does.
    return DataManager::GetRestaurantLevels(kFirstRestaurant) >= unlockLevel &&
           DataManager::GetRestaurantLevels(kSecondRestaurant) < kSecondRestaurantLevelCap;
}

void PreviewManager::SetKeyShowPreview() {
    DataManager::GetDataModel().common->SetInt(kShownKey, 1);
}

bool PreviewManager::IsHasKeyPreview() {
    return DataManager::GetDataModel().common->GetInt(kShownKey) == 1;
}
