/*
 * Checks the daily bonus from the stored claim up to the window: which day is due, what a claim
 * pays, and how a missed day, a watched video and a bought bonus period change it. Tests write the
 * last claimed day and its time stamp into the saved data, open the window, tap its buttons, and
 * read back the store, the gems and the nodes on show. The store, the reward table and the clock
 * outlive a window, so tests prepare them before Open and close or destroy one window before
 * opening the next. The day due is one past the stored day, or -1 once today's has been claimed.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/records/data_daily_bonus.h"
#include "data/remote/firebase_controller.h"
#include "data/save/data_model.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "events/daily_bonus/daily_bonus_controller.h"
#include "events/daily_bonus/daily_bonus_item.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "events/daily_bonus/table_daily_bonus.h"
#include "foundation/time/date_time_utils.h"
#include "harness/fake_services.h"
#include "harness/layout_check.h"
#include "harness/reward_test.h"
#include "platform/adverts.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/reward_popup/reward_item.h"

namespace {

class DailyBonusTest : public RewardTest {
protected:
    static DataDailyBonus& Store() { return *DataManager::GetDataModel().dailyBonus; }
    // Asks the manager for the day due and passes on its first two out values where the caller
    // gave a pointer. The third, day7, must stay false in each use here, even when the day due is
    // 7.
    static int Day(bool* missed = nullptr, int* missedDay = nullptr) {
        bool miss = false, day7 = false;
        int index = 0;
        const int day = DailyBonusManager::GetDayRewards(miss, index, day7);
        if (missed) *missed = miss;
        if (missedDay) *missedDay = index;
        EXPECT_FALSE(day7);
        return day;
    }
    // Moves the clock to that hour of the day after today's.
    static void NextDayAt(int hour) {
        // Today() is a midnight, so the hour counts from the start of the next day. The clock
        // takes a distance and not a time, hence the subtraction: from noon, NextDayAt(9) jumps 21
        // hours.
        const DateTime target = DateTime::Today().AddDays(1).AddSeconds(hour * 3600.0);
        Clock::JumpWallClock((target - DateTime::Now()).TotalSeconds());
    }
    // Writes the store as a claim of lastDay made daysAgo days back would leave it. 0 stands for a
    // claim made today and 1 for yesterday, which makes the next day due; 2 or more leaves a gap,
    // and -1 puts the claim a day ahead of the clock.
    static void ClaimStored(int lastDay, int daysAgo) {
        Store().SetInt(DailyBonusManager::KEY_LAST_INDEX, lastDay);
        Store().SetString(DailyBonusManager::KEY_NEXT_TIME,
                          DateTimeUtils::ToStringFormatExact(DateTimeUtils::GetTomorrowTimeStamp().AddDays(-daysAgo)));
    }
    Ref<DailyBonusController> Open() {
        const auto window = PopupManager::Open<DailyBonusController>(UIConstants::UIDailyBonus);
        Settle();
        return window;
    }
};

TEST_F(DailyBonusTest, TheDayToClaimFollowsTheStoredClaims) {
    struct Case {
        int lastDay, daysAgo;
        int day;
        bool missed;
        int missedDay;
    };
    ClaimStored(3, 0);
    Store().SetString(DailyBonusManager::KEY_NEXT_TIME, "");
    EXPECT_EQ(Day(), 1) << "never claimed, whatever the stored day";
    // A gap does not send the count back by itself: day 3 claimed two days ago still makes day 4
    // due, but reports a miss and names 4 as the missed day. With no day claimed there is no count
    // to lose, so {0, 5} gives day 1 without a miss. A claim stamped a day ahead is treated like
    // one made today.
    for (const Case& c : {Case{3, 0, -1, false, 0}, Case{3, 1, 4, false, 0}, Case{6, 1, 7, false, 0},
                          Case{3, 2, 4, true, 4}, Case{0, 5, 1, false, 1}, Case{3, -1, -1, false, 0}}) {
        ClaimStored(c.lastDay, c.daysAgo);
        bool missed = true;
        int missedDay = -1;
        EXPECT_EQ(Day(&missed, &missedDay), c.day) << c.lastDay << " claimed " << c.daysAgo << " days ago";
        EXPECT_EQ(missed, c.missed);
        EXPECT_EQ(missedDay, c.missedDay);
    }
    ClaimStored(3, 2);
    // The same two-day gap no longer counts as a miss after SaveProgress, and day 4 stays due.
    DailyBonusManager::SaveProgress();
    bool missed = true;
    EXPECT_EQ(Day(&missed), 4) << "gems kept the count";
    EXPECT_FALSE(missed);
    ClaimStored(3, 2);
    Store().SetString(DailyBonusManager::KEY_NEXT_TIME, "not a date");
    EXPECT_EQ(Day(&missed), 4);
    EXPECT_TRUE(missed) << "an unreadable claim counts as long ago";
}

TEST_F(DailyBonusTest, AClaimIsStoredOnceADayAndTheBuyDayIsMidnight) {
    // The test clock starts at noon, so this goes back to one second past midnight. The jump of
    // 86396 seconds after the claim stays within the same date, which is why Day() must still
    // answer -1 there.
    Clock::JumpWallClock(-12 * 3600.0 + 1);  // 00:00:01
    DailyBonusManager::SaveDailyBonusState();
    EXPECT_EQ(Store().GetInt(DailyBonusManager::KEY_LAST_INDEX), 1);
    Clock::JumpWallClock(86396);  // 23:59:57
    EXPECT_EQ(Day(), -1);
    NextDayAt(15);
    EXPECT_EQ(Day(), 2);
    // The purchase is made at 15:00 but stored as the midnight that began the day, so the hour of
    // buying is not kept.
    DailyBonusManager::OnBuy();
    EXPECT_EQ(Store().GetString(DailyBonusManager::keyBuyDailyBonus), "2024/06/13 00:00:00");
    DailyBonusManager::ResetBuy();
    EXPECT_EQ(Store().GetString(DailyBonusManager::keyBuyDailyBonus), "");
}

TEST_F(DailyBonusTest, TheWindowPaysTodayInTheFrameOfTheTapAndNextDayTheNext) {
    // rows refers to the table itself, so the amounts set here are the ones the window pays. They
    // differ to tell the days apart: 5 gems after the first claim, 5 + 7 = 12 after the second.
    auto& rows = GameConfigManager::Instance()->tableDailyBonus->datas;
    rows[0].rewards.config = {{.type = REWARD_TYPE::GEM, .quantity = 5}};
    rows[1].rewards.config = {{.type = REWARD_TYPE::GEM, .quantity = 7}};
    const auto window = Open();
    ASSERT_TRUE(window);
    Tap("focusCircle1");  // The first claim is the lesson's.
    ASSERT_TRUE(RunUntil([] { return Gems() == 5; }, 2));
    EXPECT_EQ(Store().GetInt(DailyBonusManager::KEY_LAST_INDEX), 1);
    EXPECT_EQ(Day(), -1);
    RunFor(4);
    // The lesson ends with the claim: no hand leads a new player on to the paid pack.
    EXPECT_FALSE(Shows("focusCircle1"));
    EXPECT_FALSE(Shows("imgFocus"));
    // Nor does a halo stay over the first day and the frame.
    EXPECT_FALSE(Shows("circleTut"));
    RunFor(1);
    // Today is already paid, so this close must not claim again: the gems stay at 5.
    window->OnClickBtnClose();
    ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UIDailyBonus); }));
    EXPECT_EQ(Gems(), 5);

    NextDayAt(9);
    EXPECT_EQ(Day(), 2);
    const auto second = Open();
    Tap("btnClose");  // The close button claims the plain reward first.
    // Read straight after the tap, with no wait for the rewards to fly: the balance must already
    // hold both days.
    EXPECT_EQ(Gems(), 12);
    // It stays in its place through the claim, disabled.
    EXPECT_TRUE(Shows("btnClose"));
    EXPECT_FALSE(second->btnClose->IsInteractable());
    ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UIDailyBonus); }, 6));
    EXPECT_EQ(rows[1].rewards.config[0].quantity, 7);
}

TEST_F(DailyBonusTest, AWatchedVideoDoublesTheDayOnCopiesAndLeavesTheTableAsItWas) {
    auto& rows = GameConfigManager::Instance()->tableDailyBonus->datas;
    // Two kinds of reward show that the doubling reaches the whole list: 50 coins of restaurant 1
    // become 100, and 2 gems become 4.
    rows[0].rewards.config = {{.type = REWARD_TYPE::COIN, .quantity = 50, .resId = 1},
                              {.type = REWARD_TYPE::GEM, .quantity = 2}};
    // The offer of the video is prepared in three places: the row's own switch, the unlock setting
    // in the global table, and the player's restaurant levels.
    rows[0].enable_x2 = 1;
    GameConfigManager::Instance()->tableGlobal->unlock_ads_dailybonus = LevelConfigure(1, 1, 1);
    DataManager::SetRestaurantLevels(1, 1);
    DailyBonusManager::ResetIndex();
    // Claimed before, and the pack's lesson seen: neither lesson stands in the way.
    Store().SetString(DailyBonusManager::KEY_NEXT_TIME, "2024/06/11 23:59:59");
    DataManager::GetDataModel().tutorial->SetInt("daily_bonus_iap", 1);
    // The fake takes the place of the advert service before the controller starts. The test then
    // plays the service's part itself and reports the video's outcome through ads.listener.
    auto& ads = platform::Adverts::Replace<FakeAdverts>();
    FirebaseController::Instance()->Initialize(nullptr);
    RunFrames(2);
    IronSourceController::Instance()->DoInit();
    ads.MakeReady();
    const int coins = DataManager::GetRestaurantCoins(1), gems = Gems();
    Open();
    ASSERT_TRUE(Shows("btnClaimX2")) << "the video is offered on a day that allows it";
    Tap("btnClaimX2");
    RunFor(0.6f);
    // Calling back() on an empty list is undefined, so the test stops here if no video was asked
    // for.
    ASSERT_FALSE(ads.shows.empty());
    EXPECT_EQ(ads.shows.back(), "DailyBonus");
    EXPECT_EQ(Gems(), gems) << "nothing before the video has been watched";
    // The reward is reported before the close. A close without it counts as a video cut short, and
    // the claim is then given back.
    ads.listener.onRewarded(platform::AdKind::Rewarded);
    ads.listener.onClosed(platform::AdKind::Rewarded);
    ASSERT_TRUE(RunUntil([&] { return Gems() == gems + 4; }, 5));
    EXPECT_EQ(DataManager::GetRestaurantCoins(1), coins + 100);
    // Had the doubling written to the table, these two would now read 100 and 4, and a later claim
    // would start from the raised amounts.
    EXPECT_EQ(rows[0].rewards.config[0].quantity, 50);
    EXPECT_EQ(rows[0].rewards.config[1].quantity, 2);
    RunFor(3);
    Tap("btnClose");
    ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UIDailyBonus); }, 3));
    EXPECT_EQ(Gems(), gems + 4) << "closing after the claim pays nothing more";
}

TEST_F(DailyBonusTest, AVideoClosedEarlyGivesTheClaimBack) {
    auto& rows = GameConfigManager::Instance()->tableDailyBonus->datas;
    rows[0].rewards.config = {{.type = REWARD_TYPE::GEM, .quantity = 2}};
    rows[0].enable_x2 = 1;
    GameConfigManager::Instance()->tableGlobal->unlock_ads_dailybonus = LevelConfigure(1, 1, 1);
    DataManager::SetRestaurantLevels(1, 1);
    DailyBonusManager::ResetIndex();
    Store().SetString(DailyBonusManager::KEY_NEXT_TIME, "2024/06/11 23:59:59");
    DataManager::GetDataModel().tutorial->SetInt("daily_bonus_iap", 1);
    auto& ads = platform::Adverts::Replace<FakeAdverts>();
    FirebaseController::Instance()->Initialize(nullptr);
    RunFrames(2);
    IronSourceController::Instance()->DoInit();
    ads.MakeReady();
    const int gems = Gems();
    const auto window = Open();
    ASSERT_TRUE(Shows("btnClaimX2"));
    Tap("btnClaimX2");
    RunFor(0.6f);
    // This time onRewarded is left out, which is all that sets an early close apart from a watched
    // video.
    ads.listener.onClosed(platform::AdKind::Rewarded);
    RunFor(2);
    EXPECT_EQ(Gems(), gems) << "nothing for a video closed early";
    EXPECT_TRUE(window->btnClaim->IsInteractable()) << "the day can still be claimed";
    // The plain claim pays the row's 2 gems once, not the doubled 4.
    Tap("btnClaim");
    ASSERT_TRUE(RunUntil([&] { return Gems() == gems + 2; }, 5));
}

// The choice shows over buttons that stay live: a claim made without it goes on from the stored day.
TEST_F(DailyBonusTest, AMissedDayOffersGemsToKeepTheCountAndAClaimWithoutAChoiceGoesOn) {
    GameConfigManager::Instance()->tableGlobal->enable_dailybonus_missout = 1;
    // Day 3 claimed three days ago makes day 4 due with a gap behind it. Day 4 is entry 3 of the
    // table, so the price of keeping the count is read from there.
    ClaimStored(3, 3);
    DataManager::GetDataCurrency()->SetGems(20);
    const int cost = GameConfigManager::Instance()->tableDailyBonus->datas[3].miss_day_cost;
    auto window = Open();
    ASSERT_TRUE(Shows("missOut"));
    EXPECT_TRUE(window->btnClaim->IsInteractable());
    EXPECT_TRUE(window->btnClose->node().IsActiveSelf() && window->btnClose->IsInteractable());
    // Saving spends the gems and sets the flag, but pays no reward: the balance is exactly 20 less
    // the cost. The stored day moves from 3 to 4 at the later tap on btnClaim.
    Tap("btnSave");
    EXPECT_EQ(Gems(), 20 - cost);
    EXPECT_EQ(Store().GetInt(DailyBonusManager::KEY_SAVE_PROGRESS), 1);
    EXPECT_FALSE(Shows("missOut"));
    Tap("btnClaim");
    EXPECT_EQ(Store().GetInt(DailyBonusManager::KEY_LAST_INDEX), 4) << "the count went on";
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIDailyBonus);
    RunFor(0.5f);

    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "close" : "claim");
        // The round before ended with a claim made today, and with that in the store the window
        // would have no missed day to offer.
        ClaimStored(3, 3);
        DataManager::GetDataCurrency()->SetGems(20);
        window = Open();
        ASSERT_TRUE(Shows("missOut"));
        // The handlers are called directly because the choice's panel lies over btnClaim and keeps
        // a tap from reaching it.
        byClose ? window->OnClickBtnClose() : window->OnClickBtnClaim();
        EXPECT_EQ(Store().GetInt(DailyBonusManager::KEY_LAST_INDEX), 4) << "as if no day had been missed";
        EXPECT_FALSE(Shows("missOut")) << "the choice goes with the claim";
        EXPECT_EQ(Store().GetInt(DailyBonusManager::KEY_SAVE_PROGRESS), 1) << "from the first round only";
        EXPECT_EQ(Day(), -1) << "claimed today";
        RunFor(4);
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIDailyBonus);
        RunFor(0.5f);
    }
}

// The close button stands over the missed day's choice and claims past it, as if no day had been missed: the choice
// goes with that claim, or a later one would spend gems and offer the day a second time.
TEST_F(DailyBonusTest, AClaimPastTheMissedDaysChoiceTakesTheChoiceAway) {
    GameConfigManager::Instance()->tableGlobal->enable_dailybonus_missout = 1;
    GameConfigManager::Instance()->tableDailyBonus->datas[3].rewards.config = {
        {.type = REWARD_TYPE::GEM, .quantity = 3}};
    // The first size is spelled out as a std::pair because the element type is deduced from it;
    // the bare braces after it are then converted to that type.
    for (const auto [width, height] : {std::pair{1280, 720}, {2560, 1080}}) {
        SCOPED_TRACE(Format("{}x{}", width, height));
        Screen::SetSize(width, height);
        Canvas::FitAll();
        ClaimStored(3, 3);
        // Each round starts from 20 gems, so the day's 3 make 23 at the end. Gems spent on the
        // choice would show as a smaller sum.
        DataManager::GetDataCurrency()->SetGems(20);
        const auto window = Open();
        ASSERT_TRUE(Shows("missOut"));
        // getenv gives null when the variable is not set, so pictures are written only on request
        // and the checks run the same either way.
        if (const char* folder = std::getenv("VELMORA_SHOTS")) {
            Shot(Format("{}/missed_day_{}x{}.png", folder, width, height));
        }
        // TapPoint finds no spot on the button where a tap would land. The close button is not
        // covered, so the claim goes through that one.
        EXPECT_FALSE(drive::TapPoint(window->btnClaim->node())) << "the choice covers the claim";
        Tap("btnClose");
        EXPECT_EQ(Store().GetInt(DailyBonusManager::KEY_LAST_INDEX), 4) << "as if no day had been missed";
        EXPECT_FALSE(Shows("missOut"));
        EXPECT_FALSE(Shows("btnSave"));
        EXPECT_FALSE(Shows("btnStartOver"));
        EXPECT_EQ(Gems(), 23) << "the day's reward, and no spend";
        ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UIDailyBonus); }, 6));
        EXPECT_EQ(Day(), -1) << "no second claim today";
        EXPECT_EQ(Store().GetInt(DailyBonusManager::KEY_LAST_INDEX), 4);
        RunFor(0.5f);
    }
}

// The double reward waits behind the missed-day panel, and either choice leaves it on offer.
TEST_F(DailyBonusTest, AMissedDayStillOffersTheVideoAfterEitherChoice) {
    auto& rows = GameConfigManager::Instance()->tableDailyBonus->datas;
    // The two choices lead to different days: starting over makes day 1 due, saving keeps day 4.
    // With the same 2 gems in each row, the doubled pay is 4 on both paths.
    for (DailyBonusData& row : rows) {
        row.rewards.config = {{.type = REWARD_TYPE::GEM, .quantity = 2}};
        row.enable_x2 = 1;
    }
    GameConfigManager::Instance()->tableGlobal->enable_dailybonus_missout = 1;
    GameConfigManager::Instance()->tableGlobal->unlock_ads_dailybonus = LevelConfigure(1, 1, 1);
    DataManager::SetRestaurantLevels(1, 1);
    DataManager::GetDataModel().tutorial->SetInt("daily_bonus_iap", 1);
    auto& ads = platform::Adverts::Replace<FakeAdverts>();
    FirebaseController::Instance()->Initialize(nullptr);
    RunFrames(2);
    IronSourceController::Instance()->DoInit();

    for (const char* choice : {"btnStartOver", "btnSave"}) {
        SCOPED_TRACE(choice);
        ClaimStored(3, 3);
        DataManager::GetDataCurrency()->SetGems(50);
        // A video has to be ready in each round, before the window opens and offers it.
        ads.MakeReady();
        Open();
        ASSERT_TRUE(Shows("missOut"));
        Tap(choice);
        RunFor(0.5f);
        ASSERT_FALSE(Shows("missOut"));
        ASSERT_TRUE(Shows("btnClaimX2")) << "the video is offered once the choice is made";
        // Read after the choice because btnSave has spent gems by now. Counted from the 50 set
        // above, the check for 4 more would fail in that round.
        const int gems = Gems();
        Tap("btnClaimX2");
        RunFor(0.6f);
        ads.listener.onRewarded(platform::AdKind::Rewarded);
        ads.listener.onClosed(platform::AdKind::Rewarded);
        ASSERT_TRUE(RunUntil([&] { return Gems() == gems + 4; }, 5)) << "the doubled day is paid";
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIDailyBonus);
        RunFor(0.5f);
    }
}

// The missed day's backdrop dims the window under its title, on every screen shape: its edge cuts across no ribbon.
TEST_F(DailyBonusTest, TheMissedDaysBackdropLeavesTheRibbonWhole) {
    GameConfigManager::Instance()->tableGlobal->enable_dailybonus_missout = 1;
    ClaimStored(3, 3);
    Open();
    ASSERT_TRUE(Shows("missOut"));
    // The same open window is refitted to each shape, about 1.78, 1.33 and 2.37 times as wide as
    // high. The layout is rebuilt before the pictures are measured, so that they are judged in
    // their places for the new size.
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(Format("{}x{}", width, height));
        Screen::SetSize(width, height);
        Canvas::FitAll();
        Layout::Rebuild(Find("UIDailyBonus"));
        for (const std::string& problem : PicturesOverRibbons(Find("UIDailyBonus"))) ADD_FAILURE() << problem;
    }
}

TEST_F(DailyBonusTest, StartingOverClaimsDayOneAndTooFewGemsOnlyOfferGems) {
    GameConfigManager::Instance()->tableGlobal->enable_dailybonus_missout = 1;
    // Day 4 claimed two days ago leaves a gap before day 5. Without gems btnSave cannot buy the
    // count back: the stored day stays 4 and the choice stays open behind the gem offer.
    ClaimStored(4, 2);
    DataManager::GetDataCurrency()->SetGems(0);
    Open();
    Tap("btnSave");
    RunFor(1);
    EXPECT_EQ(Store().GetInt(DailyBonusManager::KEY_LAST_INDEX), 4);
    EXPECT_TRUE(Find("missOut").IsActiveSelf());
    CloseTheGemOffer();
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIDailyBonus);
    RunFor(0.5f);
    // The failed save left the stored claim as it was, so the new window offers the same choice
    // again.
    Open();
    Tap("btnStartOver");
    // Starting over only sets the stored day back to 0. Day 1 is claimed by the next tap, which
    // moves it to 1.
    EXPECT_EQ(Store().GetInt(DailyBonusManager::KEY_LAST_INDEX), 0);
    Tap("btnClaim");
    EXPECT_EQ(Store().GetInt(DailyBonusManager::KEY_LAST_INDEX), 1);
}

TEST_F(DailyBonusTest, ABonusPeriodRaisesEveryDayAndRunsItsDays) {
    DailyBonusManager::OnBuy();
    const auto window = Open();
    EXPECT_TRUE(window->isBonusReward);
    EXPECT_EQ(window->numDayCoutIap, 30);
    EXPECT_TRUE(Shows("objPack2"));
    EXPECT_EQ(window->txtPack2Days->GetText(), "30") << "the days left stand as a number beside their caption";
    EXPECT_EQ(window->btnClose->node().LocalPosition(), Vec2(475, 296));
    const auto rewards = window->RewardsOf(GameConfigManager::Instance()->tableDailyBonus->datas[1]);
    // Read after RewardsOf, so the check below also guards the table: had that call raised the row
    // itself, both amounts would be equal and not 20 apart.
    const auto plain = GameConfigManager::Instance()->tableDailyBonus->datas[1].rewards.config;
    EXPECT_EQ(rewards.front().quantity, plain.front().quantity + 20) << "gems add to gems";
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIDailyBonus);

    // The day of purchase counts as the first with 30 days left, so a purchase dated 30 days back
    // has none left and the bonus is off.
    Store().SetString(DailyBonusManager::keyBuyDailyBonus,
                      DateTimeUtils::ToStringFormatExact(DateTime::Today().AddDays(-30)));
    const auto later = Open();
    EXPECT_FALSE(later->isBonusReward);
    EXPECT_EQ(Store().GetString(DailyBonusManager::keyBuyDailyBonus), "");
}

// Today's cell stands its picture and rewards higher; the others lower, and a bought bonus period gives them its
// card, its overlay and the day's name on the band over the top.
TEST_F(DailyBonusTest, EachCellIsDrawnInThePlacesOfItsState) {
    // Day 3 claimed yesterday puts the cells in three states: entries 0 to 2 are claimed, entry 3
    // is due today, and entries 4 to 6 are still to come.
    ClaimStored(3, 1);
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "bonus period" : "plain");
        // The purchase stays in the store for the windows that follow, so the plain pass has to
        // run before the bonus pass.
        if (bonus) DailyBonusManager::OnBuy();
        const auto window = Open();
        ASSERT_EQ(window->isBonusReward, bonus);
        const Ref<DailyBonusItem> claimed = window->listDailyItem[0];
        const Ref<DailyBonusItem> today = window->listDailyItem[3];
        const Ref<DailyBonusItem> sixth = window->listDailyItem[5];
        EXPECT_EQ(window->m_dailyBonusItem, today);

        EXPECT_EQ(today->imgIcon->node().LocalPosition(), Vec2(0, 25));
        EXPECT_EQ(today->objRewards->LocalPosition(), Vec2(0, -45));
        EXPECT_EQ(today->bgToday->sprite, bonus ? today->sprTodayBonus : today->sprTodayNormal);
        EXPECT_EQ(today->txtDay->outlineColor, bonus ? today->colorOutlineBonus : today->colorOutlineNormal);
        EXPECT_FALSE(today->bgClaimed->node().IsActiveSelf() || today->bgClaimedBonus->node().IsActiveSelf());

        EXPECT_EQ(claimed->imgIcon->node().LocalPosition(), Vec2(0, 6));
        EXPECT_EQ(claimed->objRewards->LocalPosition(), Vec2(0, -80));
        EXPECT_TRUE(claimed->objTick->IsActiveSelf());
        // The two claimed overlays take turns: the plain one shows without a bonus period, the
        // other one with it.
        EXPECT_EQ(claimed->bgClaimed->node().IsActiveSelf(), !bonus);
        EXPECT_EQ(claimed->bgClaimedBonus->node().IsActiveSelf(), bonus);
        EXPECT_EQ(claimed->bgBonus->IsActiveSelf(), bonus);
        if (bonus) {
            EXPECT_EQ(claimed->bgClaimedBonus->node().Size(), Vec2(197, 259));
            EXPECT_EQ(claimed->bgClaimedBonus->node().LocalPosition().x, 6);
            EXPECT_EQ(claimed->txtDay->node().LocalPosition(), Vec2(0, 129));
            EXPECT_TRUE(claimed->txtBonus->node().IsActiveInTree()) << "the bonus amount shows";
            EXPECT_EQ(claimed->txtBonus->GetText(), "+20");
        } else {
            EXPECT_EQ(claimed->bgClaimed->node().LocalPosition().x, 0);
            EXPECT_NE(claimed->txtDay->node().LocalPosition(), Vec2(0, 129));
            EXPECT_FALSE(claimed->txtBonus->node().IsActiveInTree());
        }
        // The rewards' figures stand clear of the card's border, three of them too.
        const Ref<DailyBonusItem> third = window->listDailyItem[2];
        const Rect card = Camera::ScreenRect((bonus ? third->bgClaimedBonus : third->bgClaimed)->node());
        // The border to keep clear is 6 percent of the card's width on screen, so a card drawn 197
        // wide would ask for about 12 on each side. The same width gives the margin at the bottom.
        const float border = card.Width() * 0.06f;
        for (const Ref<RewardItem>& slot : {third->reward1, third->reward2, third->reward3}) {
            // A day may fill fewer than three slots, and a hidden slot has no figure on show to
            // measure.
            if (!slot->IsActiveInTree()) continue;
            const Text& figure = *slot->txtRewards;
            // Takes the bounds of the text rather than of its node, and carries them through the
            // node's transform and the camera's view. They then lie in the same screen space as
            // card, so the edges can be compared directly.
            const Rect letters = (Camera::View() * figure.node().WorldTransform()).Bounds(figure.TextBounds());
            EXPECT_GE(letters.min.x, card.min.x + border) << figure.GetText();
            EXPECT_LE(letters.max.x, card.max.x - border) << figure.GetText();
            EXPECT_GE(letters.min.y, card.min.y + border) << figure.GetText();
        }
        EXPECT_FALSE(sixth->objTick->IsActiveSelf());
        // Day 6 has a background of its own, while day 5 beside it uses the normal one.
        EXPECT_EQ(sixth->bgNormal->sprite, sixth->sprBgDay6);
        EXPECT_EQ(window->listDailyItem[4]->bgNormal->sprite, sixth->sprBgNormal);
        for (const std::string& problem : LayoutProblems(Find("UIDailyBonus"))) ADD_FAILURE() << problem;
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIDailyBonus);
    }
}

// The hide animation plays, and the window's content goes 0.3 s later, even with the game's time stopped.
TEST_F(DailyBonusTest, HidingTakesTheWindowsContentAwayAfterItsAnimation) {
    const auto window = Open();
    // With the scale at 0 a timer that ran on game time would never end. The two checks come 0.25
    // s and 0.35 s after the hide starts, one on each side of the 0.3 s.
    Clock::SetTimeScale(0);
    window->HideAnimator();
    RunFor(0.25f);
    EXPECT_TRUE(window->root->IsActiveSelf());
    RunFor(0.1f);
    EXPECT_FALSE(window->root->IsActiveSelf());
    // The scale belongs to the clock and not to the window, so it has to be put back. The checks
    // above are EXPECT, which carry on after a failure, so this line is still reached.
    Clock::SetTimeScale(1);
}

// The longer languages set pack 1's three lines smaller and further apart; English keeps the window's own.
TEST_F(DailyBonusTest, PackOnesLinesFitTheLongerLanguages) {
    const auto english = Open();
    EXPECT_EQ(english->txtContentIAP2->node().LocalPosition().y, -76);
    // If English already used 22, the size check in the loop would prove nothing.
    EXPECT_NE(english->txtContentIAP1->fontSize, 22);
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIDailyBonus);

    struct Case {
        const char* language;
        float firstX, thirdY;
    };
    // The third line hangs lower than the English -76 in each language, by an amount of its own.
    // The first line stands at x -75 in French and Russian but at 0 in Portuguese.
    for (const Case& c : {Case{"French", -75, -85}, Case{"Russian", -75, -92}, Case{"Portuguese", 0, -88}}) {
        // Set before Open, so each window is laid out for its language from the start.
        I18nManager::ChangeLanguage(c.language);
        const auto window = Open();
        for (const Ref<Text>& line : {window->txtContentIAP, window->txtContentIAP1, window->txtContentIAP2}) {
            EXPECT_EQ(line->fontSize, 22) << c.language;
        }
        EXPECT_EQ(window->txtContentIAP->node().LocalPosition().x, c.firstX) << c.language;
        EXPECT_EQ(window->txtContentIAP2->node().LocalPosition().x, 0) << c.language;
        EXPECT_EQ(window->txtContentIAP2->node().LocalPosition().y, c.thirdY) << c.language;
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIDailyBonus);
    }
    // The language is shared state that outlives the windows, so the test ends on the one it began
    // with.
    I18nManager::ChangeLanguage("English");
}

// Without the map, as over any other scene: the rewards still fly and land, and nothing throws.
TEST_F(GameTest, TheDailyBonusPaysOverASceneWithoutTheMapsTopBar) {
    // This test runs on GameTest, where the helpers of DailyBonusTest are out of reach, so the
    // steps of Open are written out.
    const auto window = PopupManager::Open<DailyBonusController>(UIConstants::UIDailyBonus);
    Settle();
    ASSERT_TRUE(window);
    const int gems = DataManager::GetDataCurrency()->Gems();
    window->OnClickBtnClaim();
    RunFor(5);
    EXPECT_EQ(DataManager::GetDataModel().dailyBonus->GetInt(DailyBonusManager::KEY_LAST_INDEX), 1);
    // Compared with "at least" because day 1 pays what the table holds, which need not include
    // gems.
    EXPECT_GE(DataManager::GetDataCurrency()->Gems(), gems);
}

TEST_F(DailyBonusTest, TheBuiltInCopyReplacesTheRowsOnlyWhenItReads) {
    const auto window = Open();
    const auto rows = window->dailyBonusCfg;
    window->LoadConfig();
    EXPECT_EQ(Count(window->dailyBonusCfg), Count(rows)) << "no copy: the rows stay";
    // The text breaks off inside its first object. LoadConfig must read the whole copy before it
    // gives up the rows it has, or a broken copy would leave the window with fewer days or none.
    Resources::Add(AssetKind::Text, "FileConfigs/daily_bonus_config", "[{\"day\":1,\"miss_day_cost\"");
    window->LoadConfig();
    EXPECT_EQ(Count(window->dailyBonusCfg), Count(rows)) << "an unreadable copy: the rows stay";
    // Added under the same name, this text is the one read next. Its second row gives only a day,
    // and that is enough for the row to count.
    Resources::Add(AssetKind::Text, "FileConfigs/daily_bonus_config",
                   R"([{"day":1,"miss_day_cost":3,"rewards":{"config":[{"type":"GEM","quantity":9}]}},{"day":2}])");
    window->LoadConfig();
    // Stops the test unless both rows are there, since entries 0 and 1 are read next.
    ASSERT_EQ(Count(window->dailyBonusCfg), 2);
    EXPECT_EQ(window->dailyBonusCfg[0].miss_day_cost, 3);
    EXPECT_EQ(window->dailyBonusCfg[1].day, 2);
}

}  // namespace
