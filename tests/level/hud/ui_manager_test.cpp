/*
 * Drives the HUD of a running level and reads the result back from what the player would see and
 * hear. The HudTest fixture enters a level and lets six seconds pass before each body, which then
 * calls UIManager directly or taps nodes by name. Game time moves on when a test asks for it,
 * through RunFor, RunFrames or Settle, so the waits are part of the checks: fills and effects are
 * animated, and a reading taken at another moment gives another value.
 */
#include "level/hud/ui_manager.h"

#include "app/map/topbar_map.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "drive/level_step.h"
#include "harness/game_test.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/customers/customers_manager.h"
#include "level/hud/support_ui_gameplay.h"
#include "level/play/gameplay_manager.h"
#include "ui/popups/popup_manager.h"

using namespace Gameplay;

namespace {

class HudTest : public GameTest {
protected:
    HudTest() {
        drive::EnterLevel(1, 12, 2);
        RunFor(6);
    }

    static UIManager& Hud() { return *UIManager::Instance(); }
    static DataCurrency& Currency() { return *DataManager::GetDataCurrency(); }
};

TEST_F(HudTest, TheGoalBarFillsAndSweepsOnce) {
    const int goal = GameplayDataManager::Instance()->CurrentGameplayDataRow()->winScore;
    EXPECT_EQ(TextOf("processBarText"), Format("0/{}", goal));
    // Half the goal gives the width that the full bar is measured against further down.
    Hud().SetProcessBarText(goal / 2);
    RunFor(0.3f);
    const float half = Hud().configs.processBarFillRect->Size().x;
    EXPECT_FALSE(Shows("processBarFillGoalVFX"));

    // The bar stops at its full width: half over full stays near 0.5, where a bar that went on
    // growing to twice the goal would give about 0.25.
    Hud().SetProcessBarText(goal * 2);
    RunFor(0.5f);
    EXPECT_NEAR(half / Hud().configs.processBarFillRect->Size().x, 0.5f, 0.05f);
    EXPECT_TRUE(Shows("processBarFillGoalVFX"));

    // Two seconds let the sweep of the first crossing end. Raising a score that is already past
    // the goal must not start it again, though the text goes on counting.
    RunFor(2);
    Hud().SetProcessBarText(goal * 3);
    RunFor(0.5f);
    EXPECT_EQ(TextOf("processBarText"), Format("{}/{}", goal * 3, goal));
    EXPECT_FALSE(Shows("processBarFillGoalVFX"));
}

TEST_F(HudTest, TheClockTicksOnlyFromTenToSix) {
    // The ticking case stands last, so the sound it starts cannot be heard in a silent one. Five
    // seconds lie just below the ticking range and nine inside it.
    for (const auto& [seconds, text, ticks] :
         {std::tuple{600, "10:00", false}, {5, "0:05", false}, {9, "0:09", true}}) {
        Hud().supporter->SetTimeText(seconds);
        EXPECT_EQ(Hud().supporter->txtTimer->GetText(), text);
        EXPECT_EQ(Plays("TimeClock"), ticks) << seconds;
    }
}

TEST_F(HudTest, TheComboBarShowsEachStepAndSoundsFromTheThird) {
    // The number shown is the index plus one: index 2 reads 3, fills 0.59 of the bar and plays
    // Combo3. Index 1, the second step, is still silent.
    for (const auto& [index, fill, sound] : {std::tuple{1, 0.395f, ""}, {2, 0.59f, "Combo3"}, {4, 1.f, "Combo5"}}) {
        Hud().SetComboIndex(index);
        EXPECT_TRUE(Hud().configs.txtCombo->IsActiveSelf()) << index;
        EXPECT_EQ(TextOf("txtCombo"), Strings::ToString(index + 1));
        EXPECT_FLOAT_EQ(Hud().configs.comboBarFillImage->FillAmount(), fill);
        // Each of the three sounds is checked at each step, so a step that plays its neighbour's
        // sound fails too.
        for (const char* combo : {"Combo3", "Combo4", "Combo5"}) {
            EXPECT_EQ(Plays(combo), std::string_view(combo) == sound) << index << " " << combo;
        }
        RunFor(2);
    }
    // An index of -1 means no combo. The number and the fill must be gone at once, as no time
    // passes before the checks.
    Hud().SetComboIndex(-1);
    EXPECT_FALSE(Hud().configs.txtCombo->IsActiveSelf());
    EXPECT_EQ(Hud().configs.comboBarFillImage->FillAmount(), 0);
}

TEST_F(HudTest, ANewerComboReplacesTheOneOverItsBubble) {
    const Ref<Node> combos = Hud().configs.comboBubbleEffectCanvas->node();
    // Counts the active children, so an effect that is switched off but kept in the tree counts as
    // gone.
    const auto showing = [&] {
        return std::ranges::count_if(combos->Children(), [](auto n) { return n->IsActiveSelf(); });
    };
    // Four calls must leave two effects, not four. The first two calls name the same spot, x = 3,
    // where the later one takes over.
    for (const auto& [index, x] : {std::pair{0, 3.f}, {1, 3.f}, {2, -2.f}, {3, 0.f}}) {
        Hud().PlayEffectComboOnBubble(index, {x, 5});
    }
    EXPECT_EQ(showing(), 2);
    RunFor(1.6f);
    EXPECT_EQ(showing(), 0);
}

TEST_F(HudTest, AnEmptyBoosterIsBoughtAndUsedOnClosing) {
    Currency().SetHappyHourBooster(0);
    Currency().SetGems(500);
    Tap("boostHappyHourGo");
    Settle();
    Tap("btnUse");
    EXPECT_FALSE(Shows("useRoot"));

    Tap("btnAdd");
    // The price is read after the count was raised, because it follows the count.
    const int price = Strings::ParseInt(TextOf("btnBuy/priceRow/txtPrice"));
    Tap("btnBuy");
    EXPECT_FALSE(Shows("blockTouch")) << "the purchase must give the window its taps back";
    // The first purchase is followed by the guided tutorial, whose hole over Use presses it.
    RunFor(1);
    Tap("focusCircle1");
    RunFor(0.5f);
    Tap("btnClose");
    // Two boosters were bought at the shown price and using one leaves 1 in stock.
    EXPECT_EQ(Currency().Gems(), 500 - price);
    EXPECT_EQ(Currency().HappyHourBooster(), 1);
    EXPECT_TRUE(GameplayManager::Instance()->IsUsingBoost_HappyHour());
}

// The purchase puts the top bar's gems over the level; the combo meter stays, and neither covers the other.
TEST_F(HudTest, TheComboMeterStaysClearOfTheGemsWhileABoosterIsBought) {
    Currency().SetLollipopBooster(0);
    // One wide screen (16:9) and one narrower (4:3), since the room between the meter and the gems
    // depends on the shape.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(Format("at {}x{}", width, height));
        const TopbarMap* bar = MapTopbarAt(width, height);
        // The asserts guard what follows: the bar is dereferenced, and measuring against gems that
        // are not on screen would prove nothing.
        ASSERT_TRUE(bar);
        Tap("boostLollipopGo");
        Settle();
        ASSERT_TRUE(Shows("btnBuy"));
        ASSERT_TRUE(bar->btnAddGem->node().IsActiveInTree());
        EXPECT_TRUE(Shows("comboBar"));
        EXPECT_TRUE(Shows("comboDial"));
        ExpectComboClearOfTheGems(*bar);
        // Pictures are written only if the variable names a folder; the checks are the same
        // without it.
        if (const char* folder = std::getenv("VELMORA_SHOTS"))
            Shot(Format("{}/booster_{}x{}.png", folder, width, height));
        // Closing without buying leaves the stock at 0, so the next screen size finds the window
        // for sale again.
        Tap("btnClose");
        Settle();
        EXPECT_TRUE(Shows("comboBar"));
    }
}

TEST_F(HudTest, ABoosterPackIsPricedByItsCountAndOnlyBoughtWithTheGemsForIt) {
    Currency().SetHappyHourBooster(0);
    Tap("boostHappyHourGo");
    Settle();
    // The price of one is taken from the table, so the test holds when that price is changed.
    const int single = GameConfigManager::Instance()->tableBooster->GetBoosterItemCfg(BOOST_TYPE::HAPPY_HOUR)->costX1;
    Tap("btnSub");
    EXPECT_EQ(TextOf("txtNumber"), "1");
    Tap("btnAdd");
    Tap("btnAdd");
    EXPECT_EQ(TextOf("txtNumber"), "3");
    EXPECT_EQ(TextOf("btnBuy/priceRow/txtPrice"), Strings::ToString(3 * single));

    // One gem too few is the closest refusal. At a price of 10 each, 29 gems buy nothing and stay
    // whole, while 30 buy all three and leave 0.
    Currency().SetGems(3 * single - 1);
    Tap("btnBuy");
    RunFor(1);
    EXPECT_EQ(Currency().Gems(), 3 * single - 1);
    EXPECT_EQ(Currency().HappyHourBooster(), 0);
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIStore)) << "the gem offer should open";
    // The store has to go before the next tap can reach the buying window, which is still open
    // with its count at 3.
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIStore);
    RunFrames(2);

    Currency().SetGems(3 * single);
    Tap("btnBuy");
    EXPECT_EQ(Currency().Gems(), 0);
    EXPECT_EQ(Currency().HappyHourBooster(), 3);
}

TEST_F(HudTest, HappyHourTakesNoPressWhileItRunsAndLeavesTheLollipopUnspent) {
    Currency().SetHappyHourBooster(2);
    Currency().SetLollipopBooster(2);
    Currency().SetGroceriesBooster(2);
    // Groceries are spent on a waiting order; without one the last check would fail for a reason
    // of its own.
    ASSERT_TRUE(CustomersManager::Instance()->HasBubbleActiveAndNotCompleted());

    Tap("boostHappyHourGo");
    EXPECT_TRUE(GameplayManager::Instance()->IsUsingBoost_HappyHour());
    EXPECT_EQ(Currency().HappyHourBooster(), 1);
    EXPECT_TRUE(Shows("boostHappyHourCheck") && Shows("boostHappyHourCountdownText"));
    // The check and the countdown stand in place of the stock number and the plus sign while the
    // booster runs.
    EXPECT_FALSE(Hud().configs.boostValueGo_HappyHour->IsActiveSelf() ||
                 Hud().configs.boostPlusGo_HappyHour->IsActiveSelf());
    RunFor(1);

    Tap("boostHappyHourGo");
    EXPECT_FALSE(Plays("Sound_Click_Button"));
    EXPECT_EQ(Currency().HappyHourBooster(), 1);
    RunFor(1);

    // This press is heard but takes nothing, so the stock stays 2, whereas the groceries below do
    // go from 2 to 1.
    Tap("boostLollipopGo");
    EXPECT_TRUE(Plays("Sound_Click_Button"));
    EXPECT_EQ(Currency().LollipopBooster(), 2);
    Tap("boostGroceriesGo");
    EXPECT_EQ(Currency().GroceriesBooster(), 1);
}

TEST_F(HudTest, ATutorialsFreeBoosterEndsWithTheTutorial) {
    Currency().SetLollipopBooster(0);
    // Stands for the tutorial's free use: with an empty stock it must not open the shop, but the
    // ordinary press after it must.
    Hud().OnBoostButtonPressed_Lollipop(false, true);
    RunFor(1);
    EXPECT_FALSE(Shows("UIBuyBoosterGameplay"));
    Tap("boostLollipopGo");
    EXPECT_TRUE(Shows("UIBuyBoosterGameplay"));
}

TEST_F(HudTest, SetUpHidesADropDownThatWasForbiddenWhileItShowed) {
    // The order matters: the drop-down is opened before it is forbidden, so setting up the level
    // meets one that is already on screen.
    Hud().ActiveCloseDropDown(true);
    Hud().SetCanShowCloseBubble(false);
    Hud().OnSetupLevel();
    EXPECT_FALSE(Shows("closeDropDown"));
}

}  // namespace
