/*
 * Plays the spin wheel through its window and checks the coins, gems and stored spin count of
 * restaurant 1. The fixture switches the wheel on and turns every prize into 3 gems, so a test can
 * state the exact result of a spin. A tap on the spin button takes the price, pays the prize and
 * raises the count; the turn and the reveal come afterwards. Tests that measure the screen let the
 * window settle first, then compare rectangles or ask for the topmost graphic.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_restaurant.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "events/spin_wheel/spining_manager.h"
#include "events/spin_wheel/table_spin_wheel.h"
#include "harness/layout_check.h"
#include "harness/reward_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

class SpinWheelTest : public RewardTest {
protected:
    SpinWheelTest() {
        GameConfigManager::Instance()->tableGlobal->enableSpinWheel = 1;
        // One slot of gems, so that every spin's prize is known.
        for (SpinWheelModel& wheel : Wheels()) {
            // Every slot gets the same 3 gems, so the prize does not depend on which slot the roll
            // picks.
            for (auto& slot : wheel.listRewardAll) slot = {{.type = REWARD_TYPE::GEM, .quantity = 3, .weight = 1000}};
        }
    }
    static std::vector<SpinWheelModel>& Wheels() { return GameConfigManager::Instance()->tableSpinWheel->configs; }
    static int Coins() { return DataManager::GetRestaurantCoins(1); }
    static int Spins() { return SpiningManager::GetCountSpin(1); }
};

TEST_F(SpinWheelTest, TheDrawFollowsTheBoundsOfTheSlots) {
    std::vector<std::vector<GameRewardItem>> slots;
    // The weights are running upper bounds, not shares: the second slot takes rolls 101 to 400.
    // Roll 400 still belongs to it and 401 goes to the third, so a bound is inclusive.
    for (int bound : {100, 400, 700, 1000}) slots.push_back({{.type = REWARD_TYPE::COIN, .weight = bound}});
    for (const auto& [roll, slot] : {std::pair{1, 0}, {100, 0}, {101, 1}, {400, 1}, {401, 2}, {1000, 3}}) {
        EXPECT_EQ(SpiningManager::DrawSlot(slots, roll), slot) << roll;
    }
}

TEST_F(SpinWheelTest, ASpinIsPaidGrantedAndCountedAtTheTapAndTheTurnOnlyShowsIt) {
    // N wheels allow N - 1 spins, so with a single wheel there would be no spin to test.
    ASSERT_GE(Count(Wheels()), 2);
    // Exactly the price of the first wheel, so a balance of 0 after the tap shows that the whole
    // price was taken.
    DataManager::SetRestaurantCoins(1, Wheels()[0].price, {});
    PopupManager::Open(UIConstants::UISpinWheel);
    Settle();
    Tap("btnSpin");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Gems(), 3);
    EXPECT_EQ(Spins(), 1);
    EXPECT_FALSE(Shows("btnSpin")) << "no second spin while the wheel turns";
    const auto wheel = PopupManager::Instance()->TopWindow().As<SpiningManager>();
    // The button is hidden by now, so the handler is called directly; the count and the gems must
    // stay as they were.
    wheel->OnClickBtnSpin();
    EXPECT_EQ(Spins(), 1);
    EXPECT_EQ(Gems(), 3);
}

// The wheel's top bar shows the hearts as well, drawn over the window: on every screen shape they leave its title
// whole.
TEST_F(SpinWheelTest, TheTopBarLeavesTheTitleWhole) {
    for (const auto [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
        SCOPED_TRACE(Format("{}x{}", width, height));
        Screen::SetSize(width, height);
        // The canvases are fitted to the new size before the window opens, so the rectangles below
        // belong to this shape.
        Canvas::FitAll();
        PopupManager::Open(UIConstants::UISpinWheel);
        Settle();
        const Rect title = Camera::ScreenRect(Find("UISpinWheel/root/ribbon"));
        for (const char* pill : {"coinBar", "btnAddGem", "heartPill"}) {
            EXPECT_TRUE(title.Intersection(Camera::ScreenRect(Find(pill))).IsEmpty()) << pill;
        }
        // Each shape gets a freshly opened window; the old one is cleared and given time to go.
        PopupManager::Instance()->ClearAllPopWindows();
        RunFor(1);
    }
}

// The reveal dims the wheel under its title: its backdrop's edge cuts across no ribbon.
TEST_F(SpinWheelTest, TheRevealLeavesTheRibbonWhole) {
    DataManager::SetRestaurantCoins(1, 10000, {});
    PopupManager::Open(UIConstants::UISpinWheel);
    Settle();
    Tap("btnSpin");
    ASSERT_TRUE(RunUntil([] { return Shows("btnCollect"); }, 8));
    for (const std::string& problem : PicturesOverRibbons(Find("UISpinWheel"))) ADD_FAILURE() << problem;
}

TEST_F(SpinWheelTest, TooFewCoinsSpinNothingAndNWheelsGiveNMinusOneSpins) {
    DataManager::SetRestaurantCoins(1, Wheels()[0].price - 1, {});
    PopupManager::Open(UIConstants::UISpinWheel);
    Settle();
    Tap("btnSpin");
    EXPECT_EQ(Coins(), Wheels()[0].price - 1);
    EXPECT_EQ(Spins(), 0);
    EXPECT_EQ(Gems(), 0);

    // With 5 wheels, a count of 3 still leaves a spin and a count of 4 is the limit.
    DataManager::GetDataRes(1)->SetInt(SpiningManager::KEY_COUNT_SPIN, Count(Wheels()) - 2);
    EXPECT_FALSE(SpiningManager::IsMaxTimeSpin(1));
    DataManager::GetDataRes(1)->SetInt(SpiningManager::KEY_COUNT_SPIN, Count(Wheels()) - 1);
    EXPECT_TRUE(SpiningManager::IsMaxTimeSpin(1));
    GameConfigManager::Instance()->tableGlobal->enableSpinWheel = 0;
    // With the count back at 0, only the switched-off wheel can make the limit read as reached.
    DataManager::GetDataRes(1)->SetInt(SpiningManager::KEY_COUNT_SPIN, 0);
    EXPECT_TRUE(SpiningManager::IsMaxTimeSpin(1));
}

TEST_F(SpinWheelTest, TheRevealCollectsAndTheLastSpinClosesTheWindow) {
    // One spin is left: the tap below raises the count to N - 1, which is what lets the collect
    // close the window.
    DataManager::GetDataRes(1)->SetInt(SpiningManager::KEY_COUNT_SPIN, Count(Wheels()) - 2);
    DataManager::SetRestaurantCoins(1, 10000, {});
    PopupManager::Open(UIConstants::UISpinWheel);
    Settle();
    Tap("btnSpin");
    ASSERT_TRUE(RunUntil([] { return Shows("btnCollect"); }, 8));
    // The reveal dims the whole close button with the wheel; none of it stands bright at the edge.
    const Rect close = Camera::ScreenRect(Find("UISpinWheel/root/btnClose"));
    ASSERT_TRUE(Shows("UISpinWheel/root/btnClose"));
    // The four corners, 2 units inside the edge, and the centre: a backdrop that covers only part
    // of the button fails at one of them.
    const std::vector<Vec2> points = {close.min + Vec2{2, 2},
                                      close.max - Vec2{2, 2},
                                      {close.min.x + 2, close.max.y - 2},
                                      {close.max.x - 2, close.min.y + 2},
                                      close.Center()};
    for (Graphic* top : DrawOrder::TopmostAt(points)) {
        ASSERT_TRUE(top);
        EXPECT_TRUE(top->node().IsInside(Find("fxReward"))) << top->node().Path();
    }
    // Taps the position, not the named button, so whatever is drawn on top receives it.
    TapAt(close.Center());
    RunFor(0.3f);
    EXPECT_TRUE(Shows("btnCollect")) << "a tap where the close button is lands on the reveal";
    Tap("btnCollect");
    ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UISpinWheel); }, 4));
    EXPECT_EQ(Gems(), 3);
}

// A reload of the map takes every window at once, also a reveal whose title and button still wait to pop in: what
// they waited for goes with the window.
TEST_F(SpinWheelTest, AWheelThatGoesDuringItsRevealLeavesNothingWaiting) {
    DataManager::SetRestaurantCoins(1, 10000, {});
    PopupManager::Open(UIConstants::UISpinWheel);
    Settle();
    Tap("btnSpin");
    // The effect shows before its collect button. The test needs the moment between the two, and
    // the next assertion makes sure it was caught.
    ASSERT_TRUE(RunUntil([] { return Shows("fxReward"); }, 8));
    ASSERT_FALSE(Shows("btnCollect")) << "gone before the reveal's button";
    PopupManager::Instance()->ClearAllPopWindows();
    RunFrames(1);
    ASSERT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UISpinWheel));
    // Long enough for a delayed step of the reveal to run, if one had outlived its window.
    RunFor(3);
    EXPECT_EQ(Gems(), 3) << "paid at the tap";
}

}  // namespace
