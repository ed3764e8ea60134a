/*
 * Runs the rules for wins, losses, rewards, unlocks, forced progress and upgrades, and checks the
 * stores they write to. Several rules depend on static state set before the call: levelReplay
 * turns a win into a replay, mapCurrent marks an event level and CurrentRestaurant says where
 * rewards for the restaurant being played go. Progress is kept by restaurant, as a tier for each
 * level.
 */
#include "data/rules/game_utils.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/config/table_global.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/hearts/heart_controller.h"
#include "data/records/data_upgrade.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/res_data.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/special/special_event_manager.h"
#include "harness/reporting_test.h"
#include "level/boosters/boost_recommend_logic.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "upgrades/rules/upgrade_utils.h"

namespace {

using enum REWARD_TYPE;

class GameRules : public ReportingTest {
protected:
    static DataCurrency& Currency() { return *DataManager::GetDataCurrency(); }
    static DataRestaurant& Rest(int id = 1) { return *GameUtils::GetDataRest(id); }

    static void Win(int level, int tier) {
        bool isLastKey = false;
        GameUtils::OnGameWin(1, level, tier, 100, 5, isLastKey);
    }

    // Levels count from 1, so the first entry is level 1; a level not won reads 0.
    static std::vector<int> Tiers(int levels) {
        std::vector<int> tiers;
        for (int level = 1; level <= levels; ++level) tiers.push_back(DataManager::GetLevelStage(1, level));
        return tiers;
    }

    static ResData Progress(int level, int tier) {
        return {
            .id = 1, .level = level, .coin = -1, .total_stars = -1, .lvl_stage = tier, .unlock_state = 1, .key = -1};
    }
};

TEST_F(GameRules, AWinGivesOneStarWhenItRaisesTheTierOrIsAReplay) {
    Win(2, 1);
    // The same tier again earns nothing, and going straight to tier 3 below still earns one star,
    // so the total is 2.
    Win(2, 1);
    Win(1, 3);
    EXPECT_EQ(Tiers(2), (std::vector{3, 1}));
    EXPECT_EQ(Rest().Levels(), 2);
    EXPECT_EQ(Rest().Stars(), 2);

    // From here a win counts for the replay alone: level 7 moves no progress, the replay number
    // goes from 21 to 22 and the total gains a star.
    APILevelSupport::levelReplay = 21;
    Win(7, 2);
    EXPECT_EQ(Rest().Levels(), 2);
    EXPECT_EQ(Rest().LastLevel(), 1);
    EXPECT_EQ(Rest().ReplayLevels(), 22);
    EXPECT_EQ(Currency().TotalStars(), 3);
}

TEST_F(GameRules, ALossCostsAHeartAndCountsUntilTheNextWin) {
    // Loss counts in the save begin at level 4 of restaurant 1, so the loss at level 3 leaves
    // lose_1_3 at 0. Both losses cost a heart all the same.
    GameConfigManager::Instance()->tableGlobal->list_inter_show_place["GameLose"] = LevelConfigure(1, 4, 1);
    GameUtils::OnGameLose(1, 3, 1);
    GameUtils::OnGameLose(1, 4, 2);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 3);
    EXPECT_EQ(Rest().LastLevelStageLose(), 2);
    EXPECT_EQ(DataManager::GetDataModel().common->GetInt("lose_1_3"), 0);
    EXPECT_EQ(DataManager::GetDataModel().common->GetInt("lose_1_4"), 1);
    EXPECT_EQ(BoostRecommendLogic::countLevelLose, 2);
    Win(4, 1);
    EXPECT_EQ(BoostRecommendLogic::countLevelLose, 0);
}

TEST_F(GameRules, AKeyLevelGivesItsKeyOutsideReplaysAndTellsWhenItWasTheLastOne) {
    // Takes the first level and tier that has a key instead of fixed numbers, so a change of the
    // key table need not break the test.
    std::optional<std::pair<int, int>> keyLevel;
    for (int level = 1; level <= 10 && !keyLevel; ++level) {
        for (int tier = 1; tier <= 3 && !keyLevel; ++tier) {
            if (APIItemMapSupport::CheckLevelHasKey(1, level, tier)) keyLevel = {level, tier};
        }
    }
    ASSERT_TRUE(keyLevel);
    const auto [level, tier] = *keyLevel;
    const int needed = APIItemMapSupport::GetKeyRequireToUnlockRest(1);
    // One short, so the next key completes the set.
    Rest().SetTotalKeys(needed - 1);
    const auto win = [&] {
        // Starts as true, so a false result shows that the call wrote it.
        bool isLastKey = true;
        GameUtils::OnGameWin(1, level, tier, 0, 0, isLastKey);
        return isLastKey;
    };

    EXPECT_TRUE(win());
    EXPECT_EQ(DataManager::GetRestaurantKeys(1), needed);
    EXPECT_TRUE(APIItemMapSupport::needPlayAddKeyAnim);
    EXPECT_FALSE(win()) << "a key past the count needed is not the last one";
    EXPECT_EQ(DataManager::GetRestaurantKeys(1), needed + 1);
    APILevelSupport::levelReplay = 21;
    EXPECT_FALSE(win());
    EXPECT_EQ(DataManager::GetRestaurantKeys(1), needed + 1);
}

TEST_F(GameRules, AnEventLevelMovesNoProgressButItsLossStillCostsAHeart) {
    EventSP::SpecialEventManager::mapCurrent = 1;
    GameUtils::OnGameLose(1, 3, 2);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 4);
    EXPECT_EQ(Rest().LastLevelLose(), 3);
    EXPECT_EQ(Rest().LastLevelStageLose(), 2);
    EXPECT_EQ(BoostRecommendLogic::countLevelLose, 1);

    // A win in the event leaves progress alone too, but still ends the run of losses.
    Win(3, 2);
    EXPECT_EQ(Rest().Levels(), 0);
    EXPECT_EQ(Rest().Stars(), 0);
    EXPECT_EQ(Currency().TotalStars(), 0);
    EXPECT_EQ(UpgradeUtils::GetLevelWinCount(1), 0);
    EXPECT_EQ(BoostRecommendLogic::countLevelLose, 0);
}

TEST_F(GameRules, EachRewardReachesItsStore) {
    Gameplay::GameplayManager::CurrentRestaurant = 4;
    int announcements = 0;
    DataManagerEvent::onCurrencyChange.Add([&](DATA_CURRENCY, int) { ++announcements; });
    const int gems = Currency().Gems();
    const int coins = Rest().Coins();

    // The false argument keeps the changes unannounced. The gem reward of -3 is ignored, so 5
    // arrive and not 2. The newest restaurant is 1 on this save, the played one is 4 as set above.
    GameUtils::SaveListGameRewardItem({{NSC, 2},
                                       {GEM, 5},
                                       {GEM, -3},
                                       {KEY, 1},
                                       {HELPING_HAND_UNLIMIT, 600},
                                       {.type = COIN, .quantity = 70, .resId = GameUtils::kNewestRestaurant},
                                       {.type = COIN, .quantity = 30, .resId = GameUtils::kPlayedRestaurant}},
                                      false, {{"change_type", "RATE"}});
    EXPECT_EQ(Currency().NSCBooster(), 2);
    EXPECT_EQ(Currency().Gems(), gems + 5);
    EXPECT_TRUE(Currency().IsBoosterUnlimit(BOOST_TYPE::HAPPY_HAND));
    EXPECT_EQ(Rest().Coins(), coins + 70);
    EXPECT_EQ(Rest(4).Coins(), 30);
    EXPECT_EQ(Rest().TotalKeys(), 0);
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(analytics.Last("WhiskChange")["boost_type"], "NSC");
}

TEST_F(GameRules, WeightsArePercentages) {
    // The weights add up to 50, so the other half of the draws give nothing: of 2000 about 200 are
    // gems, 800 NMT and 1000 empty. The margins are over four standard deviations wide, which
    // makes a chance failure rare.
    const GameRewards wheel{{{.type = GEM, .weight = 10}, {.type = KEY, .weight = 0}, {.type = NMT, .weight = 40}}};
    std::map<REWARD_TYPE, int> draws;
    for (int i = 0; i < 2000; ++i) {
        const GameRewards drawn = GameUtils::RandomByWeight(wheel);
        ++draws[drawn.HasReward() ? drawn.config[0].type : NONE];
    }
    EXPECT_NEAR(draws[GEM], 200, 60);
    EXPECT_EQ(draws[KEY], 0);
    EXPECT_NEAR(draws[NONE], 1000, 100);
}

TEST_F(GameRules, AGateOpensOneLevelBeforeItsOwn) {
    // With no level won even a gate at level 1 is shut, as is one in restaurant 4.
    EXPECT_FALSE(GameUtils::IsFeatureUnlocked(LevelConfigure(1, 1, 1)));
    EXPECT_FALSE(GameUtils::IsFeatureUnlocked(LevelConfigure(4, 0, 1)));
    Rest().SetLevels(4);
    EXPECT_TRUE(GameUtils::IsFeatureUnlocked(LevelConfigure(1, 5, 1)));
    EXPECT_FALSE(GameUtils::IsFeatureUnlocked(LevelConfigure(1, 6, 1)));

    const BoosterItemCfg teflon = *GameUtils::GetBoosterItemCfg(BOOST_TYPE::TEFLON);
    Rest(teflon.unlockRes).SetLevels(teflon.unlockLvl - 2);
    EXPECT_FALSE(GameUtils::IsBoostUnlocked(BOOST_TYPE::TEFLON));
    Rest(teflon.unlockRes).SetLevels(teflon.unlockLvl - 1);
    EXPECT_TRUE(GameUtils::IsBoostUnlocked(BOOST_TYPE::TEFLON));
}

TEST_F(GameRules, ForcedDataRaisesLowersAndClears) {
    Win(1, 1);
    Currency().SetGems(40);
    // A forced gem count of 0 is set, not added. Level 1 keeps tier 1 while levels 2 and 3 are
    // filled with tier 2, so the stars are 1 + 2 + 2 = 5.
    GameUtils::SaveForceData({{GEM, 0}}, {Progress(3, 2)}, {});
    EXPECT_EQ(Currency().Gems(), 0);
    EXPECT_EQ(Tiers(4), (std::vector{1, 2, 2, 0}));
    EXPECT_EQ(Currency().TotalStars(), 5);

    // A tier held is lowered to the given one but not raised: level 3 at tier 1 gives 1, 1, 1, and
    // then level 1 at tier 3 leaves that level at tier 1 and clears those after it.
    GameUtils::SaveForceResData(Progress(3, 1));
    EXPECT_EQ(Tiers(3), (std::vector{1, 1, 1}));
    GameUtils::SaveForceResData(Progress(1, 3));
    EXPECT_EQ(Tiers(3), (std::vector{1, 0, 0}));
    EXPECT_EQ(Rest().Stars(), 1);

    GameUtils::SaveForceResData({.id = 1, .unlock_state = 0});
    EXPECT_EQ(Rest().Levels(), 0);
    EXPECT_FALSE(GameUtils::IsRestaurantUnLocked(1));
}

TEST_F(GameRules, UpgradeCountsSkipHiddenItemsAndDeliveries) {
    // Item 1 has two steps above its first level and item 2 has one, which makes 3; item 3 is
    // hidden.
    const std::vector<UpgradeData> rows = {
        {.id = 1, .level = 1, .unlockAt = 1}, {.id = 1, .level = 2}, {.id = 1, .level = 3},
        {.id = 2, .level = 1, .unlockAt = 6}, {.id = 2, .level = 2}, {.id = 3, .level = 1, .hide = 1},
        {.id = 3, .level = 2, .hide = 1}};
    TableUpgrade::allDatas[1] = std::make_shared<UpgradeCfg>(UpgradeCfg{.datas = rows});
    EXPECT_EQ(GameUtils::GetUpgradeableCount(1), 3);
    EXPECT_EQ(GameUtils::GetUnlockDish(1, 6), 2);
    EXPECT_EQ(GameUtils::GetUnlockDish(1, 1), -1);

    // Two steps bought, the second still on its way until 2099, so 1 or 2 are made depending on
    // whether the delivery time is checked.
    Rest().dataUpgrade->SetData({.id = 1, .lvl = 3, .timedv = "2099/01/01 00:00:00"});
    EXPECT_EQ(GameUtils::UpgradeMadeCount(1), 1);
    EXPECT_EQ(GameUtils::UpgradeMadeCountWithOutCheckDeliverTime(1), 2);
    EXPECT_FALSE(GameUtils::IsFullUpgrade(1));

    ResData everything = Progress(-1, -1);
    // Above the highest level of the items, so both visible ones stop at their own top: 2 + 1 = 3.
    // The pending delivery no longer holds a step back.
    everything.upgrade_lvl = 9;
    GameUtils::SaveForceResData(everything);
    EXPECT_EQ(GameUtils::UpgradeMadeCount(1), 3);
    EXPECT_TRUE(GameUtils::IsFullUpgrade(1));
}

TEST_F(GameRules, ARestaurantWithoutUpgradesIsNeverFinished) {
    constexpr int kUnknown = 77;
    EXPECT_FALSE(GameUtils::IsFullUpgrade(kUnknown));
    EXPECT_EQ(GameUtils::GetUpgradeableCount(kUnknown), 0);
    // A step count out of reach of the 0 made, in line with a restaurant that is not finished.
    EXPECT_EQ(GameUtils::UpgradeFullStepCount(kUnknown), 1000);
    EXPECT_EQ(GameUtils::UpgradeMadeCount(kUnknown), 0);
}

}  // namespace
