/*
 * Buys the oven's third level through the upgrade screen and then ends its delivery in different
 * ways: with gems, with the lesson's free button or with a video. Each test checks the purse and
 * the stored record of the oven, where forcedv tells that the delivery was ended early, timedv
 * when it is due and claimdv that it was collected. The constructor prepares a player who can
 * afford the purchase and has the lesson done; tests of the lesson undo that before they buy.
 */
#include "app/guide/table_tutorial_map.h"
#include "app/guide/tutorial_map_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/records/model_upgrade_data.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_restaurant.h"
#include "foundation/time/date_time_utils.h"
#include "harness/fake_services.h"
#include "harness/reporting_test.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/ui_upgrade_item.h"

namespace {

constexpr int kCafe = 1;
constexpr int kOven = 7;

// The oven's third level takes twenty minutes to come, more than an ad can finish.
class SpeedUpTest : public ReportingTest {
protected:
    SpeedUpTest() {
        DataManager::GetDataRes(kCafe)->SetUnlockState(1);
        DataManager::SetRestaurantLevels(kCafe, 14);
        for (int item = 1; item <= 11; ++item) Store().SetData({.id = item, .lvl = 1, .eff = 1});
        // The oven stands at level 2 with that delivery collected, so the next purchase is level
        // 3.
        Store().SetData({.id = kOven, .lvl = 2, .eff = 1, .claimdv = 1});
        DataManager::GetDataRes(kCafe)->SetCoins(300);
        Wallet().SetGems(10);
        DataManager::GetDataModel().tutorial->SetInt("delivery1", 1);  // The delivery lesson is behind the player.
    }

    static DataUpgrade& Store() { return *DataManager::GetDataRes(kCafe)->dataUpgrade; }
    static DataCurrency& Wallet() { return *DataManager::GetDataCurrency(); }
    // Looks the card up anew at each call instead of keeping it, and needs the upgrade screen
    // open. It returns a reference, so a missing card ends the test with an exception.
    static UIUpgradeItem& Oven() {
        for (const Ref<UIUpgradeItem>& card : UIUpgrade::Instance()->listUpgradeItems) {
            if (card->ItemId() == kOven) return *card;
        }
        throw std::runtime_error("no oven");
    }
    static void BuyOven() {
        UIUtils::OpenUpgrade(kCafe, {}, UpgradeTab::Invalid, false, {}, POPUP_SHOW_TYPE::CLICK_OPEN, 15, 1);
        RunFor(0.6f);
        // The card must be scrolled into view, and the screen given two frames to settle, before a
        // tap can land on its buttons.
        UIUpgrade::Instance()->ScrollToItem(kOven);
        RunFrames(2);
        Tap(Oven().btnUpgrade->node());
        // The first press only asks; the confirmation pays and starts the delivery.
        Tap(Oven().btnConfirm->node());
        RunFor(1);
    }
};

TEST_F(SpeedUpTest, GemsFinishTheDeliveryOnceAndTheNextLevelBakesFaster) {
    const UpgradeData& top = *TableUpgrade::GetUpgradeDataById(kCafe, kOven, 3);
    // Guards the price expected below: a wait of 900 seconds or less would cost 2 gems, not 4.
    ASSERT_GT(top.waittingTime, 900);
    BuyOven();
    ASSERT_EQ(Oven().currentItemState, UPGRADE_STATE::COUNT_DOWN);
    EXPECT_EQ(Wallet().Gems(), 10 - top.costGem);
    // Just under twenty minutes remain, which is two started quarter hours at 2 gems each.
    EXPECT_EQ(Oven().currentGemDelivery, 4);
    EXPECT_TRUE(Oven().btnSpeedUp->IsActiveInTree());

    Tap(Oven().btnSpeedUp->node());
    // Calls the handler directly, so the press arrives whatever state the button is in.
    Oven().OnClickBtnSpeedUp();  // A second press, before the screen has noticed the arrival.
    EXPECT_EQ(Wallet().Gems(), 10 - top.costGem - 4);
    EXPECT_EQ(analytics.Count("SPEED_UP_DELIVERY"), 1);
    EXPECT_EQ(analytics.Last("SPEED_UP_DELIVERY")["detail"], top.configName);

    ASSERT_TRUE(RunUntil([] { return Shows("btnOk"); }, 5));
    Tap("btnOk");
    RunFor(2);
    EXPECT_EQ(Store().GetUpgradeData(kOven).claimdv, 1);
    EXPECT_EQ(DataManager::GetUpgradeDataByConfigName(kCafe, top.configName), 3);

    // The upgrade screen is closed before a level starts, where the oven must bake with the time
    // of its new level.
    PopupManager::Instance()->ClearAllPopWindows();
    RunScript("level 1 14 1");
    RunFor(1);
    EXPECT_EQ(Gameplay::RestaurantController::Instance()->GetHierachyItem("Bake").cookingTime,
              static_cast<float>(top.cookTime));
}

// The lesson is marked done as it shows, in the frame of the purchase; its free finish costs nothing.
TEST_F(SpeedUpTest, TheFirstDeliveryLessonPointsAtTheFreeSpeedUpAndItCostsNothing) {
    // Must come before the purchase, because the constructor marked the lesson as done.
    DataManager::GetDataModel().tutorial->SetInt("delivery1", 0);
    TutorialMapManager::ListTutorial = GameConfigManager::Instance()->tableTutorialMap->datas;
    BuyOven();
    ASSERT_TRUE(Oven().btnSpeedUpFree->IsActiveInTree());
    EXPECT_TRUE(Oven().playingStarAnim) << "the star blinks while the lesson holds the countdown";
    // The circle has to lie on the free button, since the player taps the circle and not the
    // button itself.
    EXPECT_LT(Distance(ScreenCenter(Find("focusCircle1")), ScreenCenter(Oven().btnSpeedUpFree->node())), 20.f);
    EXPECT_EQ(DataManager::GetDataModel().tutorial->GetInt("delivery1"), 1);
    // Read after the purchase, which costs gems of its own, so that the comparison covers the
    // speed-up alone.
    const int gems = Wallet().Gems();
    Tap("focusCircle1");
    ASSERT_TRUE(RunUntil([] { return Store().GetUpgradeData(kOven).forcedv == 1; }, 2));
    ASSERT_TRUE(RunUntil([] { return Shows("btnOk"); }, 5));
    EXPECT_EQ(Wallet().Gems(), gems);
}

// As a relaunch finds it after a kill that cut the lesson short: the lesson does not come back, and the delivery
// costs its gems, once.
TEST_F(SpeedUpTest, ALessonCutShortDoesNotComeBackAndItsDeliveryCostsItsGemsOnce) {
    DataManager::GetDataModel().tutorial->SetInt("delivery1", 0);
    TutorialMapManager::ListTutorial = GameConfigManager::Instance()->tableTutorialMap->datas;
    BuyOven();
    ASSERT_TRUE(Shows("focusCircle1"));
    // Takes away both the screen and the lesson's overlay, but leaves the delivery running in the
    // store.
    PopupManager::Instance()->ClearAllPopWindows();
    TutorialMapManager::Instance()->HideTut();
    RunFor(1);

    // Enough to pay whatever the card asks, since the purchase has already used part of the first
    // 10.
    Wallet().SetGems(100);
    UIUtils::OpenUpgrade(kCafe, {}, UpgradeTab::Invalid, false, {}, POPUP_SHOW_TYPE::CLICK_OPEN, 15, 1);
    RunFor(1.5f);
    ASSERT_EQ(Oven().currentItemState, UPGRADE_STATE::COUNT_DOWN);
    EXPECT_FALSE(Shows("focusCircle1"));
    const int price = Oven().currentGemDelivery;
    // A price of 0 would let the last check pass without any payment.
    ASSERT_GT(price, 0);
    UIUpgrade::Instance()->ScrollToItem(kOven);
    RunFrames(2);
    Tap(Oven().btnSpeedUp->node());
    ASSERT_TRUE(RunUntil([] { return Store().GetUpgradeData(kOven).forcedv == 1; }, 2));
    // Leaves time for a second charge to show itself, should there be one.
    RunFor(3);
    EXPECT_EQ(Wallet().Gems(), 100 - price);
}

// The lesson holds the countdown, so its free finish may come after the delivery's time ran out: it still finishes
// the delivery for nothing.
TEST_F(SpeedUpTest, TheLessonsFreeFinishAfterTheTimeRanOutEndsTheDeliveryForNothing) {
    DataManager::GetDataModel().tutorial->SetInt("delivery1", 0);
    TutorialMapManager::ListTutorial = GameConfigManager::Instance()->tableTutorialMap->datas;
    BuyOven();
    ASSERT_TRUE(Oven().btnSpeedUpFree->IsActiveInTree());
    const int gems = Wallet().Gems();
    // Goes 30 seconds past the whole wait, so the delivery is overdue while the lesson is still on
    // the screen.
    Clock::JumpWallClock(TableUpgrade::GetUpgradeDataById(kCafe, kOven, 3)->waittingTime + 30);
    RunFor(1);
    Tap("focusCircle1");
    ASSERT_TRUE(RunUntil([] { return Store().GetUpgradeData(kOven).forcedv == 1; }, 2));
    EXPECT_EQ(Wallet().Gems(), gems);
}

TEST_F(SpeedUpTest, WithoutTheGemsTheQuickOfferShowsAndNothingIsSpent) {
    BuyOven();
    // Set after the purchase, and below the 4 gems that the speed-up asks.
    Wallet().SetGems(1);
    Tap(Oven().btnSpeedUp->node());
    RunFor(1);
    EXPECT_EQ(Wallet().Gems(), 1);
    EXPECT_EQ(Oven().currentItemState, UPGRADE_STATE::COUNT_DOWN);
    EXPECT_EQ(Store().GetUpgradeData(kOven).forcedv, 0);
}

// The video halves a long delivery, and only once the advert has both paid and closed.
TEST_F(SpeedUpTest, AVideoCutsTheDeliveryAfterTheAdvertAndNotWhenClosedEarly) {
    // The fake has to be in place before DoInit, so that the controller works with it and the test
    // can play the advert's events through its listener.
    auto& ads = platform::Adverts::Replace<FakeAdverts>();
    IronSourceController::Instance()->DoInit();
    ads.MakeReady();
    BuyOven();
    ASSERT_EQ(Oven().currentItemState, UPGRADE_STATE::COUNT_DOWN);
    const std::string before = Store().GetUpgradeData(kOven).timedv;
    ASSERT_TRUE(Oven().btnSpeedUpAds->IsActiveInTree());

    Tap(Oven().btnSpeedUpAds->node());
    RunFor(0.6f);
    ASSERT_EQ(ads.shows, std::vector<std::string>{"UpgradeSpeedUp"});
    // Closed without a reward: the due time must stay as it was.
    ads.listener.onClosed(platform::AdKind::Rewarded);
    RunFrames(1);
    EXPECT_EQ(Store().GetUpgradeData(kOven).timedv, before);

    // The first advert has been used up, so another is made ready for the second try.
    ads.MakeReady();
    Tap(Oven().btnSpeedUpAds->node());
    RunFor(0.6f);
    ads.listener.onRewarded(platform::AdKind::Rewarded);
    ads.listener.onClosed(platform::AdKind::Rewarded);
    RunFrames(1);
    // Both due times are parsed and compared as times; an earlier one means a shorter wait.
    DateTime was, now;
    ASSERT_TRUE(DateTimeUtils::TryParseExactFormat(before, was));
    ASSERT_TRUE(DateTimeUtils::TryParseExactFormat(Store().GetUpgradeData(kOven).timedv, now));
    EXPECT_LT(now, was);
    EXPECT_EQ(analytics.Count("SPEED_UP_ADS_DELIVERY"), 1);
}

}  // namespace
