/*
 * Checks two tables that are worked out from upgrade data: the animation speeds of an item at each
 * level, and the coins that a dish pays. UpdateLevels fills a speed table from the upgrade rows,
 * or from endless rows when it is given them, so that each timed animation lasts as long as its
 * row says. The coin table is summed from the ingredients and follows a changed save only after
 * UpdateCoinOfServeItemList.
 */
#include "data/config/upgrade_data.h"
#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/data_files.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/level_data/gameplay_data_row_endless.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "kitchen/upgrades/spine_timescale_by_item.h"
#include "level/gateway/gameplay_api_manager.h"

namespace {

using namespace Gameplay;

// The level must list the animation, since the search result is used without a check.
float Speed(const SpineTimescaleByLevel& level, const std::string& animation) {
    return FindIf(level.timeScales, [&](const SpineTimeScale& speed) { return speed.animation == animation; })
        ->timescale;
}

TEST_F(KitchenTest, AnimationsLastAsLongAsTheUpgradeRowsSay) {
    Enter();
    const auto lengths = Part("Doughnut").DefaultTimescaleDurations();
    const float cooking = lengths->at("cooking").OriginalDuration();
    const float cooked = lengths->at("cooked").OriginalDuration();

    // The doughnut's animations are timed by the rows of another item, the fryer.
    SpineTimescaleByItem speeds{.itemName = "Doughnut", .upgradeIndexItem = "Fryer"};
    speeds.UpdateLevels(nullptr, &Item("Doughnut"));
    const std::vector<UpgradeData>& rows = *APIManager::Instance()->GetUpgradeDatas();
    const std::string fryer = ConfigsManager::Instance()->GetUpgradeNameFromItemName("Fryer");
    ASSERT_EQ(Count(speeds.level), 3);
    for (int index = 0; index < 3; ++index) {
        const UpgradeData& row = *ZanforUtilities::GetUpgradeData(rows, fryer, index);
        EXPECT_EQ(speeds.level[index].level, index);
        // Speed is natural length over wanted time: a 2 s animation that has to last 4 s would
        // play at 0.5.
        EXPECT_FLOAT_EQ(Speed(speeds.level[index], "cooking"), cooking / row.cookTime);
        EXPECT_FLOAT_EQ(Speed(speeds.level[index], "cooked"), cooked / row.burnTime);
        EXPECT_FLOAT_EQ(Speed(speeds.level[index], "burnt"), 1) << "it has no timer";
    }
    const std::vector<GameplayDataRowEndless> endless = {{.TimeBurn = 4}, {.TimeBurn = 8}};
    // The table already has its levels, so these rows are ignored. Endless speeds need a new
    // object, as below.
    speeds.UpdateLevels(&endless, &Item("Doughnut"));
    EXPECT_EQ(Count(speeds.level), 3) << "a table is worked out once";

    SpineTimescaleByItem inEndless{.itemName = "Doughnut"};
    inEndless.UpdateLevels(&endless, &Item("Doughnut"));
    ASSERT_EQ(Count(inEndless.level), 2);
    // Endless levels count from 1, while upgrade levels start at 0. Entry 1 is therefore level 2,
    // with its burn time of 8.
    EXPECT_EQ(inEndless.level[0].level, 1);
    EXPECT_EQ(Count(inEndless.level[1].timeScales), 1) << "only the cooked food burns";
    EXPECT_FLOAT_EQ(Speed(inEndless.level[1], "cooked"), cooked / 8);

    SpineTimescaleByItem cup{.itemName = "Cup"};
    EXPECT_TRUE(Strings::Contains(ErrorOf([&] { cup.UpdateLevels(&endless, &Item("Cup")); }),
                                  "You should not put this item at config endless: "));
    SpineTimescaleByItem unburnt{.itemName = "Doughnut"};
    // The burn time is a divisor, so zero is refused, and the table is left empty after the error.
    const std::vector<GameplayDataRowEndless> noBurn = {{.TimeBurn = 0}};
    EXPECT_TRUE(Strings::Contains(ErrorOf([&] { unburnt.UpdateLevels(&noBurn, &Item("Doughnut")); }),
                                  "Time config (Map / DB Endless) <= 0 at item: Doughnut"));
    EXPECT_TRUE(unburnt.level.empty());
}

// A dish pays the food prices of its ingredients, each at the level that its own upgrade has reached.
TEST_F(KitchenTest, ADishPaysItsIngredientsAtTheirOwnLevels) {
    constexpr int kPinkGlaze = 4;
    Enter();
    RestaurantUpgradeManager& upgrades = *RestaurantUpgradeManager::Instance();
    ServeItemInfo& pink = upgrades.CoinOfServeItem("PinkDoughnut");
    // The plain doughnut brings 4 and the glaze 2.
    EXPECT_EQ(pink.coins, 4 + 2);
    EXPECT_EQ(pink.toppingsNumber, 1);
    // Written through the reference into the manager's own entry, which the rebuild below must
    // carry over.
    pink.servedCount = 2;

    // Only the glaze is raised: its share goes from 2 to 6 and the doughnut stays at 4. The dish
    // is then looked up afresh, so nothing relies on `pink` outliving the rebuild.
    DataManager::GetDataRes(1)->dataUpgrade->SetData({.id = kPinkGlaze, .lvl = 3, .eff = 1, .effgp = 1, .claimdv = 1});
    upgrades.UpdateCoinOfServeItemList();
    EXPECT_EQ(upgrades.CoinOfServeItem("PinkDoughnut").coins, 4 + 6);
    EXPECT_EQ(upgrades.CoinOfServeItem("PlainDoughnut").coins, 4);
    EXPECT_EQ(upgrades.CountServedDishes(), 2) << "a rebuild keeps what the level served";
    EXPECT_THROW(upgrades.CoinOfServeItem("NoSuchDish"), Error);
}

}  // namespace
