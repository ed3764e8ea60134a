/*
 * Checks when the flavor pack pops up by itself, when its map button shows, how a purchase is
 * booked and what the top bar holds as one popup follows another. The pack's state lies in shared
 * saved data, mainly its start under KEY_TIME and its purchase under KEY_BUY, and the tests write
 * these directly or move the wall clock to let days pass. Pops runs one step of the popup chain,
 * and a first successful pop is also what starts the pack's time.
 */
#include "data/config/game_config_manager.h"
#include "data/save/data_common.h"
#include "engine/net/network.h"
#include "foundation/time/date_time_utils.h"
#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "server/network/internet_manager.h"
#include "shop/dynamic_offers/table_dynamic_offer.h"
#include "shop/dynamic_offers/ui_dynamic_offer.h"
#include "shop/flavor_pack/flavor_pack_manager.h"
#include "shop/flavor_pack/table_flavor_pack.h"
#include "shop/flavor_pack/ui_flavor_pack.h"
#include "shop/purchases/iap_service_restore.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// The shipped pack opens from the café's level 16 on, for three days.
class FlavorPackTest : public RewardTest {
protected:
    // Starts at level 15, one short of the opening level, so a test has to raise it to 16 before
    // the pack can appear. The server address is pointed at the local machine before the network
    // is switched on.
    FlavorPackTest() {
        DataManager::SetRestaurantLevels(1, 15);
        Settings::Set("server_url", "http://127.0.0.1:9");
        engine::Network::SetEnabled(true);
        InternetManager::Instance();
    }
    // The switch is static and outlives the fixture, so it is turned off again for whatever test
    // runs next.
    ~FlavorPackTest() override { engine::Network::SetEnabled(false); }

    static DataCommon& Common() { return *DataManager::GetDataModel().common; }
    static FlavorPackData& Pack() { return GameConfigManager::Instance()->tableFlavorPack->data; }
    static bool Button() {
        int left = 0;
        return FlavorPackManager::CanShowBtn(left);
    }
    // CanAutoPopup returns the chain's step, which is run at once. It must either open the window
    // or call the next step; doing both or neither fails the check. The window is destroyed so
    // that the next call starts without it.
    bool Pops() {
        bool next = false;
        FlavorPackManager::CanAutoPopup([&] { next = true; })();
        const bool open = PopupManager::Instance()->IsActivePopup(UIConstants::UIFlavorPack);
        if (open) PopupManager::Instance()->DestroyUIPopup(UIConstants::UIFlavorPack);
        EXPECT_NE(open, next);
        return open;
    }
    // Moves the clock to that hour of the day after today's.
    static void NextDayAt(int hour) {
        // Works out the seconds left today and adds the wanted hour. At 15:00, 54000 seconds are
        // gone and 32400 are left, so NextDayAt(9) jumps 32400 + 32400 = 64800 seconds.
        const DateTime now = DateTime::Now();
        const double toMidnight =
            86400 - (now - DateTimeUtils::GetTomorrowTimeStamp().AddSeconds(-86399)).TotalSeconds();
        Clock::JumpWallClock(toMidnight + hour * 3600.0);
    }
};

TEST_F(FlavorPackTest, ItPopsOnceADayWhileItsTimeLastsAndNeverAfter) {
    Pack().count_down = 86400;
    EXPECT_FALSE(Pops());
    DataManager::SetRestaurantLevels(1, 16);
    EXPECT_FALSE(Button()) << "no time runs before the first pop-up";
    // A fixed morning hour keeps the one hour jump below within the same day, whenever the test is
    // run.
    NextDayAt(10);
    EXPECT_TRUE(Pops());
    EXPECT_TRUE(Button());
    Clock::JumpWallClock(3600);
    EXPECT_FALSE(Pops());
    NextDayAt(9);
    EXPECT_TRUE(Pops());
    EXPECT_FALSE(Pops());
    // From 10:00 to 09:00 the next day is 23 hours; 3601 seconds more make a day and one second,
    // just past count_down.
    Clock::JumpWallClock(3601);
    EXPECT_FALSE(Button());
    NextDayAt(9);
    EXPECT_FALSE(Pops());
}

TEST_F(FlavorPackTest, AnUnreadableStartOrAnyPurchaseEndsThePack) {
    DataManager::SetRestaurantLevels(1, 16);
    ASSERT_TRUE(Pops());
    EXPECT_TRUE(Button());
    Common().SetString(FlavorPackManager::KEY_TIME, "tomorrow");
    // A new day comes first, so that the rule of one pop-up a day cannot be the reason for the
    // refusal.
    NextDayAt(10);
    EXPECT_FALSE(Pops());
    EXPECT_FALSE(Button());

    // A readable start brings the button back, so the bad one had not ended the pack for good.
    Common().SetString(FlavorPackManager::KEY_TIME, DateTimeUtils::ToStringFormatExact(DateTime::Now()));
    EXPECT_TRUE(Button());
    DataManager::GetDataCurrency()->SetTotalMoneySpent(0.99f);
    EXPECT_FALSE(Button());
    NextDayAt(10);
    EXPECT_FALSE(Pops());
}

TEST_F(FlavorPackTest, AShortRewardListShowsWhatItHoldsAndABuyBooksThePackInItsFrame) {
    DataManager::SetRestaurantLevels(1, 16);
    Pack().rewards = {{.type = REWARD_TYPE::HEART, .quantity = 3600}};
    // This starts the pack's time but also destroys the window, so the test opens another one
    // itself.
    ASSERT_TRUE(Pops());
    ConnectStore();
    const auto pack = PopupManager::Open<UIFlavorPack>(UIConstants::UIFlavorPack);
    Settle();
    EXPECT_EQ(pack->txtHeart->GetText(), "1h");
    // The list holds no gems, so their label must be empty rather than keep an old amount.
    EXPECT_EQ(pack->txtGem->GetText(), "");
    EXPECT_EQ(pack->txtSalePrice->GetText(), "$6.63");
    Tap("btnBuy");
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    // Booked while the gift box still waits to be claimed.
    EXPECT_EQ(Common().GetInt(FlavorPackManager::KEY_BUY), 1);
    // The box keeps its own title; the thank-you terms it is handed show nowhere.
    EXPECT_EQ(drive::TextOf("objTitleShowReward"), I18nManager::GetTextI18n("UIGameReward/title"));
    EXPECT_FALSE(Shows("txtTitle2"));
    ClaimGift();
    EXPECT_FALSE(Button());

    // Paid while the game was gone: the grant step books it alike.
    Common().SetInt(FlavorPackManager::KEY_BUY, 0);
    // KEY_BUY is back at 0, so only the restore action for Beginner_Pack can set it to 1 here.
    Velmora::Purchasing::IAPServiceAlreadyRestored::GetActionForPurchasePack(
        {.purchase_pack = PurchasePack::Beginner_Pack})
        .onBuyAction();
    EXPECT_EQ(Common().GetInt(FlavorPackManager::KEY_BUY), 1);
}

TEST_F(FlavorPackTest, TheChainsNextOfferShowsTheTopBarItAsksFor) {
    DataManager::SetRestaurantLevels(1, 16);
    const std::vector<TopBarState> map = UITopbarManager::Instance()->topBarStates;
    // The chain's next step after the pack: the gem top-up, which shows gems alone.
    FlavorPackManager::CanAutoPopup([] {
        // Runs only once the pack is closed; until then the pack is the active popup.
        const auto offer = PopupManager::Open<UIDynamicOffer>(UIConstants::UIDynamicOffer);
        offer->InitData(GameConfigManager::Instance()->tableDynamicOffer->non_purchaser_data,
                        POPUP_SHOW_TYPE::AUTO_POP);
    })();
    Settle();
    ASSERT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIFlavorPack));
    EXPECT_TRUE(UITopbarManager::Instance()->topBarStates.back().showAllBoost);
    Tap("btnClose");
    Settle();
    ASSERT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIDynamicOffer));
    // Comparing the whole stack shows that the pack's own entry was removed, not just covered by
    // the new one.
    std::vector<TopBarState> gemsAlone = map;
    gemsAlone.push_back({.showGem = true, .blockClick = true});
    EXPECT_EQ(UITopbarManager::Instance()->topBarStates, gemsAlone);
    Tap("btnClose");
    Settle();
    EXPECT_EQ(UITopbarManager::Instance()->topBarStates, map);
}

}  // namespace
