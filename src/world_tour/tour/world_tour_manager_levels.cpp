/*
 * Picks what to play next from the saved stages and the stored tour. GetNewestRestCanPlay goes
 * through the restaurants from last to first and asks FindRecommendLevel2 for a level in each one
 * that is open; it relies on the list being sorted and the required stars being set beforehand.
 */
#include "data/records/data_world_tour.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "progression/rules/api_item_map_support.h"
#include "world_tour/tour/world_tour_manager.h"

void WorldTourManager::FindRecommendLevel2(int restId, int& lvl, int& tier) {
    lvl = -1;
    tier = -1;
    const WorldTourUserRestData record = DataManager::GetDataModel().dataWorldTour->GetModelData(restId);
    std::array<WorldTourLevelData, 3> levels{{{1, record.lvl1}, {2, record.lvl2}, {3, record.lvl3}}};
    // Stages 1, 0 and 2 put level 2 first, giving level 2 with tier 0. When all are at 3 the
    // result is level 1 with tier -1, so only the tier tells that nothing is left.
    std::stable_sort(levels.begin(), levels.end(), [](const WorldTourLevelData& a, const WorldTourLevelData& b) {
        return a.tier != b.tier ? a.tier < b.tier : a.lvl < b.lvl;
    });
    lvl = levels[0].lvl;
    tier = levels[0].tier == 3 ? -1 : levels[0].tier;
}

// Goes by level number instead of lowest stage, and its tier is the stage plus one: stages 1, 0
// and 2 give level 1 with tier 2.
void WorldTourManager::FindRecommendLevel(int restId, int& lvl, int& tier) {
    DataWorldTour& stages = *DataManager::GetDataModel().dataWorldTour;
    for (int level = 1; level <= 3; ++level) {
        const int stage = stages.GetLevelStage(restId, level);
        if (stage < 3) {
            lvl = level;
            tier = stage + 1;
            return;
        }
    }
    lvl = -1;
    tier = -1;
}

bool WorldTourManager::GetNewestRestCanPlay(int& restId, int& lvl, int& tier, int& maxRestNeedUnlock) {
    restId = lvl = tier = maxRestNeedUnlock = -1;
    if (!worldTourData || !worldTourData->rest_data) return false;
    const std::vector<WorldTourResData>& rests = *worldTourData->rest_data;
    for (auto rest = rests.rbegin(); rest != rests.rend(); ++rest) {
        DataRestaurant* store = GameUtils::GetDataRest(rest->rest_id);
        if (!store || store->UnlockState() != 1) continue;
        // Restaurant 1 needs neither keys nor stars, so the tour has a place to start.
        if (rest->rest_id != 1 && (DataManager::GetRestaurantKeys(rest->rest_id) <
                                       APIItemMapSupport::GetKeyRequireToUnlockRest(rest->rest_id) ||
                                   TotalStars() < rest->require_star)) {
            continue;
        }
        // Holds the furthest restaurant that is open, even if it has no level left, and can be set
        // when the result is false. If 4 is open but fully won and 1 still has a level, restId is
        // 1 and this is 4.
        if (maxRestNeedUnlock == -1) maxRestNeedUnlock = rest->rest_id;
        int level = -1;
        int stage = -1;
        FindRecommendLevel2(rest->rest_id, level, stage);
        if (APIItemMapSupport::RestCanPlayNow(rest->rest_id) && level != -1 && stage != -1) {
            restId = rest->rest_id;
            lvl = level;
            tier = stage;
            return true;
        }
    }
    return false;
}

bool WorldTourManager::CanPlayThisLevel(int /*restId*/, int /*lvl*/) {
    return false;
}

int WorldTourManager::FindIndexRest(int restId) {
    if (!worldTourData || !worldTourData->rest_data) return -1;
    const std::vector<WorldTourResData>& rests = *worldTourData->rest_data;
    for (size_t i = 0; i < rests.size(); ++i) {
        if (rests[i].rest_id == restId) return static_cast<int>(i) + 1;
    }
    return -1;
}

const WorldTourResData* WorldTourManager::FindRest(int restId) {
    const int index = FindIndexRest(restId);
    // An index of 1 or more proves that the tour and its list exist, so they are not checked again
    // here.
    return index < 1 ? nullptr : &(*worldTourData->rest_data)[static_cast<size_t>(index - 1)];
}
