/*
 * Works out from saved keys, played levels and claimed chests which restaurants and levels are
 * open. The key searches share one ordered list of tiers still to win and differ only in which
 * entry they pick. The level counts walk a restaurant's stages to the open one, with special cases
 * around the last stage, and `GetLevelCanPlay` builds on their result. Unlocking compares a
 * restaurant's keys with its own requirement, and the unlocked state is saved separately by
 * `UpdateKeyUnlockForRest`.
 */
#include "content/files/file_service.h"
#include "content/files/service_container.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "kitchen/level_data/gameplay_data_row.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"

namespace {

using Map = APIItemMapSupport;

// By rising level, then rising tier.
std::vector<LevelConfigure> KeyTiersToWin(int restId, int lastLevel) {
    std::vector<LevelConfigure> tiers;
    for (int level = 1; level <= lastLevel; ++level) {
        // Starts one above the saved stage, so tiers already won are left out: with stage 1 saved
        // and three tiers, only 2 and 3 are looked at. If the content is not on the device the
        // list stays empty and the three searches find nothing.
        for (int tier = DataManager::GetLevelStage(restId, level) + 1; tier <= Map::GetMaxStageRestaurant(restId);
             ++tier) {
            if (Map::CheckLevelHasKey(restId, level, tier)) tiers.emplace_back(restId, level, tier);
        }
    }
    return tiers;
}

// Needs at least one stage, which both callers check first. The key count must match exactly; more
// keys than the last stage asks for do not count as waiting.
bool IsLastChestWaiting(const ItemMapConfigure& row) {
    return Map::GetCurrentKeyRest(row.id_map) == row.unlock_data.back().num_key &&
           Map::GetKeyClaimGiftUnlockRest(row.id_map) == 0;
}

// The first stage that still lacks keys, or whose chest is unclaimed.
int OpenStageIndex(const ItemMapConfigure& row) {
    const int played = DataManager::GetRestaurantLevels(row.id_map);
    const int keys = Map::GetCurrentKeyRest(row.id_map);
    for (int index = 0; index < Count(row.unlock_data); ++index) {
        const LevelStage& stage = row.unlock_data[index];
        // A stage is left behind once play went past its end or the keys exceed its count, even if
        // its chest is unclaimed. The chest matters only when the keys match exactly. Take stages
        // of 6 and 14 keys, 6 keys held and play still within the first: index 0 is returned until
        // its chest is claimed, then index 1, as 6 is below 14.
        if (played > stage.level || keys > stage.num_key) continue;
        if (keys < stage.num_key || !APILevelSupport::CheckIsClaimGiftByStage(row.id_map, index)) return index;
    }
    // Every stage is behind the player, so the last one stays open. An empty list would give -1,
    // hence the callers' check for stages.
    return Count(row.unlock_data) - 1;
}

}  // namespace

bool APIItemMapSupport::CheckLevelHasKey(int restId, int level, int tier) {
    if (!Cores::ServiceContainer::Instance()->FileService()->IsRestaurantReadyToPlay(restId)) return false;
    const auto row = GetGamePlayDataRow(restId, level, tier);
    // A tier without a data row counts as having no key.
    return row && row->IsKey();
}

int APIItemMapSupport::GetCurrentKeyRest(int restId) {
    return DataManager::GetRestaurantKeys(restId);
}

std::optional<LevelConfigure> APIItemMapSupport::GetMinLevelHasKey(int restId, int lastLevel) {
    std::optional<LevelConfigure> found;
    for (const LevelConfigure& key : KeyTiersToWin(restId, lastLevel)) {
        // The list rises by level, then tier, so later entries of the first level replace each
        // other and its highest tier stays. From (level 3, tier 2), (3, 3), (5, 1) this gives (3,
        // 3).
        if (!found || key.NumLevel == found->NumLevel) found = key;
    }
    return found;
}

std::optional<LevelConfigure> APIItemMapSupport::GetMaxLevelHasKey(int restId, int lastLevel) {
    std::optional<LevelConfigure> found;
    for (const LevelConfigure& key : KeyTiersToWin(restId, lastLevel)) {
        // On equal tiers the later entry wins, so the result is the lowest tier at its highest
        // level. From (level 3, tier 2), (3, 3), (5, 1) this gives (5, 1).
        if (!found || key.Class <= found->Class) found = key;
    }
    return found;
}

std::optional<LevelConfigure> APIItemMapSupport::GetMinLevelHasKeyOld(int restId, int lastLevel) {
    const std::vector<LevelConfigure> keys = KeyTiersToWin(restId, lastLevel);
    return keys.empty() ? std::nullopt : std::optional(keys.front());
}

bool APIItemMapSupport::IsIgnoredKeyTut(int restId, int level, int tier) {
    // The boot asks before the tables are loaded, when no tutorial is ignored yet.
    const std::shared_ptr<TableGlobal>& global = GameConfigManager::Instance()->tableGlobal;
    if (!global) return false;
    return AnyOf(global->listIgnoredTut, [&](const TutorialIgnoredData& entry) {
        return entry.rest_id == restId && entry.level == level && entry.tier == tier && !entry.ignored_key.empty() &&
               DataManager::GetDataModel().tutorial->GetInt(entry.ignored_key) == 1;
    });
}

// The entry is the id plus "_end", such as "4_end". `SetKeyClaimGiftUnlockRest` must build the
// same name, and changing it would make claimed chests in existing saves look unclaimed.
int APIItemMapSupport::GetKeyClaimGiftUnlockRest(int restId) {
    return DataManager::GetDataModel().unlockState->GetInt(Format("{}_end", restId), 0);
}

void APIItemMapSupport::SetKeyClaimGiftUnlockRest(int restId) {
    DataManager::GetDataModel().unlockState->SetInt(Format("{}_end", restId), 1);
}

bool APIItemMapSupport::CheckEnoughKeyToUnlockRest(int restId) {
    return GetItemMapConfigure(restId) && GetCurrentKeyRest(restId) >= GetKeyRequireToUnlockRest(restId);
}

bool APIItemMapSupport::CheckEnoughKeyToUnlockCurrentRest(int restId) {
    // The first restaurant has none before it, so the id is -1, no row is found and the answer is
    // false.
    return CheckEnoughKeyToUnlockRest(GetIdPreviousRest(restId));
}

// Does not look at the keys; test them before calling.
void APIItemMapSupport::UpdateKeyUnlockForRest(int restId) {
    DataManager::GetDataRes(restId)->SetUnlockState(1);
}

std::vector<int> APIItemMapSupport::GetListRestUnlocked() {
    std::vector<int> unlocked;
    for (const int restId : ListIdMap) {
        // Stops at the first locked restaurant. With open, open, locked, open, only the first two
        // are returned.
        if (DataManager::GetDataRes(restId)->UnlockState() != 1) break;
        unlocked.push_back(restId);
    }
    return unlocked;
}

int APIItemMapSupport::GetLastRestUnlocked() {
    return GetIdRestaurantByIndex(Count(GetListRestUnlocked()) - 1);
}

bool APIItemMapSupport::PlayerIsPlayRest(int restId) {
    return GetItemMapConfigure(restId) && DataManager::GetRestaurantLevels(restId) > 0;
}

bool APIItemMapSupport::IsInPreviousLastState(int restId) {
    const ItemMapConfigure* row = GetItemMapConfigure(restId);
    // Two stages are needed, or the index of the previous one would be negative.
    if (!row || row->unlock_data.size() < 2) return false;
    const int previous = Count(row->unlock_data) - 2;
    const LevelStage& last = row->unlock_data.back();
    const int keys = GetCurrentKeyRest(restId);
    // Say the last stage ends at level 40 and asks for 30 keys, and the one before asks for 20.
    // This holds with 20 to 29 keys, the previous chest claimed and at most 30 levels played. The
    // first test demands that the key count is below the end level, as otherwise it would not
    // limit anything.
    return last.level > last.num_key && keys < last.num_key && keys >= row->unlock_data[previous].num_key &&
           APILevelSupport::CheckIsClaimGiftByStage(restId, previous) &&
           DataManager::GetRestaurantLevels(restId) <= last.num_key;
}

int APIItemMapSupport::GetLevelShowByKey(int restId) {
    const ItemMapConfigure* row = GetItemMapConfigure(restId);
    if (!row || row->unlock_data.empty()) return 0;
    // The key count serves as a level number here: a last stage ending at 40 with 30 keys opens
    // only 30 levels for now.
    if (IsInPreviousLastState(restId)) return row->unlock_data.back().num_key;
    if (IsLastChestWaiting(*row)) return row->unlock_data.back().level;
    return row->unlock_data[OpenStageIndex(*row)].level;
}

int APIItemMapSupport::GetLevelShowByKeyNew(int restId) {
    const ItemMapConfigure* row = GetItemMapConfigure(restId);
    if (!row || row->unlock_data.empty()) return 0;
    if (const bool beforeLast = IsInPreviousLastState(restId); beforeLast || IsLastChestWaiting(*row)) {
        Log::Trace(beforeLast ? "last state" : "last_state_require_key");
        return row->unlock_data.back().level;
    }
    // One stage past the open one, held to the last index: of three stages, open index 1 gives 2,
    // and open index 2 also gives 2.
    return row->unlock_data[std::min(OpenStageIndex(*row) + 1, Count(row->unlock_data) - 1)].level;
}

int APIItemMapSupport::GetLevelCanPlay(int restId) {
    const int played = DataManager::GetRestaurantLevels(restId);
    // Never falls below what was played. With 10 levels open, 7 played gives 8, 10 gives 10 and 12
    // gives 12.
    return GetLevelShowByKey(restId) > played ? played + 1 : played;
}

bool APIItemMapSupport::IsPassThisLevel(int restId, int level) {
    // Strictly less, so the newest played level is not passed yet: with 8 played, 7 is passed and
    // 8 is not.
    return level < DataManager::GetRestaurantLevels(restId);
}

bool APIItemMapSupport::IsShowGiftBox(int restId, int level) {
    // The last stage is left out because its chest has its own record, kept by
    // `SetKeyClaimGiftUnlockRest`.
    return !IsPassThisLevel(restId, level) && !IsLastStageUnlock(restId, level) &&
           !APILevelSupport::StageIsClaimGift(restId, level);
}
