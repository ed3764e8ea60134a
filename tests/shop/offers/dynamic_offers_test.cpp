#include "app/map/world_map_ui_controller.h"
#include "data/config/game_config_manager.h"
#include "data/remote/firebase_controller.h"
#include "data/save/data_common.h"
#include "data/save/data_restaurant.h"
#include "foundation/time/date_time_utils.h"
#include "harness/fake_services.h"
#include "harness/map_test.h"
#include "harness/reward_test.h"
#include "level/play/gameplay_manager.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"
#include "shop/dynamic_offers/table_dynamic_offer.h"
#include "shop/dynamic_offers/ui_dynamic_offer_button.h"
#include "shop/purchases/iap_service_restore.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// The shipped rows: for players who never paid from the deli's level 15, below 10 gems, a new window after 15
// attempts; for paying players from the deli's level 8, below 30 gems, after 5 active days, five days apart.
class DynamicOffersTest : public RewardTest {
protected:
    DynamicOffersTest() {
        DataManager::GetDataRes(4)->SetUnlockState(1);
        DataManager::SetRestaurantLevels(4, 15);
        DataManager::GetDataCurrency()->SetGems(5);
    }

    static DataCommon& Common() { return *DataManager::GetDataModel().common; }
    template <class Offer>
    bool Pops(const char* window) {
        bool next = false;
        Offer::CanAutoPopup([&] { next = true; })();
        const bool open = PopupManager::Instance()->IsActivePopup(window);
        if (open) PopupManager::Instance()->DestroyUIPopup(window);
        EXPECT_NE(open, next);
        return open;
    }
    bool NonPurchaserPops() { return Pops<DynamicOfferNonPurchaser>(UIConstants::UIDynamicOffer); }
    bool PurchaserPops() { return Pops<DynamicOfferPurchaser>(UIConstants::UIDynamicOfferPurchaser); }
    // The special offer has popped up and run out.
    static void SpecialOfferOver() {
        Common().SetInt(SpecialOfferManagerV2::KEY_AUTO_POP, 1);
        Common().SetString(SpecialOfferManagerV2::KEY_TIME,
                           DateTimeUtils::ToStringFormatExact(DateTime::Now().AddDays(-4)));
    }
};

TEST_F(DynamicOffersTest, ForPlayersWhoNeverPaidItComesAfterTheSpecialOfferThenByAttemptsAndDays) {
    EXPECT_FALSE(NonPurchaserPops()) << "the special offer has not popped up";
    SpecialOfferOver();
    DataManager::GetDataCurrency()->SetGems(10);
    EXPECT_FALSE(NonPurchaserPops()) << "not short of gems";
    DataManager::GetDataCurrency()->SetGems(9);
    EXPECT_TRUE(NonPurchaserPops());
    double left = 0;
    EXPECT_TRUE(DynamicOfferNonPurchaser::CanShowBtn(left));
    EXPECT_NEAR(left, 86400, 1);
    EXPECT_FALSE(NonPurchaserPops()) << "once a day";

    // Within its window: the next day, or after enough attempts.
    for (int attempt = 0; attempt < 15; ++attempt) DynamicOfferNonPurchaser::IncreaseLevelAttemptCount();
    EXPECT_TRUE(NonPurchaserPops());
    EXPECT_EQ(DynamicOfferNonPurchaser::GetLevelAttemptCount(), 0);
    Clock::JumpWallClock(86401);
    EXPECT_FALSE(DynamicOfferNonPurchaser::CanShowBtn(left));
    EXPECT_FALSE(NonPurchaserPops()) << "a new window waits for the attempts";
    for (int attempt = 0; attempt < 15; ++attempt) DynamicOfferNonPurchaser::IncreaseLevelAttemptCount();
    EXPECT_TRUE(NonPurchaserPops());
    EXPECT_TRUE(DynamicOfferNonPurchaser::autoPopup);
    EXPECT_TRUE(DynamicOfferNonPurchaser::CanShowBtn(left));

    // Bought, through its window or paid later, the window is done.
    Velmora::Purchasing::IAPServiceAlreadyRestored::GetActionForPurchasePack(
        {.purchase_pack = PurchasePack::Dynamic_Offer_NonPurchaser})
        .onBuyAction();
    EXPECT_FALSE(DynamicOfferNonPurchaser::CanShowBtn(left));
    EXPECT_FALSE(DynamicOfferNonPurchaser::IsAvailableForShow());
}

// A window that saved data already runs before the first show is reminded of once a day, whatever the gems.
TEST_F(DynamicOffersTest, AWindowRunningBeforeTheFirstShowRemindsWhateverTheGems) {
    SpecialOfferOver();
    DataManager::GetDataCurrency()->SetGems(50);
    Common().SetString(DynamicOfferNonPurchaser::KEY_TIME,
                       DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(-60)));
    EXPECT_TRUE(NonPurchaserPops());
    EXPECT_EQ(Common().GetInt(DynamicOfferNonPurchaser::KEY_AUTO_POPUP), 0);
    EXPECT_FALSE(NonPurchaserPops()) << "once a day";
}

// The first pop-up takes the limit of the restaurant the map shows; the interstitials' question keeps the plain one.
TEST_F(DynamicOffersTest, TheFirstPopUpTakesTheRestaurantsOwnGemLimit) {
    SpecialOfferOver();
    DataManager::GetDataCurrency()->SetGems(12);
    DynamicOfferNonPurchaser::autoPopup = false;
    Gameplay::GameplayManager::CurrentRestaurant = 4;
    EXPECT_FALSE(NonPurchaserPops()) << "10 gems at most in the deli";
    EXPECT_FALSE(DynamicOfferNonPurchaser::IsAvailableForShow());
    Gameplay::GameplayManager::CurrentRestaurant = 5;
    EXPECT_FALSE(DynamicOfferNonPurchaser::IsAvailableForShow()) << "the gate knows no restaurant";
    EXPECT_TRUE(NonPurchaserPops()) << "20 gems at most in restaurant 5";
    EXPECT_EQ(Common().GetInt(DynamicOfferNonPurchaser::KEY_AUTO_POPUP), 1);
    // Only a later pop-up spares the next win its interstitial.
    EXPECT_FALSE(DynamicOfferNonPurchaser::autoPopup);
}

// The window reports its show once, with the show type of whoever opened it.
TEST_F(DynamicOffersTest, ItsWindowReportsOneShowWithTheOpenersShowType) {
    RecordedAnalytics& analytics = platform::Analytics::Replace<RecordedAnalytics>();
    FirebaseController::Instance()->Initialize(nullptr);
    RunFrames(2);
    SpecialOfferOver();
    bool next = false;
    DynamicOfferNonPurchaser::CanAutoPopup([&] { next = true; })();
    Settle();
    ASSERT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIDynamicOffer));
    EXPECT_FALSE(next);
    EXPECT_EQ(analytics.Count("IAP_POPUP_SHOW"), 1);
    EXPECT_EQ(analytics.Last("IAP_POPUP_SHOW")["show_type"], "AUTO_POP");
    EXPECT_EQ(analytics.Last("IAP_POPUP_SHOW")["show_name"], "DYNAMIC_OFFER_NON_PURCHASER");
}

TEST_F(DynamicOffersTest, ForPayingPlayersItWaitsForActiveDaysAndTheCoolDowns) {
    DataManager::GetDataCurrency()->SetInt("total_buy_iap", 1);
    DynamicOfferPurchaser::ResetActiveDayCount();
    for (int day = 0; day < 4; ++day) {
        Clock::JumpWallClock(86400);
        DynamicOfferPurchaser::CountActiveDayCount();
        DynamicOfferPurchaser::CountActiveDayCount();
    }
    EXPECT_EQ(DynamicOfferPurchaser::GetActiveDayCount(), 4);
    EXPECT_FALSE(PurchaserPops());
    Clock::JumpWallClock(86400);
    DynamicOfferPurchaser::CountActiveDayCount();
    // The special offer's end holds it back for a cool-down.
    DynamicOfferPurchaser::SetCoolDownTimeFromSpecialOffer();
    EXPECT_FALSE(PurchaserPops());
    Clock::JumpWallClock(432001);
    EXPECT_TRUE(PurchaserPops());
    double left = 0;
    EXPECT_TRUE(DynamicOfferPurchaser::CanShowBtn(left));

    // Run out unsold, the button starts the cool-down before the next window.
    Clock::JumpWallClock(86401);
    EXPECT_FALSE(DynamicOfferPurchaser::CanShowBtn(left));
    EXPECT_GT(DynamicOfferPurchaser::GetCoolDownTime(), 0);
    EXPECT_FALSE(PurchaserPops());
    Clock::JumpWallClock(432001);
    EXPECT_TRUE(PurchaserPops());
    DynamicOfferPurchaser::OnBuy();
    EXPECT_FALSE(DynamicOfferPurchaser::CanShowBtn(left));
}

// The map button counts the window down, says it is nearly over in its last hour, and goes when it ends.
TEST_F(MapTest, TheNonPurchaserButtonCountsDownItsWindow) {
    Unlock(4);
    DataManager::SetRestaurantLevels(4, 15);
    DataManager::GetDataModel().common->SetInt(DynamicOfferNonPurchaser::KEY_AUTO_POPUP, 1);
    const int window = GameConfigManager::Instance()->tableDynamicOffer->non_purchaser_data.count_down;
    const auto startedAgo = [](int seconds) {
        DataManager::GetDataModel().common->SetString(
            DynamicOfferNonPurchaser::KEY_TIME,
            DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(-seconds)));
    };
    startedAgo(window - 7205);
    EnterMap();
    const Ref<UIDynamicOfferButton> button = Hud()->uiDynamicOfferButton;
    button->UpdateUi();
    RunFor(0.1f);
    ASSERT_TRUE(button->IsActiveSelf());
    EXPECT_TRUE(button->txtTime->GetText().starts_with("02:00:0")) << button->txtTime->GetText();
    EXPECT_EQ(button->txtSale->GetText(), "-60%");
    ASSERT_TRUE(button->redDot);
    EXPECT_TRUE(button->redDot->IsActiveSelf());
    button->OnClickButton();
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIDynamicOffer));
    EXPECT_FALSE(button->redDot->IsActiveSelf());
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIDynamicOffer);
    startedAgo(window - 3599);
    RunFor(1.1f);
    EXPECT_EQ(button->txtTime->Term(), WorldMapUIController::KeyMultiHurryUp);
    startedAgo(window);
    RunFor(1.1f);
    EXPECT_FALSE(button->IsActiveSelf());
}

}  // namespace
