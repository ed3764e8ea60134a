/*
 * Opens the gift and the offer that follow a lost level and checks that what they give is added
 * once, at the tap or the payment, whatever the animation does afterwards. Every test starts from
 * 10 coins and 4 gems, and both helpers count closings in the same counter. The amounts are set on
 * the opened window before SetUI, which lays it out from them.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/records/data_upgrade.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_restaurant.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "upgrades/offers/ui_reward_coin_gem.h"
#include "upgrades/offers/ui_upgrade_offer.h"
#include "upgrades/rules/upgrade_manager.h"

namespace {

class UpgradeOffersTest : public RewardTest {
protected:
    UpgradeOffersTest() {
        DataManager::GetDataRes(1)->SetUnlockState(1);
        DataManager::SetRestaurantLevels(1, 3);
        DataManager::GetDataRes(1)->SetCoins(10);
        DataManager::GetDataCurrency()->SetGems(4);
        // Puts a top bar state in place beneath the one that the gift adds, so a test can tell
        // whose state was removed.
        UITopbarManager::Instance()->ShowTopBarGem();  // The lose screen's.
    }

    Ref<UIRewardCoinGem> OpenGift(int coins, int gems) {
        // The last argument runs when the window closes, which is how a test notices a second
        // closing.
        const auto gift = PopupManager::Open<UIRewardCoinGem>(UIConstants::UIRewardCoinGem, {}, [this] { ++closed; });
        gift->numberCoin = coins;
        gift->numberGem = gems;
        gift->SetUI();
        RunFor(1.6f);  // It shows a second after the lose screen.
        return gift;
    }

    Ref<UIUpgradeOffer> OpenOffer(int pack) {
        const auto offer = PopupManager::Open<UIUpgradeOffer>(UIConstants::UIUpgradeOffer, {}, [this] { ++closed; });
        offer->rewardGem = 80;
        offer->numberPack = pack;
        offer->SetUI();
        RunFor(1.6f);
        return offer;
    }

    int closed = 0;
};

TEST_F(UpgradeOffersTest, AGiftOfBothCurrenciesIsAddedAtTheClaimLandsBothAndClosesOnce) {
    const int states = TopBarStates();
    OpenGift(120, 5);
    EXPECT_EQ(TopBarStates(), states + 1);
    Tap("btnClaim");
    // Claimed in the frame of the tap: the flights only show it.
    EXPECT_EQ(DataManager::GetRestaurantCoins(1), 130);
    EXPECT_EQ(Gems(), 9);
    EXPECT_TRUE(Shows("UIRewardCoinGem"));
    EXPECT_FALSE(Plays("Sound_Click_Button"));
    // Lets the flights land; the totals must not grow a second time.
    RunFor(4);
    EXPECT_EQ(DataManager::GetRestaurantCoins(1), 130);
    EXPECT_EQ(Gems(), 9);
    EXPECT_FALSE(Shows("UIRewardCoinGem"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TopBarStates(), states);  // Only its own state came off.
}

TEST_F(UpgradeOffersTest, AGiftWithoutCoinsShowsAndFliesOnlyTheGems) {
    OpenGift(0, 5);
    EXPECT_FALSE(Shows("coinGroup"));
    EXPECT_TRUE(Shows("gemGroup"));
    // With the coins hidden, the gems move to the middle.
    EXPECT_EQ(Find("gemGroup").LocalPosition().x, 0);
    EXPECT_FALSE(UITopbarManager::Instance()->topBarStates.back().showCoin);
    // Searches inside the gift and taps by path, so a button of the same name in another window
    // cannot be hit instead. The tap must not close the gift.
    Tap(Find("UIRewardCoinGem").Find("btnOutSide")->Path());
    EXPECT_TRUE(Shows("UIRewardCoinGem"));
    Tap("btnClaim");
    RunFor(4);
    EXPECT_EQ(DataManager::GetRestaurantCoins(1), 10);
    EXPECT_EQ(Gems(), 9);
}

TEST_F(UpgradeOffersTest, TheDeliveryPackAsksBeforeItGoes) {
    OpenOffer(2);
    EXPECT_EQ(TextOf("txtDuration"), "2h");
    EXPECT_EQ(Find("UIUpgradeOffer").GetComponent<UIUpgradeOffer>()->productCode, "UPGRADE_OFFER_PACK2");
    Tap("btnClose");
    Settle();
    EXPECT_TRUE(Shows("confirmPanel"));
    // Answering no returns to the offer, so the close button can be pressed again.
    Tap("btnNo");
    EXPECT_FALSE(Shows("confirmPanel"));
    Tap("btnClose");
    Settle();
    Tap("btnYes");
    RunFor(1);
    EXPECT_EQ(closed, 1);

    // The first pack takes its duration from the global table, here 90 minutes.
    GameConfigManager::Instance()->tableGlobal->timeNoDelivery = 5400;
    OpenOffer(1);
    EXPECT_EQ(TextOf("txtDuration"), GameUtils::GetTimeString2(5400));
}

TEST_F(UpgradeOffersTest, ThePaidPackStartsThePeriodAndEndsEveryRunningDeliveryAsItIsPaid) {
    // Ten minutes ahead, so the delivery is still running when the pack is paid.
    const std::string later = DateTimeUtils::ToStringFormatExact(TimeUtils::GetAntiCheatTime().AddSeconds(600));
    DataUpgrade& store = *DataManager::GetDataRes(1)->dataUpgrade;
    store.SetData({.id = 1, .lvl = 2, .timedv = later});
    ConnectStore();
    const auto offer = OpenOffer(1);
    Tap("btnBuy");
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    // All of it paid in the frame of the purchase; the box only shows it.
    EXPECT_TRUE(UpgradeManager::HasNoDelivery());
    EXPECT_EQ(store.GetUpgradeData(1).forcedv, 1);
    // 4 gems at the start and 80 from the pack; claiming the box below adds nothing more.
    EXPECT_EQ(Gems(), 84);
    ClaimGift();
    EXPECT_EQ(store.GetUpgradeData(1).forcedv, 1);
    EXPECT_EQ(Gems(), 84);
    EXPECT_EQ(closed, 1);
}

}  // namespace
