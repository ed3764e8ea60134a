/*
 * Repairs saved progress: key counts, level stages and the gift state of restaurants passed on the
 * map. KeysWon recounts keys from the saved stages and is the base for both RecheckKeyForRest,
 * which overwrites the saved count once, and FixDataKeyAndStage, which only adds what is missing.
 * GetMaxMapPlay takes the last begun restaurant in map order, completes the ones before it, and
 * fills the gaps in that one when its files are ready.
 */
#include "content/bundles/asset_bundle_game_play.h"
#include "content/files/file_service.h"
#include "content/files/service_container.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "level/play/gameplay_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/popups/popup_manager.h"

namespace {

using Map = APIItemMapSupport;

// A restaurant counts as begun when one of its first few levels is won.
constexpr int kOpeningLevels = 9;

// The saved stage is the highest tier won, so stage 2 asks about tiers 1 and 2 but not 3, and a
// stage of 0 or less gives no keys.
int KeysWonOn(int restId, int level) {
    int keys = 0;
    for (int tier = 1; tier <= DataManager::GetLevelStage(restId, level); ++tier)
        keys += Map::CheckLevelHasKey(restId, level, tier);
    return keys;
}

int KeysWon(int restId) {
    int keys = 0;
    for (int level = 1; level <= Map::GetMaxLevelRestaurant(restId); ++level) keys += KeysWonOn(restId, level);
    return keys;
}

bool IsBegun(int restId) {
    for (int level = 1; level <= kOpeningLevels; ++level) {
        if (DataManager::GetLevelStage(restId, level) >= 1) return true;
    }
    return false;
}

// Raises an unwon level to stage 1 and leaves higher stages as they are.
void MarkWon(int restId, int level) {
    if (DataManager::GetLevelStage(restId, level) < 1) DataManager::SetLevelStage(restId, level, 1);
}

void Complete(const ItemMapConfigure& row) {
    Map::SetKeyClaimGiftUnlockRest(row.id_map);
    // The amount is a difference: with 14 of 20 required keys, 6 are added.
    DataManager::AddRestaurantKeys(row.id_map, row.require_key - Map::GetCurrentKeyRest(row.id_map));
    Map::UpdateKeyUnlockForRest(row.id_map);
    DataManager::SetRestaurantLevels(row.id_map, row.num_level);
    for (int level = 1; level <= row.num_level; ++level) MarkWon(row.id_map, level);
}

// The keys are the found restaurant's, which is the one examined unless no restaurant was begun.
void FillGapsInLevels(const ItemMapConfigure& row, int foundId) {
    const int restId = row.id_map;
    // This matters when the saved level count is 0, because the loop below then marks nothing.
    if (IsBegun(restId)) MarkWon(restId, 1);
    const int played = DataManager::GetRestaurantLevels(restId);
    int keys = 0;
    for (int level = 1; level <= played; ++level) {
        MarkWon(restId, level);
        // A level adds at most 1 here, even if KeysWonOn finds keys on two of its tiers.
        keys += KeysWonOn(restId, level) > 0;
    }
    // A stage is never lowered, so this only writes the levels still to play.
    for (int level = played + 1; level <= row.num_level; ++level) DataManager::SetLevelStage(restId, level, 0);
    if (Map::GetCurrentKeyRest(restId) < keys) DataManager::SetRestaurantKeys(foundId, keys);
}

}  // namespace

void APIItemMapSupport::RecheckAllRestKey() {
    for (const ItemMapConfigure& row : ListItemMap) {
        const int next = GetRestUnlockByIdRest(row.id_map);
        // Keys are recounted only while the restaurant that follows is not in unlock state 1; -1
        // means that none follows.
        if (next != -1 && DataManager::GetDataRes(next)->UnlockState() != 1) RecheckKeyForRest(row);
    }
}

void APIItemMapSupport::RecheckKeyForRest(const ItemMapConfigure& row) {
    DataRestaurant& restaurant = *DataManager::GetDataRes(row.id_map);
    if (row.recheck_require_key == 0 || restaurant.GetInt("ck_key", 0) == 1) return;
    // Returning before the flag is set leaves the recount open for a later call, once the bundle
    // is there. Restaurant 1 needs no bundle check.
    if (row.id_map != 1 && !AssetBundleGamePlay::CheckHasBundleGamePlay(row.id_map)) return;
    // This overwrites the count, so it can lower it as well as raise it.
    DataManager::SetRestaurantKeys(row.id_map, KeysWon(row.id_map));
    restaurant.SetInt("ck_key", 1);

    const Ref<UISelectLevel> screen = UISelectLevel::Instance();
    if (!screen || row.id_map != Gameplay::GameplayManager::CurrentRestaurant) return;
    screen->ResetLevel();
    if (PopupManager::Instance() && PopupManager::Instance()->IsNoActivePopup()) screen->CheckShowAnimGiftBox(false);
}

void APIItemMapSupport::FixDataKeyAndStage(int restId) {
    // With 5 keys won and 3 saved, 2 are added; a surplus is kept.
    const int missing = KeysWon(restId) - GetCurrentKeyRest(restId);
    if (missing > 0) DataManager::AddRestaurantKeys(restId, missing);
}

void APIItemMapSupport::GetMaxMapPlay() {
    int found = 1;
    int position = 1;
    for (int index = 0; index < Count(ListIdMap); ++index) {
        // The loop does not stop at the first match. If indexes 0 and 3 are begun, position
        // becomes 4 and rows 0 to 2 are completed, begun or not. ListIdMap and ListItemMap must
        // therefore share one order.
        if (IsBegun(ListIdMap[index])) {
            found = ListIdMap[index];
            position = index + 1;
        }
    }
    UpdateKeyUnlockForRest(found);
    for (int index = 0; index < position - 1; ++index) Complete(ListItemMap[index]);
    if (!IsIndexIn(ListItemMap, position - 1)) return;
    const ItemMapConfigure& examined = ListItemMap[position - 1];
    if (Cores::ServiceContainer::Instance()->FileService()->IsRestaurantReadyToPlay(examined.id_map))
        FillGapsInLevels(examined, found);
}
