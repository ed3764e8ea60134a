/*
 * Taps the parts of a loaded kitchen, lets game time run, and reads back the part states, the food
 * timer, and the burnt, trashed and served counts. The doughnut is the main subject: dough starts
 * it frying, a tap on the cooked one plates it, and a tap on the plate serves it. Flash Fry is
 * switched by a flag on GameplayManager and then applied by a call on the kitchen, in that order.
 * The two tests on the plain KitchenTest fixture enter a level themselves, because they need a
 * different save or tutorial state.
 */
#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/data_files.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"

namespace {

using namespace Gameplay;
using enum FOOD_TIMER_TYPE;

class CookingTest : public KitchenTest {
protected:
    // With the burnt-food tutorial finished, cooked food gets a short grace after its timer runs
    // out. The timings in these tests count on that grace.
    void SetUp() override {
        APIManager::Instance()->SetFinishedTutorial(TutorialEvent::BurntFood);
        Enter();
    }

    // Asks about position 0 only, so with several doughnuts on the fire this speaks for the first.
    static bool TimerIs(FOOD_TIMER_TYPE type) {
        return GeneralResourcesManager::Instance()->FoodTimerInState("Doughnut", 0, type);
    }
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    static void FryOne() {
        Touch("Dough");
        ASSERT_TRUE(RunUntil([] { return Part("Doughnut").State() == "cooked"; }));
    }
};

TEST_F(CookingTest, FoodCooksAndBurnsInTheTimesOfItsUpgradeAndIsBinnedByADoubleTap) {
    const HierachyItem& doughnut = Item("Doughnut");
    // The third tap finds no free place: two of the four positions are in use at this upgrade, and
    // the other two stay hidden.
    for (int tap = 0; tap < 3; ++tap) Touch("Dough");
    RunFor(doughnut.cookingTime - 0.3f);
    EXPECT_EQ(States("Doughnut"), "cooking cooking - -");
    EXPECT_TRUE(TimerIs(COOKING));

    // Now about 0.2 s past the cooking time. After the next wait the food is about 0.2 s past its
    // cooked time and still good, and 0.6 s later it is burnt, so the grace ends somewhere between
    // 0.2 and 0.8 s.
    RunFor(0.5f);
    EXPECT_TRUE(TimerIs(COOKED));
    RunFor(doughnut.cookedTime);
    EXPECT_EQ(States("Doughnut"), "cooked cooked - -") << "a short grace follows the timer";
    RunFor(0.6f);
    EXPECT_EQ(States("Doughnut"), "burnt burnt - -");
    EXPECT_EQ(GameplayManager::BurntCount, 2);

    // Taps 0.6 s apart do not pair up, so the second one counts as a new first tap. The third
    // follows it at once and completes the double tap, which bins one doughnut.
    Touch("Doughnut");
    RunFor(0.6f);
    Touch("Doughnut");
    EXPECT_EQ(States("Doughnut"), "burnt burnt - -");
    Touch("Doughnut");
    EXPECT_EQ(States("Doughnut"), "- burnt - -");
    EXPECT_EQ(GameplayManager::TrashedCount, 1);

    // The reset turns burnt food back to cooked but does not bring back the binned position.
    Kitchen().ResetAllItemsToCookedAnimation(true);
    EXPECT_EQ(States("Doughnut"), "- cooked - -");
}

TEST_F(CookingTest, APlatedDishGoesToTheCustomerWhoWantsIt) {
    FryOne();
    Touch("Doughnut");
    EXPECT_TRUE(TimerIs(HIDING));
    EXPECT_EQ(Part("Plate").State(), "PlainDoughnut");
    Touch("Plate");
    EXPECT_EQ(Part("Plate").State(), "empty");
    EXPECT_EQ(RestaurantUpgradeManager::Instance()->CountServedDishes(), 1);
    EXPECT_FALSE(Kitchen().Serve("Croissant", {}));
}

TEST_F(CookingTest, TeflonKeepsFoodCookedAndFlashFryHurriesWhatIsAlreadyCooking) {
    const Ref<GameplayManager> level = GameplayManager::Instance();
    Touch("Dough");
    level->IsUsingBoost_FlashFry = true;
    Kitchen().UpdateTimescalesDurationsFrom_BoostTime(true);
    EXPECT_TRUE(TimerIs(BOOST_TIME));
    // At normal speed the food would still be frying after 0.6 of its cooking time.
    RunFor(Item("Doughnut").cookingTime * 0.6f);
    EXPECT_EQ(Part("Doughnut").State(), "cooked");

    level->IsUsingBoost_Teflon = true;
    Kitchen().CheckAndHideAllTimersWhenUsingBoostNoBurnt();
    // Two seconds past the cooked time is well beyond the grace, so without the boost this food
    // would be burnt.
    RunFor(Item("Doughnut").cookedTime + 2);
    EXPECT_EQ(Part("Doughnut").State(), "cooked");
    EXPECT_TRUE(Shows("Timer/Teflon"));
}

// The timer goes back to the cooking time itself, so that it ends as the slower animation does.
TEST_F(CookingTest, AFlashFryThatRunsOutMidwayLeavesTheTimerOnTheCookingTime) {
    const Ref<GameplayManager> level = GameplayManager::Instance();
    Touch("Dough");
    level->IsUsingBoost_FlashFry = true;
    Kitchen().UpdateTimescalesDurationsFrom_BoostTime(true);
    ASSERT_TRUE(TimerIs(BOOST_TIME));
    // One frame under the boost makes it end while the food is part of the way through.
    RunFrames(1);
    level->IsUsingBoost_FlashFry = false;
    Kitchen().UpdateTimescalesDurationsFrom_BoostTime(true);
    ASSERT_TRUE(TimerIs(COOKING));

    const Image& fill = *Find("Timer/Fill").GetComponent<Image>();
    const float before = fill.FillAmount();
    RunFor(Item("Doughnut").cookingTime * 0.2f);
    // A fifth of the cooking time must fill about a fifth of the timer. A timer still running at
    // the boosted rate would gain more than the tolerance allows.
    EXPECT_NEAR(fill.FillAmount() - before, 0.2f, 0.05f);
    EXPECT_EQ(Part("Doughnut").State(), "cooking");
}

// A retry re-applies the speeds while nothing is boosted: food that cooks keeps its clock then.
TEST_F(CookingTest, ATimerShowsTheBoostOnlyWhileFlashFryRuns) {
    const Ref<GameplayManager> level = GameplayManager::Instance();
    Touch("Dough");
    Kitchen().UpdateTimescalesDurationsFrom_BoostTime(true);
    EXPECT_TRUE(TimerIs(COOKING));
    level->IsUsingBoost_FlashFry = true;
    Kitchen().UpdateTimescalesDurationsFrom_BoostTime(true);
    EXPECT_TRUE(TimerIs(BOOST_TIME));
    level->IsUsingBoost_FlashFry = false;
    Kitchen().UpdateTimescalesDurationsFrom_BoostTime(true);
    EXPECT_TRUE(TimerIs(COOKING));
}

TEST_F(CookingTest, TheHelpingHandServesADishOnceItHasSettled) {
    GameplayManager::Instance()->IsUsingBoost_HelpingHand_AutoServe = true;
    FryOne();
    Touch("Doughnut");
    RunFor(0.3f);
    EXPECT_EQ(Part("Plate").State(), "PlainDoughnut");
    // Nobody taps the plate: the dish is still there at 0.3 s and has been served by 0.9 s.
    RunFor(0.6f);
    EXPECT_EQ(Part("Plate").State(), "empty");
}

TEST_F(CookingTest, APauseHoldsTheFoodAndItsTimer) {
    Touch("Dough");
    GameplayManager::Instance()->PauseAllMotions(false, true);
    RunFor(Item("Doughnut").cookingTime + 1);
    EXPECT_EQ(Part("Doughnut").State(), "cooking");
    EXPECT_TRUE(TimerIs(COOKING));
}

TEST_F(KitchenTest, FoodBurnsWithoutAGraceUntilThePlayerHasBeenTaughtBurning) {
    Enter();
    Touch("Dough");
    const HierachyItem& doughnut = Item("Doughnut");
    // Only 0.25 s past the cooked time, close to the moment at which the first test still finds
    // its food cooked.
    RunFor(doughnut.cookingTime + doughnut.cookedTime + 0.25f);
    EXPECT_EQ(States("Doughnut"), "burnt - - -");
}

// A rank that an item has no creation look for is a data error that names the item, the rank and the upgrade.
TEST_F(KitchenTest, AnUpgradeRankWithoutACreationLookIsADataError) {
    constexpr int kDrinkMachine = 8;  // The cup follows its upgrades.
    Enter(1);
    DataManager::GetDataRes(1)->dataUpgrade->SetData(
        {.id = kDrinkMachine, .lvl = 3, .eff = 1, .effgp = 1, .claimdv = 1});
    Enter(4, 5, 1);
    ASSERT_EQ(States("Cup"), "filling filling -");
    // The kitchen on screen stays that of restaurant 4, but the cup now takes its rank from the
    // save of restaurant 1, where level 3 was stored. Levels count from 1 and ranks from 0, hence
    // rank index 2 in the message.
    GameplayManager::CurrentRestaurant = 1;
    const std::string error = ErrorOf([&] { Item("Cup").CheckAndSetCurrentCreationSpineState(); });
    EXPECT_TRUE(
        error.ends_with("CheckAndSetCurrentCreationSpineState not found in [CreationSpineState] at item: Cup | "
                        "Rank index: 2 | UpgradeIndexFromItemName: Cup"))
        << error;
}

}  // namespace
