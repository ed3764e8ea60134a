/*
 * Checks that either no-ads pack stops the interstitials as soon as it is paid, that the window
 * stays through an outside tap and a cancelled purchase, and that the map's button hides itself.
 * The purchase tests put a recording analytics in place before FirebaseController is initialised,
 * connect a fake store and press the real buttons, then read the result from the gems, the advert
 * checks and the logged events. The map test needs none of this and uses the plain map fixture.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/remote/firebase_controller.h"
#include "data/rules/game_utils.h"
#include "engine/net/network.h"
#include "harness/fake_services.h"
#include "harness/map_test.h"
#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "level/play/gameplay_manager.h"
#include "server/network/internet_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/no_ads/ui_no_ads.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

class NoAdsTest : public RewardTest {
protected:
    NoAdsTest() {
        Settings::Set("server_url", "http://127.0.0.1:9");
        engine::Network::SetEnabled(true);
        InternetManager::Instance();
    }
    // The switch is static and not tied to this fixture, so it is turned off again for the tests
    // that follow.
    ~NoAdsTest() override { engine::Network::SetEnabled(false); }
};

// Either pack ends the adverts in the frame it is paid, with the goods stored before its box plays. The plain pack has
// closed the offer once bought; the one with goods once they have flown to the top bar and its box has gone.
TEST_F(NoAdsTest, EitherPackEndsTheAdvertsInTheFrameItIsPaidAndTheWindowDoesNotComeAgain) {
    RecordedAnalytics& analytics = platform::Analytics::Replace<RecordedAnalytics>();
    FirebaseController::Instance()->Initialize(nullptr);
    RunFrames(2);
    TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    // With these settings an interstitial may show at "GameWin" before the purchase, so the
    // purchase alone can account for the later refusal.
    global.enable_inter_ads = 1;
    global.list_inter_show_place.clear();
    global.default_inter_show_place = 1;
    for (const char* pack : {"btnBuyPack1", "btnBuyPack5"}) {
        SCOPED_TRACE(pack);
        // Clears what the first pack's purchase left behind. Otherwise the second pass would begin
        // with the adverts already ended.
        DataManager::GetDataCurrency()->SetInt("total_buy_iap", 0);
        DataManager::GetDataCurrency()->SetTotalMoneySpent(0);
        DataManager::GetDataCurrency()->SetDisableInterstitialAds(0);
        ConnectStore();
        const auto window = PopupManager::Open<UINoAds>(UIConstants::UINoAds);
        window->Init(POPUP_SHOW_TYPE::AUTO_POP);
        Settle();
        // Guards the checks below: if adverts were off already, their refusal after the purchase
        // would prove nothing.
        ASSERT_TRUE(IronSourceController::CheckShowInterstitialByAdsPlace2("GameWin"));
        const bool goods = std::string_view(pack) == "btnBuyPack5";
        const int gems = Gems();
        // The recorder lives through both passes, so closes are counted as a difference from here.
        const int closes = analytics.Count("IAP_POPUP_CLOSE");
        Tap(pack);
        ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
        // At the moment the claim button shows, the plain pack has paid no gems and logged its
        // close, while the pack with goods has stored 100 gems and logged none yet.
        EXPECT_EQ(Gems() - gems, goods ? 100 : 0);
        EXPECT_EQ(analytics.Count("IAP_POPUP_CLOSE") - closes, goods ? 0 : 1);
        EXPECT_FALSE(IronSourceController::CheckShowInterstitialByAdsPlace2("GameWin"));
        // Starts as true so that the test fails if the callback is not called at once, as well as
        // if it answers that an advert was shown.
        bool shown = true;
        IronSourceController::Instance()->ShowInterstitial("GameWin", [&](bool answer) { shown = answer; });
        EXPECT_FALSE(shown);
        EXPECT_FALSE(UINoAds::CanShowUINoAds());
        ClaimGift();
        ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UINoAds); }));
        // By now both packs have logged one close: the plain pack no second one, the pack with
        // goods its first.
        EXPECT_EQ(analytics.Count("IAP_POPUP_CLOSE") - closes, 1);
        EXPECT_EQ(analytics.Last("IAP_POPUP_CLOSE")["close_type"], "AUTO_CLOSE");
        EXPECT_EQ(Gems() - gems, goods ? 100 : 0) << "once";
    }
}

// Only its close button or a purchase takes the window away; the buy press names the restaurant.
TEST_F(NoAdsTest, ATapOutsideLeavesTheWindowOpen) {
    RecordedAnalytics& analytics = platform::Analytics::Replace<RecordedAnalytics>();
    FirebaseController::Instance()->Initialize(nullptr);
    RunFrames(2);
    // This store answers a purchase with a cancel, which must be logged as a failure and must
    // leave the offer open.
    ConnectStore("cancel");
    const auto window = PopupManager::Open<UINoAds>(UIConstants::UINoAds);
    window->Init(POPUP_SHOW_TYPE::AUTO_POP);
    Settle();
    Tap("btnOutSide");
    Settle();
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UINoAds));
    // An outside tap must not even log a close, which a check of the window alone would not
    // reveal.
    EXPECT_EQ(analytics.Count("IAP_POPUP_CLOSE"), 0);
    Tap("btnBuyPack1");
    ASSERT_TRUE(RunUntil([&] { return analytics.Count("IAP_BUY_RESULT_FAIL") == 1; }));
    EXPECT_EQ(analytics.Last("IAP_CLICK_BUY")["rest_id"],
              Strings::ToString(Gameplay::GameplayManager::CurrentRestaurant));
    EXPECT_EQ(analytics.Last("IAP_BUY_RESULT_FAIL")["buy_result"], "USER_CANCEL");
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UINoAds));
}

// The window comes by itself, so the map's button takes itself away whenever something shows it.
TEST_F(MapTest, TheMapsNoAdsButtonNeverStays) {
    EnterMap();
    // The button is switched on by hand, and one frame is enough for it to switch itself off.
    Find("btnNoAds").SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(Shows("btnNoAds"));
    // The static pointer must still be set: the button is deactivated, not destroyed, and other
    // code can reach it.
    ASSERT_TRUE(BtnNoAds::Intance);
    EXPECT_FALSE(BtnNoAds::Intance->IsActiveSelf());
}

}  // namespace
