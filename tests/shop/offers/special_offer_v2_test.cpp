/*
 * Covers the second special offer: when its timer starts and ends, when it opens by itself, when
 * its reminder is scheduled, and what its purchase pays and records. Its start time and purchase
 * mark are kept in the common save data, while the last active time is also held parsed in memory
 * and has to be dropped to act out a new run. Asking for the button is what starts the timer, so
 * most tests ask once before they open the window. The last test measures the window's labels
 * against the gems actually paid and the shop's own packs.
 */
#include "data/config/game_config_manager.h"
#include "data/save/data_common.h"
#include "data/save/data_restaurant.h"
#include "engine/net/network.h"
#include "foundation/time/date_time_utils.h"
#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "platform/local_notifications.h"
#include "server/network/internet_manager.h"
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"
#include "shop/purchases/iap_service_restore.h"
#include "shop/purchases/purchase_record.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "shop/special_offers/table_special_offer_v2.h"
#include "shop/special_offers/ui_special_offer_v2.h"
#include "shop/store/table_iap.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// The shipped table: both gates at the sushi bar's level 4, a second pop at its level 12, three days, two days away.
class SpecialOfferV2Test : public RewardTest {
protected:
    SpecialOfferV2Test() {
        DataManager::GetDataRes(4)->SetUnlockState(1);
        // The parsed time outlives a test, so it is dropped before each one.
        SpecialOfferManagerV2::ResetParseLastTimeActive();
        // A server on this machine reads as a connection.
        Settings::Set("server_url", "http://127.0.0.1:9");
        engine::Network::SetEnabled(true);
        InternetManager::Instance();
    }
    ~SpecialOfferV2Test() override { engine::Network::SetEnabled(false); }

    static DataCommon& Common() { return *DataManager::GetDataModel().common; }
    static const TableSpecialOfferV2& Table() { return *GameConfigManager::Instance()->tableSpecialOfferV2; }
    static bool Button() {
        // The time left is handed back through the argument and ignored here. The question is not
        // a pure one: the first one past the gate writes the start time, and the first one after
        // the end starts the other offer's cool-down.
        int left = 0;
        return SpecialOfferManagerV2::CanShowBtn(left);
    }
    // Runs the chain's step and tells whether the window opened in place of the next step.
    bool Pops() {
        bool next = false;
        SpecialOfferManagerV2::CanAutoPopup([&] { next = true; })();
        const bool open = PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOfferV2);
        // The window is destroyed at once, so repeated calls in a test each start without one.
        if (open) PopupManager::Instance()->DestroyUIPopup(UIConstants::UISpecialOfferV2);
        EXPECT_NE(open, next);
        return open;
    }
};

TEST_F(SpecialOfferV2Test, TheTimerStartsAtTheFirstQuestionPastTheGateAndEndsForGood) {
    DataManager::SetRestaurantLevels(4, 2);
    EXPECT_FALSE(Button());
    EXPECT_FALSE(Pops());
    // Asking below the gate must not start the timer, or the days would run out before the player
    // could see the offer.
    EXPECT_EQ(Common().GetString(SpecialOfferManagerV2::KEY_TIME), "");
    // The number counts levels won, so 3 means that level 4 is open, which is the gate.
    DataManager::SetRestaurantLevels(4, 3);
    EXPECT_TRUE(Button());
    EXPECT_NEAR(SpecialOfferManagerV2::GetTimeRemaining(), Table().count_down, 1);
    Clock::JumpWallClock(Table().count_down + 1);
    EXPECT_FALSE(Button());
    EXPECT_FALSE(Pops());
    // Its end starts the purchaser offer's cool-down, once.
    const std::string cooled = Common().GetString(DynamicOfferPurchaser::KEY_COOL_DOWN_TIME_SPECIAL_OFFER);
    EXPECT_NE(cooled, "");
    // A minute later a second stamp would read differently, so an unchanged text shows that the
    // cool-down was started only once.
    Clock::JumpWallClock(60);
    EXPECT_FALSE(Button());
    EXPECT_EQ(Common().GetString(DynamicOfferPurchaser::KEY_COOL_DOWN_TIME_SPECIAL_OFFER), cooled);

    // An unreadable start is an offer that is over, and is never started again.
    Common().SetString(SpecialOfferManagerV2::KEY_TIME, "soon");
    EXPECT_FALSE(Button());
    EXPECT_EQ(Common().GetString(SpecialOfferManagerV2::KEY_TIME), "soon");
}

TEST_F(SpecialOfferV2Test, ItPopsFirstThenAtTheExactLevelThenAfterAnAbsence) {
    DataManager::SetRestaurantLevels(4, 3);
    // Starts the timer, so that the pops below are refused or allowed by their own rules.
    ASSERT_TRUE(Button());
    EXPECT_TRUE(Pops());
    EXPECT_TRUE(SpecialOfferManagerV2::IsAutoPopup());
    // The first pop has been used up, and neither the level nor an absence gives a reason for
    // another.
    EXPECT_FALSE(Pops());
    DataManager::SetRestaurantLevels(4, 12);
    EXPECT_TRUE(Pops());
    // Reaching the level pops once, and staying on it does not pop again.
    EXPECT_FALSE(Pops());

    // Away for the interval exactly pops; a second less does not.
    SpecialOfferManagerV2::SetLastTimeActive();
    Clock::JumpWallClock(Table().auto_popup_interval - 1);
    // Dropping the parsed time acts out a restart: the next question reads the saved time again
    // and measures the absence from it.
    SpecialOfferManagerV2::ResetParseLastTimeActive();
    EXPECT_FALSE(Pops());
    // One more second makes the absence exactly the interval, which is enough.
    Clock::JumpWallClock(1);
    SpecialOfferManagerV2::ResetParseLastTimeActive();
    EXPECT_TRUE(Pops());
    // The pop drops the cache; the heartbeat of this run then holds it back.
    SpecialOfferManagerV2::SetLastTimeActive();
    EXPECT_FALSE(Pops());

    // A player who pays for anything loses the offer at once.
    DataManager::GetDataCurrency()->SetInt("total_buy_iap", 1);
    EXPECT_FALSE(Button());
    // The absence is measured afresh, and the purchase alone must still refuse the pop.
    SpecialOfferManagerV2::ResetParseLastTimeActive();
    EXPECT_FALSE(Pops());
}

TEST_F(SpecialOfferV2Test, TheReminderComesAnHourBeforeTheEndUnlessLessIsLeft) {
    auto& reminders = platform::LocalNotifications::Get();
    DataManager::SetRestaurantLevels(4, 3);
    // Places the start so that exactly two hours remain: start plus countdown is now + 7200
    // seconds. The reminder, an hour before the end, is then due in 7200 - 3600 = 3600 seconds.
    Common().SetString(SpecialOfferManagerV2::KEY_TIME,
                       DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(7200 - Table().count_down)));
    const size_t before = reminders.Scheduled().size();
    SpecialOfferManagerV2::CheckPushNotification();
    ASSERT_EQ(reminders.Scheduled().size(), before + 1);
    EXPECT_NEAR((reminders.Scheduled().back().fireTime - DateTime::Now()).TotalSeconds(), 3600, 1);
    // Now just an hour is left and the reminder's moment has come, so a second check must schedule
    // nothing.
    Clock::JumpWallClock(3600);
    SpecialOfferManagerV2::CheckPushNotification();
    EXPECT_EQ(reminders.Scheduled().size(), before + 1);
}

TEST_F(SpecialOfferV2Test, ABuyPaysAndBooksTheOfferInOneFrameAndTheGrantStepBooksALatePurchaseAlike) {
    DataManager::SetRestaurantLevels(4, 3);
    ASSERT_TRUE(Button());
    ConnectStore();
    // Counts the calls made when the window closes without a purchase. It must stay at zero after
    // a buy.
    int declined = 0;
    const auto offer = PopupManager::Open<UISpecialOfferV2>(UIConstants::UISpecialOfferV2);
    offer->SetOpenType(POPUP_SHOW_TYPE::AUTO_POP);
    offer->SetOnCloseDontBuy([&] { ++declined; });
    Settle();
    EXPECT_EQ(offer->txtSalePrice->GetText(), "$3.98");
    Tap("btnBuy");
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    // The full balance, not a difference: the account starts this test with no gems.
    EXPECT_EQ(Gems(), 80);
    EXPECT_EQ(Common().GetInt(SpecialOfferManagerV2::KEY_BUY), 1);
    // Buying starts the purchaser offer's cool-down, just as running out does.
    EXPECT_NE(Common().GetString(DynamicOfferPurchaser::KEY_COOL_DOWN_TIME_SPECIAL_OFFER), "");
    ClaimGift();
    ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOfferV2); }));
    EXPECT_EQ(Gems(), 80);
    EXPECT_EQ(declined, 0);
    EXPECT_FALSE(Button());

    // Paid while the game was gone: the grant step books it as the window would.
    Common().SetInt(SpecialOfferManagerV2::KEY_BUY, 0);
    const auto book = Velmora::Purchasing::IAPServiceAlreadyRestored::GetActionForPurchasePack(
        {.purchase_pack = PurchasePack::Special_Offer_V2});
    ASSERT_TRUE(book.onBuyAction);
    book.onBuyAction();
    EXPECT_EQ(Common().GetInt(SpecialOfferManagerV2::KEY_BUY), 1);
}

// Every number the window shows is measured against what the buy pays and what the same money buys in the shop.
TEST_F(SpecialOfferV2Test, TheWindowsNumbersAreWhatTheBuyPays) {
    DataManager::SetRestaurantLevels(4, 3);
    ASSERT_TRUE(Button());
    ConnectStore();
    const auto& packs = GameConfigManager::Instance()->tableIAP->datas;
    // Prices are floats, so they are compared to within half a cent instead of for equality.
    const auto regular = std::ranges::find_if(packs, [&](const IAPItemCfg& pack) {
        return pack.productId.starts_with("gems_") && std::abs(pack.price - Table().price) < 0.005f;
    });
    ASSERT_NE(regular, packs.end()) << "a gem pack of the shop at the offer's price";
    const int regularGems = regular->rewards.config.at(0).quantity;

    const auto offer = PopupManager::Open<UISpecialOfferV2>(UIConstants::UISpecialOfferV2);
    Settle();
    // The labels are read before the buy, while the window still stands as the player sees it.
    const std::string bonus = offer->txtGem->GetText();
    const std::string sale = offer->txtSale->GetText();
    const std::string price = offer->txtPrice->GetText(), before = offer->txtSalePrice->GetText();
    EXPECT_EQ(offer->txtGem2->GetText(), bonus);
    Tap("btnBuy");
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    // This equals the gems paid only because the balance was empty before the buy.
    const int paid = Gems();

    EXPECT_EQ(price, "$1.99");
    EXPECT_EQ(bonus, Strings::ToString(paid - regularGems)) << "the gems beyond the shop's pack are the bonus";
    // With 80 gems paid against 40 in the shop's pack, the bonus is 40 gems and the sale reads 100
    // * 40 / 40 = 100%. The struck price is then 1.99 * 80 / 40 = $3.98.
    EXPECT_EQ(sale, Format("{}% bonus", 100 * (paid - regularGems) / regularGems));
    EXPECT_EQ(before, Format("${:.2f}", Table().price * paid / regularGems)) << "what the gems cost in the shop";
}

}  // namespace
