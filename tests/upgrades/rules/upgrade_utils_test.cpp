/*
 * Tests the rules that decide what to recommend, what it costs and when a reminder or the screen
 * itself should appear. A small table replaces the restaurant's own, so each expected number can
 * be worked out from the rows in the fixture. Tests set the purse, the reached level or a record
 * first and then ask UpgradeUtils, since the answers depend on all three. Some results are also
 * left in static fields of UpgradeManager.
 */
#include "upgrades/rules/upgrade_utils.h"

#include "data/config/game_config_manager.h"
#include "data/config/item_map_configure.h"
#include "data/config/table_global.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/data_files.h"
#include "harness/game_test.h"
#include "upgrades/rules/upgrade_manager.h"

namespace {

// Fixed due dates years apart, so that which side of the clock they fall on doesn't hang on how
// long a test takes.
const std::string kFuture = "2030/01/01 00:00:00";
const std::string kPast = "2020/01/01 00:00:00";

// A machine with a hidden linked item, and an ingredient that goes on sale at level 5.
class UpgradeRulesTest : public GameTest {
protected:
    UpgradeRulesTest() {
        ReplaceDataFile("Restaurant_1/upgrade_config.json", R"({"datas": [
            {"id": 1, "level": 1, "tab": 1},
            {"id": 1, "level": 2, "tab": 1, "recommend": 1, "costCoin": 100, "costGem": 1, "waittingTime": 60},
            {"id": 1, "level": 3, "tab": 1, "recommend": 3, "costCoin": 300, "targetIds": [3]},
            {"id": 2, "level": 1, "unlockAt": 5},
            {"id": 2, "level": 2, "unlockAt": 5, "recommend": 1, "costCoin": 40},
            {"id": 3, "level": 1, "hide": 1}, {"id": 3, "level": 2, "hide": 1, "recommend": 1}]})");
        // The required list: its entry for level 2 asks for one upgrade, and its entry for tier 99
        // asks for four.
        ReplaceDataFile("Restaurant_1/upgrade_cheat_config.json",
                        R"([{"idlevel": 2, "upgrade": 1}, {"tier": 99, "upgrade": 4}])");
        TableUpgrade::ClearAllDictData();
        DataManager::GetDataRes(1)->SetUnlockState(1);
    }

    static void Own(int coins, int gems) {
        DataManager::GetDataRes(1)->SetCoins(coins);
        DataManager::GetDataCurrency()->SetGems(gems);
    }
    static DataUpgrade& Store() { return *DataManager::GetDataRes(1)->dataUpgrade; }
};

TEST_F(UpgradeRulesTest, MissingCoinsArePaidInGemsRoundedToEven) {
    // At 50 coins a gem and with 10 coins held, a price of 100 coins and 1 gem lacks 90 coins,
    // which is 1.8, rounded to 2, plus 1 makes 3. Lacking 10 coins still costs a whole gem. Halves
    // go to the even number: 125 missing is 2.5 and costs 2, 175 missing is 3.5 and costs 4.
    GameConfigManager::Instance()->tableGlobal->upgrade_exchange_rate_configs = {{1, 50}};
    Own(10, 0);
    for (const auto& [coins, gems, price] : {std::tuple(10, 0, 0), {100, 1, 3}, {20, 0, 1}, {135, 0, 2}, {185, 0, 4}}) {
        EXPECT_EQ(UpgradeUtils::GetTotalGemPrice(1, {.costCoin = coins, .costGem = gems}), price) << coins;
    }
    // The one upgrade on sale comes to 3 gems here, so 2 are too few when the last argument is
    // true and 3 are just enough.
    Own(10, 2);
    EXPECT_FALSE(UpgradeUtils::CanMakeUpgrade(1, UpgradeTab::Invalid, true));
    EXPECT_TRUE(UpgradeUtils::CanMakeUpgrade(1, UpgradeTab::Invalid, false));
    Own(10, 3);
    EXPECT_TRUE(UpgradeUtils::CanMakeUpgrade(1, UpgradeTab::Machine, true));
}

TEST_F(UpgradeRulesTest, OnlyWhatIsOnSaleIsRecommended) {
    Own(999, 9);
    std::string prefix;
    EXPECT_EQ(UpgradeUtils::FindRecommededUpgradeData(1, false, prefix)->id, 1);
    EXPECT_TRUE(UpgradeUtils::CanShowRedDot(1)->machine);

    // An unlockAt of 5 opens once level 4 is reached. Item 2 then shares the recommendation of 1
    // with item 1 and comes first, and the red dot moves from the machine tab to the ingredient
    // tab.
    DataManager::SetRestaurantLevels(1, 4);
    EXPECT_EQ(UpgradeUtils::FindRecommededUpgradeData(1, false, prefix)->id, 2);
    EXPECT_FALSE(UpgradeUtils::CanShowRedDot(1)->machine);
    EXPECT_TRUE(UpgradeUtils::CanShowRedDot(1)->ingredient);
    EXPECT_FALSE(UpgradeUtils::CanShowRedDot(77));
}

TEST_F(UpgradeRulesTest, ARequiredUpgradeIsMissingUntilNoDeliveryIsPending) {
    // Tier 99 asks for four upgrades and none is made yet. The costs add up as 100 + 300 + 40 =
    // 440, and the 300 belongs to the row with the highest recommendation.
    EXPECT_EQ(UpgradeUtils::CanShowRedDotNewLogic(1, 7, 99), 4);
    EXPECT_EQ(UpgradeManager::totalCoinRecomendCurrent, 440);
    EXPECT_EQ(UpgradeManager::coinRecomendLast, 300);

    // One upgrade is required. A level 2 on its way or waiting to be collected doesn't count yet,
    // while a level 3 on its way leaves level 2 behind it as made.
    const std::vector<std::pair<ModelUpgradeData, int>> cases = {
        {{.id = 1, .lvl = 2, .timedv = kFuture}, 1},
        {{.id = 1, .lvl = 2, .timedv = kPast}, 1},
        {{.id = 1, .lvl = 2, .timedv = kPast, .claimdv = 1}, 0},
        {{.id = 1, .lvl = 3, .timedv = kFuture}, 0},
        {{.id = 1, .lvl = 2}, 0},  // Bought while deliveries were free.
    };
    for (const auto& [record, missing] : cases) {
        Store().SetData(record);
        EXPECT_EQ(UpgradeUtils::CanShowRedDotNewLogic(1, 2, 1), missing) << WriteJson(record);
    }

    // A restaurant without rows asks for nothing, whatever its required list says.
    ReplaceDataFile("Restaurant_1/upgrade_config.json", R"({"datas": []})");
    TableUpgrade::ClearAllDictData();
    EXPECT_EQ(UpgradeUtils::CanShowRedDotNewLogic(1, 7, 99), 0);
}

TEST_F(UpgradeRulesTest, AForcedUpgradeFinishesEveryItemAndThoseLinkedToIt) {
    ItemMapConfigure map;
    map.upgrade_item_count = 4;
    map.upgrade_hide_items = {3};
    Store().SetData({.id = 1, .lvl = 3, .timedv = kFuture});
    // Item 1 stands two levels up, but the one on its way isn't counted, so 1 of 4 is 0.25.
    EXPECT_EQ(UpgradeUtils::CalculateUpgradePercentageRest(1, map), 0.25f);

    UpgradeUtils::ForceUpgradeRestId(1);
    EXPECT_TRUE(GameUtils::IsFullUpgrade(1));
    // The linked item takes the level of the item that brings it. It stays out of the share below,
    // where two upgrades of item 1 and one of item 2 make 3 of 4.
    EXPECT_EQ(Store().GetUpgradeData(3).lvl, 3);
    EXPECT_EQ(UpgradeUtils::CalculateUpgradePercentageRest(1, map), 0.75f);
}

TEST_F(UpgradeRulesTest, LossesCountOnlyAfterTheFirstHasOpenedTheScreen) {
    for (int i = 0; i < 3; ++i) UpgradeUtils::OnLoseCount(1);
    EXPECT_TRUE(UpgradeUtils::CanAutoOpenWithLoseLogic(1));
    // The three losses before the first opening leave nothing over: after it, one loss is not
    // enough and the second is.
    UpgradeUtils::OnLoseCount(1);
    EXPECT_FALSE(UpgradeUtils::CanAutoOpenWithLoseLogic(1));
    UpgradeUtils::OnLoseCount(1);
    EXPECT_TRUE(UpgradeUtils::CanAutoOpenWithLoseLogic(1));
}

}  // namespace
