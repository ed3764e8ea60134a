#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "engine/net/network.h"
#include "server/network/internet_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/no_ads/ui_no_ads.h"
#include "support/reward_test.h"
#include "support/store_test.h"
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
    ~NoAdsTest() override { engine::Network::SetEnabled(false); }
};

TEST_F(NoAdsTest, EitherPackEndsTheAdvertsInTheFrameItIsPaidAndTheWindowDoesNotComeAgain) {
    TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    global.enable_inter_ads = 1;
    global.list_inter_show_place.clear();
    global.default_inter_show_place = 1;
    for (const char* pack : {"btnBuyPack1", "btnBuyPack5"}) {
        SCOPED_TRACE(pack);
        DataManager::GetDataCurrency()->SetInt("total_buy_iap", 0);
        DataManager::GetDataCurrency()->SetTotalMoneySpent(0);
        DataManager::GetDataCurrency()->SetDisableInterstitialAds(0);
        ConnectStore();
        const auto window = PopupManager::Open<UINoAds>(UIConstants::UINoAds);
        window->Init(POPUP_SHOW_TYPE::AUTO_POP);
        Settle();
        ASSERT_TRUE(IronSourceController::CheckShowInterstitialByAdsPlace2("GameWin"));
        Tap(pack);
        ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
        EXPECT_FALSE(IronSourceController::CheckShowInterstitialByAdsPlace2("GameWin"));
        bool shown = true;
        IronSourceController::Instance()->ShowInterstitial("GameWin", [&](bool answer) { shown = answer; });
        EXPECT_FALSE(shown);
        EXPECT_FALSE(UINoAds::CanShowUINoAds());
        ClaimGift();
        ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UINoAds); }));
    }
}

}  // namespace
