/*
 * Checks the window that sells hearts and the one that gives them for free against the stored
 * hearts, gems, purchase limits, wall clock, team lock and login type. The tests set that shared
 * state first, then open a window and act on it by taps or by calling its handlers directly. A
 * window's Ref turning false is the proof that it closed, and a TopBarStates of 0 shows that it
 * left nothing behind on the top bar.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/hearts/heart_controller.h"
#include "server/login/data_login_utils.h"
#include "shop/hearts/heart_purchases.h"
#include "shop/hearts/ui_buy_heart.h"
#include "shop/hearts/ui_free_heart.h"

#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "shop/store/table_store_common.h"
#include "social/teams/social_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

class HeartWindowsTest : public RewardTest {
protected:
    // Returns the live config table, not a copy, so a limit or price written here is what the
    // windows and HeartPurchases go by.
    static TableStoreCommon& Shop() { return *GameConfigManager::Instance()->tableStoreCommon; }
    // Turns a date into a distance from the current clock; for a date already past, the jump is
    // negative.
    static void JumpTo(DateTime time) { Clock::JumpWallClock((time - DateTime::Now()).TotalSeconds()); }
    static Ref<UIBuyHeart> OpenWithHearts(int hearts) {
        // The hearts are set before the window opens, since its price and offers are worked out
        // from them.
        HeartController::SetNumHeart(hearts);
        HeartController::SetTimeHeart();
        const auto window = PopupManager::Open<UIBuyHeart>(UIConstants::UIBuyHeart);
        window->InitData();
        Settle();
        return window;
    }
};

TEST_F(HeartWindowsTest, GemsRefillTheMissingHearts) {
    Shop().priceGemHeart = 10;
    DataManager::GetDataCurrency()->SetGems(35);
    OpenWithHearts(2);
    // Full is five hearts: three are missing at 10 gems each, so the price is 30 and 5 of the 35
    // gems remain.
    EXPECT_EQ(TextOf("txtPrice"), "30");
    Tap("btnBuy");
    RunFor(1.1f);
    EXPECT_EQ(Gems(), 5);
    EXPECT_TRUE(HeartController::CheckMaxHeart());
    EXPECT_FALSE(Shows("btnBuy"));
    Tap("btnOk");
    EXPECT_EQ(TopBarStates(), 0);
}

TEST_F(HeartWindowsTest, APurchaseClosesTheWindowPaysThroughABoxAndHidesTheOffer) {
    // With a limit of one, the purchase below uses up the day, which is why the second opening
    // hides objItemIAP.
    Shop().dailyLimitBuyHeart = 1;
    ConnectStore();
    const auto window = OpenWithHearts(0);
    EXPECT_EQ(TextOf("btnBuyIAP"), "$0.99");
    // As its buy button does, which needs a connection.
    const GameRewards hearts{{{.type = REWARD_TYPE::HEART, .quantity = Shop().timeInfinitiBuyHeart}}};
    IAPManager::Instance()->BuyProduct(
        PurchasePack::Heart_Refill, Shop().buyHeartPack, hearts, [window] { window->OnBuySuccess(); }, {}, "", true,
        Shop().buyheart_price);
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    // Paid with the purchase; the box only shows it.
    EXPECT_NEAR(HeartController::GetTotalTimeRemainInfinity(), Shop().timeInfinitiBuyHeart, 5);
    ClaimGift();
    // The test and the success callback both hold this Ref, and still it turns false: a Ref does
    // not keep its window alive.
    EXPECT_FALSE(window);
    EXPECT_EQ(TopBarStates(), 0);

    const auto again = OpenWithHearts(0);
    EXPECT_FALSE(Shows("objItemIAP"));
    // A press outside must leave the main panel up.
    again->btnOutSide->Fire();
    EXPECT_TRUE(Shows("objMain"));
}

TEST_F(HeartWindowsTest, PurchasesCountOnlyOnTheirOwnDay) {
    Shop().dailyLimitBuyHeart = 2;
    Shop().timespaceBuyHeart = 60;
    // These dates are easy to mix up: 11 January and 1 November 2025 both read 2025111 when year,
    // month and day are joined without padding, and the third differs from the second in the year
    // alone. Each must start at 0 although the day before it left two records.
    for (const DateTime day : {DateTime(2025, 1, 11, 12), DateTime(2025, 11, 1, 12), DateTime(2026, 11, 1, 12)}) {
        JumpTo(day);
        EXPECT_EQ(HeartPurchases::CountToday(), 0);
        HeartPurchases::Record();
        // Refused by the 60 second gap, not by the limit: one of two purchases is used, and 61
        // seconds later the offer is back. After the second purchase the same wait no longer
        // helps, because the limit of 2 is reached.
        EXPECT_FALSE(HeartPurchases::CanOffer());
        Clock::JumpWallClock(61);
        EXPECT_TRUE(HeartPurchases::CanOffer());
        HeartPurchases::Record();
        Clock::JumpWallClock(61);
        EXPECT_FALSE(HeartPurchases::CanOffer());
    }
}

// Locked teams: the hint for all, the video, and asking (which leads to the unlock notice) or connecting by account.
// Open teams never joined: no video, and the ask button invites to join one.
TEST_F(HeartWindowsTest, TheFreeWaysFollowTheTeamsAndTheAccount) {
    // The first two fields are the setup, the others what the window must then show.
    struct Case {
        bool teamsOpen, onFacebook;
        bool content, video, ask, connect;
        const char* askLabel;
    };
    for (const Case& c : {Case{false, true, true, true, true, false, "Ask for hearts"},
                          Case{false, false, true, true, false, true, "Ask for hearts"},
                          Case{true, true, true, false, true, false, "Join a team"},
                          Case{true, false, false, false, true, false, "Join a team"}}) {
        // The loop never locks the teams again, so the rows with locked teams have to come first;
        // the assertion below stops a row placed out of order.
        if (c.teamsOpen) GameConfigManager::Instance()->tableGlobal->socialCfg = LevelConfigure(1, 0, 1);
        ASSERT_EQ(SocialManager::IsUnlockSocial(), c.teamsOpen);
        DataLoginUtils::SetSyncLoginType(c.onFacebook ? LoginType::kFacebook : LoginType::kDevice);
        const auto window = PopupManager::Open<UIFreeHeart>(UIConstants::UIFreeHeart);
        Settle();
        const std::string which = Format("teams {} facebook {}", c.teamsOpen, c.onFacebook);
        EXPECT_EQ(window->txtContent->IsActiveSelf(), c.content) << which;
        EXPECT_EQ(window->btnWatchAds->IsActiveSelf(), c.video) << which;
        EXPECT_EQ(window->btnAskHeart->IsActiveSelf(), c.ask) << which;
        EXPECT_EQ(window->btnConnect->IsActiveSelf(), c.connect) << which;
        EXPECT_EQ(window->txtAskHeart->GetText(), c.askLabel) << which;
        // Each row needs a window opened under its own settings, so the old one is removed before
        // the next pass.
        Destroy(window->node());
        RunFrames();
    }
}

TEST_F(HeartWindowsTest, AWholeVideoGivesAHeartAndTheLastHeartClosesTheWindow) {
    HeartController::SetNumHeart(3);
    const auto window = PopupManager::Open<UIFreeHeart>(UIConstants::UIFreeHeart);
    Settle();
    // Reports a video that was not watched to its end, so no gift box may appear.
    window->OnVideoFinished(false);
    RunFrames(2);
    EXPECT_FALSE(UIUtils::AnyGiftBoxActive());
    // From 3 hearts the first video gives the fourth and the window stays, as the assertion at the
    // top of the next pass requires; the second video gives the fifth, and the window closes.
    for (const int hearts : {4, 5}) {
        ASSERT_TRUE(window);
        window->OnVideoFinished(true);
        ClaimGift();
        EXPECT_EQ(HeartController::GetCurrentHeart(), hearts);
    }
    EXPECT_FALSE(window);
}

// Hearts that filled while the window stood open: the video is not shown, since its life would not fit.
TEST_F(HeartWindowsTest, TheVideosLifeIsOfferedOnlyWhileItFits) {
    HeartController::SetNumHeart(4);
    const auto window = PopupManager::Open<UIFreeHeart>(UIConstants::UIFreeHeart);
    Settle();
    // There was room for one heart when the window opened. This one fills it behind the window's
    // back, so the tap has to look at the hearts afresh.
    HeartController::AddHeart(1);
    Tap(window->btnWatchAds->node());
    RunFor(0.5f);
    EXPECT_EQ(TextOf("UITips"), "Your lives are full already.");
    EXPECT_TRUE(window->btnWatchAds->IsInteractable()) << "no video was asked for";
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
}

TEST_F(HeartWindowsTest, TheUnlimitedCountdownClosesTogetherWithTheHeartShop) {
    const auto shop = OpenWithHearts(0);
    HeartController::SetTimeInfinity(5400);
    PopupManager::Open(UIConstants::UIInfinity);
    Settle();
    // 5400 seconds are 01:30:00, and the time spent settling has already taken the display just
    // below that.
    EXPECT_TRUE(TextOf("txtTime").starts_with("01:29")) << TextOf("txtTime");
    Tap("btnQuit");
    RunFrames();
    EXPECT_FALSE(shop);
    EXPECT_EQ(TopBarStates(), 0);
}

}  // namespace
