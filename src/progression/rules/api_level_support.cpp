/*
 * Works out which level and tier each restaurant offers next, and keeps the claim flags of stage
 * chests and the numbering of replays. GetListLevelRecoment fills LevelRecoment from the saved
 * stages and keys; GetLevelRecoment and ClickButtonPlayMap read that list, so it has to be rebuilt
 * after progress changes or they answer from old data. Recommend picks between a missing key, a
 * waiting chest, an unfinished tier and finally a replay.
 */
#include "progression/rules/api_level_support.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_hud_view.h"

namespace {

using Map = APIItemMapSupport;

// Restaurant 3 with stage index 1 gives "3_1". Writing and reading a claim both go through this
// key, so a new format would lose the saved claims.
std::string StageChestKey(int restId, int stageIndex) {
    return Format("{}_{}", restId, stageIndex);
}

// The saved stage is the last tier won, so stage 1 leads to tier 2.
LevelConfigure NextTierOf(int restId, int level) {
    return {restId, level, DataManager::GetLevelStage(restId, level) + 1};
}

LevelConfigure NextReplay(int restId) {
    return {restId, DataManager::GetRestaurantReplayLevelsWithCheck(restId), APILevelSupport::kReplayTier};
}

// Searches in level order, and the tier returned is the level's own next one, which can be lower
// than the tier asked for.
std::optional<LevelConfigure> FirstLevelBelowTier(int restId, int lastLevel, int tier) {
    for (int level = 1; level <= lastLevel; ++level) {
        if (DataManager::GetLevelStage(restId, level) < tier) return NextTierOf(restId, level);
    }
    return std::nullopt;
}

// Raises all levels evenly. With stages 2, 1, 2 and three tiers, tier 1 finds nothing and tier 2
// finds level 2, although level 1 also lacks its third tier.
std::optional<LevelConfigure> LowestTierToWin(const ItemMapConfigure& row, int lastLevel) {
    for (int tier = 1; tier <= row.num_stage; ++tier) {
        if (const auto found = FirstLevelBelowTier(row.id_map, lastLevel, tier)) return found;
    }
    return std::nullopt;
}

// For a player who has reached the last open level: a missing key comes first, then the level with the waiting chest.
std::optional<LevelConfigure> RecommendAtEndOfStage(const ItemMapConfigure& row, int played) {
    const int restId = row.id_map;
    const int keys = Map::GetCurrentKeyRest(restId);
    if (Map::GetIndexStageUnlockByLevel(restId, played) >= 0 || Map::IsInPreviousLastState(restId)) {
        // When no key level is found, the checks below still decide.
        if (const auto key = Map::GetMinLevelHasKey(restId, played)) return NextTierOf(restId, key->NumLevel);
    }
    // An empty result is not the end: Recommend goes on to look for unfinished tiers.
    if (keys >= row.require_key) return std::nullopt;
    // Level -1 stops the search, so Recommend offers neither an unfinished tier nor a replay. With
    // 7 keys, 10 levels played and 12 keys required, this is the answer.
    if (keys < played) return LevelConfigure(restId, -1, -1);

    const bool chestWaits = keys >= Map::GetNumKeyRequireLevel(played, restId) &&
                            !APILevelSupport::StageIsClaimGift(restId, played) && Map::HasRewardByLevel(restId, played);
    if (chestWaits && DataManager::GetLevelStage(restId, played) < row.num_stage) return NextTierOf(restId, played);
    return std::nullopt;
}

LevelConfigure Recommend(const ItemMapConfigure& row) {
    const int shown = Map::GetLevelShowByKey(row.id_map);
    const int played = DataManager::GetRestaurantLevels(row.id_map);
    std::optional<LevelConfigure> found;
    if (played == shown) found = RecommendAtEndOfStage(row, played);
    // Below the shown level, tiers are won evenly across levels; otherwise the first level short
    // of its top tier is finished first. With stages 2, 1, 2 and three tiers, that second way
    // picks level 1 at tier 3.
    if (!found)
        found = played < shown ? LowestTierToWin(row, shown) : FirstLevelBelowTier(row.id_map, shown, row.num_stage);
    return found ? *found : NextReplay(row.id_map);
}

// Adds one entry per map row after clearing, so the list keeps map order and holds no leftovers
// from an earlier run.
void RecommendForAll(LevelConfigure (*recommend)(const ItemMapConfigure& row)) {
    APILevelSupport::LevelRecoment.clear();
    for (const ItemMapConfigure& row : Map::ListItemMap) APILevelSupport::LevelRecoment.push_back(recommend(row));
}

// Replay numbers past `last` cycle from `first` to `last`.
int Cycle(int replayLevel, int first, int last) {
    // With first 5 and last 10, replay 11 gives 5, 16 gives 10 and 17 gives 5 again. The lower
    // bound of 1 keeps the remainder from dividing by zero when the range is empty.
    return first + (replayLevel - last - 1) % std::max(last - first + 1, 1);
}

}  // namespace

std::string APILevelSupport::GetNameRestaurantById(int restId) {
    return Map::GetRestaurantName(restId);
}

std::string APILevelSupport::GetNameRestaurant() {
    return GetNameRestaurantById(Gameplay::GameplayManager::CurrentRestaurant);
}

// The flag belongs to the stage, so any level that maps to the same stage index sets and reads the
// same claim.
void APILevelSupport::SetKeyClaimGiftState(int restId, int level) {
    DataManager::GetDataModel().unlockState->SetInt(
        StageChestKey(restId, Map::GetIndexStageUnlockByLevel(restId, level)), 1);
}

bool APILevelSupport::CheckIsClaimGiftByStage(int restId, int stageIndex) {
    return DataManager::GetDataModel().unlockState->GetInt(StageChestKey(restId, stageIndex)) == 1;
}

bool APILevelSupport::StageIsClaimGift(int restId, int level) {
    return CheckIsClaimGiftByStage(restId, Map::GetIndexStageUnlockByLevel(restId, level));
}

void APILevelSupport::SetLevelReplayLoadData(int level, int tier) {
    levelReplayLoadData = level;
    tierReplayLoadData = tier;
}

std::pair<int, int> APILevelSupport::GetRealDataLevelReplayNew(const ItemMapConfigure& row, int replayLevel) {
    // Here the last level comes from the replay table's size, and the tier is fixed at 1.
    return {Cycle(replayLevel, row.start_data_level_replay2, row.total_replay_level_data), 1};
}

std::pair<int, int> APILevelSupport::GetRealDataLevelReplayOld(const ItemMapConfigure& row, int replayLevel) {
    // Real levels are replayed at their top tier.
    return {Cycle(replayLevel, row.start_data_level_replay, row.num_level), row.num_stage};
}

bool APILevelSupport::IsCompleteAllLevels(int restId) {
    const ItemMapConfigure* row = Map::GetItemMapConfigure(restId);
    // A restaurant without a row counts as not complete.
    return row && !FirstLevelBelowTier(restId, row->num_level, row->num_stage);
}

bool APILevelSupport::DisableReplayRest(int restId) {
    return Contains(GameConfigManager::Instance()->tableGlobal->disable_replay_rest, restId) &&
           IsCompleteAllLevels(restId);
}

void APILevelSupport::GetListLevelRecoment() {
    RecommendForAll(Recommend);
}

void APILevelSupport::GetListLevelRecomentOld() {
    RecommendForAll([](const ItemMapConfigure& row) {
        // With every tier won, the answer is one tier above the top, such as tier 4 of 3, which
        // ClickButtonPlayMap takes as finished.
        return LowestTierToWin(row, row.num_level)
            .value_or(LevelConfigure(row.id_map, row.num_level, row.num_stage + 1));
    });
}

void APILevelSupport::GetListLevelRecomentOld2() {
    RecommendForAll([](const ItemMapConfigure& row) {
        const int shown = Map::GetLevelShowByKey(row.id_map);
        // A level that holds a key goes before the evenly raised tiers, and a replay comes last.
        std::optional<LevelConfigure> found = Map::GetMinLevelHasKeyOld(row.id_map, shown);
        if (!found) found = LowestTierToWin(row, shown);
        return found ? *found : NextReplay(row.id_map);
    });
}

LevelConfigure APILevelSupport::GetLevelRecoment(int restId) {
    const LevelConfigure* found =
        FindIf(LevelRecoment, [&](const LevelConfigure& each) { return each.RestID == restId; });
    // A restaurant missing from the list, or a list not yet filled, gives a default
    // LevelConfigure.
    return found ? *found : LevelConfigure();
}

void APILevelSupport::PlayOrOfferHearts(const Action& play) {
    HeartController::IsHasHeartOrInfinityHeart(play, [] { UIUtils::OpenBuyHeart(POPUP_SHOW_TYPE::CLICK_OPEN); });
}

void APILevelSupport::ClickButtonPlayMap(int restId) {
    // The id is captured by value, so the action does not depend on this call's stack, and the
    // recommendation is read when the action runs.
    PlayOrOfferHearts([restId] {
        const ItemMapConfigure* row = Map::GetItemMapConfigure(restId);
        if (!row) return;
        const LevelConfigure next = GetLevelRecoment(restId);
        // Both parts must hold: in a restaurant of 10 levels and 3 tiers, level 10 at tier 4 is
        // finished, but level 10 at tier 3 still opens.
        if (next.NumLevel >= row->num_level && next.Class > row->num_stage) {
            Map::ShowMessage("You are finished all levels in this restaurant!");
            return;
        }
        MapHudView::Instance()->OnClickBtnLevel(restId, next.NumLevel, next.Class);
        TrackingShowLevelGoal();
    });
}

bool APILevelSupport::CheckShowIconNew(int restId, int level) {
    const int played = DataManager::GetRestaurantLevels(restId);
    // The mark is for levels beyond those played that unlock a dish, and it goes away once the
    // whole restaurant is played.
    return played < Map::GetMaxLevelRestaurant(restId) && played < level &&
           GameUtils::GetUnlockDish(restId, level) != -1;
}

void APILevelSupport::TrackingShowLevelGoal() {
    Json parameters;
    GameAnalyticManager::AddParamLevel(parameters);
    GameAnalyticManager::TrackEvent("MapShowLevelTarget", parameters);
}
