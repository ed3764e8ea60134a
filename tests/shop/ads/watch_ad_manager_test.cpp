/*
 * Checks when the next gift video may be watched and what the shop's gift window pays for it. The
 * answer comes from the settings table, the player's purchases and a few saved values, so the
 * tests record videos or write those values and then move the wall clock. The last two tests go
 * through the real window and report the video's end from the fake network.
 */
#include "shop/ads/watch_ad_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_common.h"
#include "foundation/time/time_utils.h"
#include "harness/fake_services.h"
#include "harness/reward_test.h"
#include "platform/local_notifications.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/ads/watch_ad_shop_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

using Kind = platform::AdKind;

class WatchAdTest : public RewardTest {
protected:
    WatchAdTest() : ads(platform::Adverts::Replace<FakeAdverts>()) {
        DataManager::SetRestaurantLevels(1, 12);
        IronSourceController::Instance()->DoInit();
        // A video is kept ready here and after each one watched, so that a refusal comes from the
        // rules and not from an empty network.
        ads.MakeReady();
    }

    static TableGlobal& Global() { return *GameConfigManager::Instance()->tableGlobal; }
    static DataCommon& Common() { return *DataManager::GetDataModel().common; }
    // Returns the seconds still to wait and drops the yes or no that comes with them.
    static double Wait() {
        TimeSpan wait;
        bool canWatch = false;
        WatchAdManager::CanWatchAd(wait, canWatch);
        return wait.TotalSeconds();
    }
    // A video that paid, recorded as the gift records it.
    void Watched() {
        WatchAdManager::OnWatchAdsSuccess();
        ads.MakeReady();
    }

    FakeAdverts& ads;
};

// Each video is followed by a wait of 360 seconds, so 361 clears it. One video and then 19 more
// reach the daily count of 20, where the passed wait no longer helps.
TEST_F(WatchAdTest, WaitsBetweenVideosAndStopsAtTheDailyCountUntilMidnight) {
    EXPECT_TRUE(WatchAdManager::CanWatchAd());
    Watched();
    EXPECT_FALSE(WatchAdManager::CanWatchAd());
    EXPECT_NEAR(Wait(), 360, 1);
    Clock::JumpWallClock(361);
    EXPECT_TRUE(WatchAdManager::CanWatchAd());
    for (int count = 1; count < 20; ++count) {
        Watched();
        Clock::JumpWallClock(361);
    }
    EXPECT_TRUE(WatchAdManager::IsLimitAds());
    EXPECT_FALSE(WatchAdManager::CanWatchAd());
    // The twenty waits took about two hours, so the start has to lie roughly between 10:00 and
    // 22:00 for the date to change in this jump and not before it.
    Clock::JumpWallClock(12 * 3600);
    EXPECT_TRUE(WatchAdManager::CanWatchAd());
    EXPECT_EQ(WatchAdManager::GetWatchAdCount(), 0);
}

TEST_F(WatchAdTest, TheWaitAndTheDayRunOnTheDevicesClock) {
    // Gives the manager a server time that it could have used; the jumps below move the device's
    // wall clock, and the wait and the day must follow that.
    TimeUtils::SyncServerTime(DateTime::UtcNow());
    Watched();
    EXPECT_FALSE(WatchAdManager::CanWatchAd());
    Clock::JumpWallClock(361);
    EXPECT_TRUE(WatchAdManager::CanWatchAd());
    Watched();
    Clock::JumpWallClock(24 * 3600);
    EXPECT_TRUE(WatchAdManager::CanWatchAd());
    EXPECT_EQ(WatchAdManager::GetWatchAdCount(), 0) << "a later local date starts a new day";
}

// With an allowance of 3 the first two videos bring no wait, and the third does.
TEST_F(WatchAdTest, TheNoWaitAllowanceAndAMissingWaitBothLetTheNextVideoIn) {
    Global().watch_ad_no_timer = 3;
    Watched();
    Watched();
    EXPECT_TRUE(WatchAdManager::CanWatchAd());
    Watched();
    EXPECT_FALSE(WatchAdManager::CanWatchAd());
    // A count past the allowance with no stored wait is a day that lost its time, not one that is over.
    Common().SetString("watch_nt", "");
    EXPECT_TRUE(WatchAdManager::CanWatchAd());
    // A stored time that can't be read refuses the video, unlike an empty one.
    Common().SetString("watch_nt", "not a time");
    EXPECT_FALSE(WatchAdManager::CanWatchAd());
}

TEST_F(WatchAdTest, APlayerWhoPaidEnoughGetsNoGiftAndNoReminder) {
    auto& reminders = platform::LocalNotifications::Get();
    Global().disable_watch_ads_iap_count = 2;
    DataManager::GetDataCurrency()->SetInt("total_buy_iap", 2);
    // At this count the next test gets a reminder, so its absence here is due to the two purchases
    // reaching the limit of 2.
    Common().SetInt("watch_c", 20);
    EXPECT_FALSE(WatchAdManager::CanWatchAd());
    const auto before = reminders.Scheduled().size();
    WatchAdManager::CheckPushNoti();
    EXPECT_EQ(reminders.Scheduled().size(), before);
}

TEST_F(WatchAdTest, TheLastVideoOfTheDaySchedulesTheMorningReminder) {
    auto& reminders = platform::LocalNotifications::Get();
    Common().SetInt("watch_c", 20);
    WatchAdManager::CheckPushNoti();
    const std::vector<platform::LocalNotification> scheduled = reminders.Scheduled();
    ASSERT_FALSE(scheduled.empty());
    const platform::LocalNotification& last = scheduled.back();
    EXPECT_EQ(last.fireTime.Hour(), 8);
    EXPECT_EQ(last.fireTime.Date(), DateTime::Now().Date().AddDays(1));
}

// The same window goes through both endings. A close alone pays nothing, counts nothing and gives
// the button back; a reward and a close pay the gems and count one video, and claiming the gift
// then closes the window.
TEST_F(WatchAdTest, TheShopGiftPaysInTheFrameOfTheVideoAndNotWhenClosedEarly) {
    const int gems = Gems();
    PopupManager::Open(UIConstants::UIWatchAdsShop);
    Settle();
    Tap("btnWatch");
    RunFor(0.6f);
    ads.listener.onClosed(Kind::Rewarded);
    RunFrames(2);
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(Find("btnWatch").GetComponent<Button>()->IsInteractable()) << "an early close releases the button";
    EXPECT_EQ(WatchAdManager::GetWatchAdCount(), 0);

    ads.MakeReady();
    Tap("btnWatch");
    RunFor(0.6f);
    ads.listener.onRewarded(Kind::Rewarded);
    ads.listener.onClosed(Kind::Rewarded);
    // A single frame, before the gift is claimed: the gems may not wait for the claim or its
    // effect.
    RunFrames(1);
    EXPECT_EQ(Gems(), gems + Global().watch_ad_shop_reward.front().quantity);
    EXPECT_EQ(WatchAdManager::GetWatchAdCount(), 1);
    ClaimGift();
    EXPECT_TRUE(RunUntil([] { return !Shows("UIWatchAdsShop"); }, 3));
}

TEST_F(WatchAdTest, AShopGiftWhoseWindowWentDuringTheVideoIsStillPaid) {
    const int gems = Gems();
    PopupManager::Open(UIConstants::UIWatchAdsShop);
    Settle();
    Tap("btnWatch");
    RunFor(0.6f);
    // The window is gone before the reward arrives, so the payment can't depend on it still being
    // there.
    PopupManager::Instance()->ClearAllPopWindows();
    RunFrames(2);
    ads.listener.onRewarded(Kind::Rewarded);
    ads.listener.onClosed(Kind::Rewarded);
    RunFrames(1);
    EXPECT_EQ(Gems(), gems + Global().watch_ad_shop_reward.front().quantity);
}

}  // namespace
