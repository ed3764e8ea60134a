/*
 * Checks how far a restaurant opens, from its keys and claimed stage chests, on one made-up map
 * row. The fixture swaps that row in and puts the copied list back at the end. Progress writes the
 * save directly, with chest flags under the same "restaurant_stage" keys that SetKeyClaimGiftState
 * uses, and the map rules are then asked for the open, drawn and playable levels.
 */
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/game_test.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"

namespace {

using Map = APIItemMapSupport;

// A restaurant of 40 levels in four stages, whose last stage opens only as far as its key count at first.
class StageRulesTest : public GameTest {
protected:
    StageRulesTest() : shipped(Map::ListItemMap) {
        ItemMapConfigure row{.id_map = 1, .require_key = 35, .num_level = 40};
        for (const auto& [level, keys] : std::vector<std::pair<int, int>>{{10, 8}, {20, 17}, {30, 26}, {40, 35}})
            row.unlock_data.push_back({.level = level, .num_key = keys});
        Map::GetConfigureMap({row});
    }
    ~StageRulesTest() override { Map::GetConfigureMap(shipped); }

    // Writes all four chest flags on each call, 0 for the unclaimed, so that no claim carries over
    // from an earlier case.
    static void Progress(int played, int keys, int claimedStages) {
        DataManager::GetDataRes(1)->SetLevels(played);
        DataManager::SetRestaurantKeys(1, keys);
        for (int stage = 0; stage < 4; ++stage)
            DataManager::GetDataModel().unlockState->SetInt(Format("1_{}", stage), stage < claimedStages);
    }

    const std::vector<ItemMapConfigure> shipped;
};

TEST_F(StageRulesTest, OpenAndDrawnLevelsFollowKeysAndClaimedChests) {
    struct Case {
        int played, keys, claimed, open, drawn;
    };
    // A stage needs both its keys and the chest before it: 8 keys without the chest, or the chest
    // with 7 keys, leave 10 levels open. At 26 keys and three chests the last stage opens to 35,
    // its key count.
    for (const Case& each : std::vector<Case>{{0, 0, 0, 10, 20},
                                              {10, 8, 0, 10, 20},
                                              {10, 8, 1, 20, 30},
                                              {10, 7, 1, 10, 20},
                                              {30, 26, 3, 35, 40},
                                              {35, 35, 3, 40, 40}}) {
        Progress(each.played, each.keys, each.claimed);
        SCOPED_TRACE(Format("played {} keys {} claimed {}", each.played, each.keys, each.claimed));
        EXPECT_EQ(Map::IsInPreviousLastState(1), each.keys == 26);
        EXPECT_EQ(Map::GetLevelShowByKey(1), each.open);
        EXPECT_EQ(Map::GetLevelShowByKeyNew(1), each.drawn);
    }
    // The next level is 12 + 1, but it stops at the last open one, so 20 played of 20 open stays
    // 20.
    Progress(12, 17, 1);
    EXPECT_EQ(Map::GetLevelCanPlay(1), 13);
    Progress(20, 17, 1);
    EXPECT_EQ(Map::GetLevelCanPlay(1), 20);
}

TEST_F(StageRulesTest, TheLastStageWaitsForItsKeysWhenItsCountIsItsLastLevel) {
    Map::ListItemMap[0].unlock_data.back().num_key = 40;
    Progress(30, 26, 3);
    EXPECT_FALSE(Map::IsInPreviousLastState(1));
    EXPECT_EQ(Map::GetLevelShowByKey(1), 40);
}

TEST_F(StageRulesTest, AStageChestFlagIsKeptByItsIndex) {
    // Level 20 ends the second stage, index 1, while level 15 ends none and gets index -1.
    APILevelSupport::SetKeyClaimGiftState(1, 20);
    EXPECT_EQ(DataManager::GetDataModel().unlockState->GetInt("1_1"), 1);
    APILevelSupport::SetKeyClaimGiftState(1, 15);
    EXPECT_EQ(DataManager::GetDataModel().unlockState->GetInt("1_-1"), 1);
    EXPECT_FALSE(Map::CheckEnoughKeyToUnlockCurrentRest(1));
}

}  // namespace
