/*
 * Follows a timed pack through its gate, its clock, its purchase and a purchase paid after a
 * restart. The common save holds its state as an end time and a bought mark, while a static flag
 * keeps it to one pop a run. The first pop writes the end time; the button and later pops then
 * depend on it. The window tests follow control from the buy through the claim and the upgrade
 * screen to the chain's callback, which must run once.
 */
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_restaurant.h"
#include "engine/net/network.h"
#include "foundation/time/date_time_utils.h"
#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "level/play/gameplay_manager.h"
#include "server/network/internet_manager.h"
#include "shop/purchases/iap_service_restore.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "shop/starter_packs/starter_pack_v2_controller.h"
#include "shop/starter_packs/starter_pack_v2_manager.h"
#include "shop/starter_packs/table_starter_pack_v2.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

using Gameplay::GameplayManager;

// The shipped pack: the café's level 10 reached, two days, 100 gems and the café's kitchen.
class StarterPackV2Test : public RewardTest {
protected:
    StarterPackV2Test() {
        // The flag is static and outlives a test, so a pop in one test would keep the pack from
        // popping in the next.
        StarterPackV2Manager::autoPopupCalled = false;
        GameplayManager::CurrentRestaurant = 1;
        Settings::Set("server_url", "http://127.0.0.1:9");
        engine::Network::SetEnabled(true);
        InternetManager::Instance();
    }
    // The network switch is global too, so it is turned off again for the tests that follow.
    ~StarterPackV2Test() override { engine::Network::SetEnabled(false); }

    static DataCommon& Common() { return *DataManager::GetDataModel().common; }
    static const StarterPackV2Data& Data() { return GameConfigManager::Instance()->tableStarterPackV2->data; }
    static bool Button() {
        TimeSpan left;
        return StarterPackV2Manager::CanShowButton(left);
    }
    // A new run of the game, as far as the pack can tell.
    static bool PopsInANewRun() {
        // Asking is not free of effects: the first yes starts the pack's clock, so a test calls
        // this only where a pop may happen.
        StarterPackV2Manager::autoPopupCalled = false;
        return StarterPackV2Manager::CanAutoPopup();
    }
    static void OpenDeli() { DataManager::GetDataRes(4)->SetUnlockState(1); }
};

TEST_F(StarterPackV2Test, ItStartsAtItsFirstPopWhileTheDeliIsLockedAndNeverStartsAgain) {
    DataManager::SetRestaurantLevels(1, 9);
    EXPECT_FALSE(PopsInANewRun());
    DataManager::SetRestaurantLevels(1, 10);
    // Level 10 alone gives no button, because the clock has not started; the pop on the next line
    // starts it.
    EXPECT_FALSE(Button());
    EXPECT_TRUE(PopsInANewRun());
    EXPECT_NEAR(StarterPackV2Manager::GetTimeCountDown(), Data().count_down, 1);
    // Same run, flag not cleared: the second ask is refused although the pack is running.
    EXPECT_FALSE(StarterPackV2Manager::CanAutoPopup());
    EXPECT_TRUE(Button());

    // Once started it runs on after the deli opens, a pop a run, up to its end.
    OpenDeli();
    EXPECT_TRUE(PopsInANewRun());
    // Stops about one second before the end; the jump of 2 below then lands about one second past
    // it, so both sides of the limit are tried.
    Clock::JumpWallClock(StarterPackV2Manager::GetTimeCountDown() - 1);
    EXPECT_TRUE(Button());
    Clock::JumpWallClock(2);
    EXPECT_LE(StarterPackV2Manager::GetTimeCountDown(), 0);
    EXPECT_FALSE(Button());
    EXPECT_FALSE(PopsInANewRun());
}

TEST_F(StarterPackV2Test, APlayerPastTheDeliOrWithAnUnreadableEndNeverGetsIt) {
    DataManager::SetRestaurantLevels(1, 12);
    OpenDeli();
    EXPECT_FALSE(PopsInANewRun());
    EXPECT_FALSE(Button());
    // A refused pop must leave no end time behind, or the pack would count as started.
    EXPECT_EQ(Common().GetString(StarterPackV2Manager::KEY_TIME), "");

    // The deli is locked again so that only the unreadable time can refuse the pop.
    DataManager::GetDataRes(4)->SetUnlockState(0);
    Common().SetString(StarterPackV2Manager::KEY_TIME, "soon");
    EXPECT_FALSE(PopsInANewRun());
    EXPECT_EQ(StarterPackV2Manager::GetTimeCountDown(), -1);
    // The bad text stays as it was: it reads as started and over (-1 left), and is not replaced by
    // a fresh two days.
    EXPECT_EQ(Common().GetString(StarterPackV2Manager::KEY_TIME), "soon");
}

TEST_F(StarterPackV2Test, ABuyPaysUpgradesAndMarksInOneFrameThenFliesAndOpensTheUpgradeScreen) {
    DataManager::SetRestaurantLevels(1, 10);
    // The clock has to be running before the buy; otherwise the missing button further down would
    // prove nothing about the bought mark.
    ASSERT_TRUE(PopsInANewRun());
    ConnectStore();
    const int before = Gems();
    int next = 0;
    int declined = 0;
    const std::vector<TopBarState> map = UITopbarManager::Instance()->topBarStates;
    // The callback stands in for the chain's next window and pushes a top bar, so a bar left
    // behind by this sequence would show in the final comparison.
    const auto pack = PopupManager::Open<StarterPackV2Controller>(UIConstants::UIStarterPackV2, {}, [&] {
        ++next;
        UITopbarManager::Instance()->ShowTopBarShop();
    });
    pack->Init(Data(), POPUP_SHOW_TYPE::AUTO_POP);
    pack->SetOnCloseDontBuy([&] { ++declined; });
    Settle();
    // Guards the later check: a kitchen already fully upgraded would pass it without the purchase
    // doing anything.
    ASSERT_FALSE(GameUtils::IsFullUpgrade(1));
    Tap("btnBuy");
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    // The box only shows what the purchase's frame stored.
    EXPECT_EQ(Gems(), before + 100);
    // Mark, gems and kitchen are all read before the claim is tapped, so quitting at the box loses
    // none of them.
    EXPECT_EQ(Common().GetInt(StarterPackV2Manager::KEY_BUY), 1);
    EXPECT_TRUE(GameUtils::IsFullUpgrade(1));
    EXPECT_FALSE(Button());
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIStarterPackV2));

    ClaimGift();
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIStarterPackV2Collect));
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->IsActivePopup(UIConstants::UIUpgrade); }, 6));
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIStarterPackV2Collect));
    // The chain waits for the upgrade screen to close, not merely for the pack's own window to go.
    EXPECT_EQ(next, 0);
    PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIUpgrade)->OnClickBtnClose();
    // The survey can come up on a later frame, so it is looked for and closed on each try until
    // the chain moves on.
    ASSERT_TRUE(RunUntil([&] {
        if (const auto survey = PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIBuyFeedBack)) {
            survey->OnClickBtnClose();
        }
        return next == 1;
    }));
    // Still 100 more and not 200: neither the claim nor the flight of the goods pays again.
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_EQ(declined, 0);
    // Every screen of the sequence gave its bar back: the chain's next window shows the one it pushed.
    std::vector<TopBarState> expected = map;
    expected.push_back({.showAddGem = true, .showGem = true, .showAllBoost = true});
    EXPECT_EQ(UITopbarManager::Instance()->topBarStates, expected);
}

TEST_F(StarterPackV2Test, AScreenThatCannotOpenDoesNotHoldUpWhatFollowsThePurchase) {
    GameplayManager::CurrentRestaurant = 4;
    int next = 0;
    const auto pack = PopupManager::Open<StarterPackV2Controller>(UIConstants::UIStarterPackV2);
    // A copy, so that the change below does not reach the shared config table.
    StarterPackV2Data data = Data();
    // A restaurant with no upgrades opens no upgrade screen.
    data.upgrade_rest = {77};
    pack->Init(data, POPUP_SHOW_TYPE::CLICK_OPEN);
    pack->m_HideCallBack = [&] { ++next; };
    // Called directly, with no purchase made, to reach the step that opens the upgrade screen.
    pack->PlayFlyAnim();
    Settle();
    EXPECT_TRUE(WasLogged("did not open"));
    if (const auto survey = PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIBuyFeedBack)) {
        survey->OnClickBtnClose();
        Settle();
    }
    EXPECT_EQ(next, 1);
}

TEST_F(StarterPackV2Test, APurchasePaidAfterARestartBooksAsThePackItself) {
    // It buys under the special offer's kind; its record names its own.
    PurchaseRecord record{.purchase_pack = PurchasePack::Special_Offer_V2,
                          .additional_data = Json({{"book_as", StarterPackV2Manager::BOOK_AS},
                                                   {"upgrade_rest", Json::MakeArray({Json(1)})}})};
    // Only hands back the booking action; nothing is stored until it is run below.
    const auto book = Velmora::Purchasing::IAPServiceAlreadyRestored::GetActionForPurchasePack(record);
    ASSERT_TRUE(book.onBuyAction);
    book.onBuyAction();
    EXPECT_EQ(Common().GetInt(StarterPackV2Manager::KEY_BUY), 1);
    EXPECT_TRUE(GameUtils::IsFullUpgrade(1));
    // The offer whose kind the record carries stays unbought, which shows that the record's own
    // name decided the booking.
    EXPECT_EQ(Common().GetInt(SpecialOfferManagerV2::KEY_BUY), 0);
}

}  // namespace
