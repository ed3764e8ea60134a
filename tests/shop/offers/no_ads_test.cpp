#include "data/rules/game_utils.h"
#include "engine/net/network.h"
#include "server/network/internet_manager.h"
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
    for (const char* pack : {"btnBuyPack1", "btnBuyPack5"}) {
        SCOPED_TRACE(pack);
        DataManager::GetDataCurrency()->SetInt("total_buy_iap", 0);
        DataManager::GetDataCurrency()->SetTotalMoneySpent(0);
        DataManager::GetDataCurrency()->SetDisableInterstitialAds(0);
        ConnectStore();
        const auto window = PopupManager::Open<UINoAds>(UIConstants::UINoAds);
        window->Init(POPUP_SHOW_TYPE::AUTO_POP);
        Settle();
        ASSERT_FALSE(GameUtils::IsDisableInterstitial());
        Tap(pack);
        ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
        EXPECT_TRUE(GameUtils::IsDisableInterstitial());
        EXPECT_FALSE(UINoAds::CanShowUINoAds());
        ClaimGift();
        ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UINoAds); }));
    }
}

}  // namespace
