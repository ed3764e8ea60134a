// The restaurant, level or kitchen item that a new quest points at.

#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "progression/rules/api_item_map_support.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "upgrades/rules/upgrade_utils.h"

using Target = DailyQuestUtils::Target;

namespace {

constexpr Target kNone{-1, -1};

// Playable, unlocked, and with a star still to earn.
bool MayHoldStars(const ItemMapConfigure& map) {
    const int restId = map.id_map;
    // A restaurant can hold num_level times num_stage stars: with 40 levels of 3 stages it passes
    // at 119 and is left out at 120. The save data is read last, once the restaurant is known to
    // be playable and unlocked.
    return APIItemMapSupport::RestCanPlayNow(restId) && GameUtils::IsRestaurantUnLocked(restId) &&
           DataManager::GetDataRes(restId)->Stars() < map.num_level * map.num_stage;
}

// Whether the player can see the level on the path yet.
bool IsVisible(int restId, int level) {
    const int highest = DataManager::GetRestaurantLevels(restId);
    // When a stage index is found for the highest level, GetLevelShowByKey sets the limit.
    // Otherwise one level past the highest is visible, so a highest level of 7 shows level 8 but
    // not 9.
    if (APIItemMapSupport::GetIndexStageUnlockByLevel(restId, highest) != -1) {
        return APIItemMapSupport::GetLevelShowByKey(restId) >= level;
    }
    return level <= highest + 1;
}

// The next tier is one above the stage the level is saved at, so a level at stage 1 matches tier 2
// and no other.
bool NextTierIs(int restId, int level, int tier) {
    return DataManager::GetLevelStage(restId, level) + 1 == tier;
}

// The first level from `levelStart` whose next tier is `tier`, in one restaurant.
std::optional<int> FirstStarLevel(const ItemMapConfigure& map, int tier, bool excludeKey, int levelStart) {
    // Levels count from 1, so a start of 0 or less is raised to 1.
    for (int level = std::max(levelStart, 1); level <= map.num_level; ++level) {
        // Visibility ends at one limit per restaurant, so no level after the first hidden one can
        // match and the search can stop.
        if (!IsVisible(map.id_map, level)) break;
        if (!NextTierIs(map.id_map, level, tier)) continue;
        // A level whose key lies at this tier is passed over, and the search goes on with the next
        // level.
        if (excludeKey && APIItemMapSupport::CheckLevelHasKey(map.id_map, level, tier)) continue;
        return level;
    }
    return std::nullopt;
}

}  // namespace

std::vector<int> DailyQuestUtils::GetListIdMapsUnlockedEarliest() {
    std::vector<int> ids;
    for (const int restId : APIItemMapSupport::ListIdMap) {
        if (DataManager::GetDataRes(restId)->UnlockState() == 1) ids.push_back(restId);
    }
    return ids;
}

// The first restaurant with a match wins, so the order of ListIdMap decides when several have an
// item to upgrade.
Target DailyQuestUtils::FindItemCanUpgradeByLevel(int level) {
    for (const int restId : GetListIdMapsUnlockedEarliest()) {
        const int itemId = UpgradeUtils::FindItemCanUpgradeByLevel(restId, level);
        if (itemId != -1) return {restId, itemId};
    }
    return kNone;
}

int DailyQuestUtils::FindResIdNotFullUpgradeAllItemUnlocked() {
    for (const int restId : GetListIdMapsUnlockedEarliest()) {
        if (UpgradeUtils::FindResIdNotFullUpgradeAllItemUnlocked(restId)) return restId;
    }
    return -1;
}

// Tests the unlocked state and the exclusion, and keeps the order of ListIdMap. The list is empty
// when no restaurant passes.
std::vector<int> DailyQuestUtils::FindListResIdUnlockedAndHaveXLevelLeft(int excludeRestId) {
    std::vector<int> ids;
    for (const int restId : APIItemMapSupport::ListIdMap) {
        if (restId != excludeRestId && GameUtils::IsRestaurantUnLocked(restId)) ids.push_back(restId);
    }
    return ids;
}

Target DailyQuestUtils::FindXStarLevel(int tier, bool excludeKey) {
    for (const ItemMapConfigure& map : APIItemMapSupport::ListItemMap) {
        if (!MayHoldStars(map)) continue;
        // The first match ends the search, so earlier restaurants in ListItemMap are preferred.
        // FindXStarLevelNew collects the matches instead.
        if (const std::optional<int> level = FirstStarLevel(map, tier, excludeKey, 1)) return {map.id_map, *level};
    }
    return kNone;
}

Target DailyQuestUtils::FindXLevelHasKey(int tier) {
    for (const ItemMapConfigure& map : APIItemMapSupport::ListItemMap) {
        if (!MayHoldStars(map)) continue;
        for (int level = 1; level <= map.num_level; ++level) {
            // IsVisible is not asked here, so the level found may lie beyond those now shown on
            // the path.
            if (NextTierIs(map.id_map, level, tier) && APIItemMapSupport::CheckLevelHasKey(map.id_map, level, tier)) {
                return {map.id_map, level};
            }
        }
    }
    return kNone;
}

Target DailyQuestUtils::FindXStarLevelNew(int tier, bool excludeKey, int excludeRestId, int levelStart) {
    std::vector<Target> found;
    for (const ItemMapConfigure& map : APIItemMapSupport::ListItemMap) {
        if (map.id_map == excludeRestId || !MayHoldStars(map)) continue;
        // Each restaurant adds its first match at most, so one with ten matching levels gets no
        // more entries in the draw than one with a single match.
        if (const std::optional<int> level = FirstStarLevel(map, tier, excludeKey, levelStart)) {
            found.emplace_back(map.id_map, *level);
        }
    }
    // An empty list has no index to draw, so it is answered before the draw.
    return found.empty() ? kNone : found[Random::Range(0, static_cast<int>(found.size()))];
}
