/*
 * Checks the getters of the kitchen's configuration. Tests write small tables straight into the
 * manager's main config and then ask the manager, so a getter has to read the current values at
 * each call. The last test loads the ingredient table, which lands in a static list outside the
 * manager.
 */
#include "kitchen/config/configs_manager.h"

#include "harness/game_test.h"
#include "kitchen/config/table_ingredient_map.h"
#include "progression/rules/api_level_support.h"

namespace {

using namespace Gameplay;

class ConfigsTest : public GameTest {
protected:
    ConfigsManager& configs = *ConfigsManager::Instance();
};

TEST_F(ConfigsTest, TheShippedModeTableOnlyAddsToTheBuiltInOne) {
    // A copy, so that cutting it to 44 entries leaves the loaded table whole; the shipped
    // additions must stand after those 44.
    std::vector<ModeGameplayArray> shipped = configs.Main()._ModeGameplayArrays;
    EXPECT_TRUE(configs.IsGamePlayMode(MODE_GAMEPLAY::SERVED_CUSTOMERS, 46));
    for (const int code : {-1, 0, 47}) EXPECT_FALSE(configs.IsGamePlayMode(MODE_GAMEPLAY::TIME, code));
    shipped.resize(44);
    EXPECT_EQ(WriteJson(shipped), WriteJson(ModeGameplayArray::BuiltInTable()));
}

TEST_F(ConfigsTest, CombosPayFromTheThirdServeUpToTheLastStep) {
    configs.Main()._RewardCombos = {5, 10, 20};
    // Count 2 pays the first step, and counts past the table keep its last: 4 and 100 both pay 20.
    for (const auto& [count, reward] : {std::pair(1, 0), {2, 5}, {3, 10}, {4, 20}, {100, 20}}) {
        EXPECT_EQ(configs.GetRewardCombo(count), reward) << count;
    }
    EXPECT_EQ(configs.GetComboAddingCoin(3), 5);
}

// The entries keyed 1 win over the one keyed 4 and over the default 9. An override present but
// null, as for "ann", still gives the default animation, and a timer type without a colour returns
// the caller's.
TEST_F(ConfigsTest, ARestaurantsOwnValuesComeBeforeTheDefaults) {
    Configs& main = configs.Main();
    main._CustomerMoveTime = {{4, 9}, {1, 7}};
    main._DefaultSpecificScreenScaleData = {{.smallerThanRadio = 9}};
    main._OverrideSpecificScreenScaleDatas = {{1, {{.smallerThanRadio = 1.5f}, {.smallerThanRadio = 2}}}};
    EXPECT_EQ(configs.CustomerMoveTime(), 7);
    main._OverrideCustomerAnimationState = {{"ann", std::nullopt}, {"bob", CustomerAnimationState{.walk = "stroll"}}};
    EXPECT_EQ(configs.GetCustomerAnimationState("ann").walk, main._DefaultCustomerAnimationState.walk);
    EXPECT_EQ(configs.GetCustomerAnimationState("bob").walk, "stroll");
    EXPECT_EQ(configs.SpecificScreenScaleDataFromWholeConfig()->smallerThanRadio, 2);
    EXPECT_EQ(configs.GetFoodTimerBGColor(FOOD_TIMER_TYPE::BOOST_TIME, Color::Black()).a, 0);
    EXPECT_EQ(configs.GetFoodTimerBGColor(FOOD_TIMER_TYPE::FOOD_TIMER_TYPE_COUNT, Color::Black()), Color::Black());
}

TEST_F(ConfigsTest, TheIngredientTableFallsBackOnTheBuiltInCopy) {
    TableIngredientMap::LoadCfg(TestFolder());
    EXPECT_EQ(APILevelSupport::ListIngredient.at(0).res_id, 1);
}

}  // namespace
