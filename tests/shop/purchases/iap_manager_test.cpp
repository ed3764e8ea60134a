#include "shop/purchases/iap_manager.h"
#include "data/config/game_config_manager.h"
#include "data/remote/firebase_controller.h"
#include "data/remote/global_remote_config.h"
#include "engine/io/files.h"
#include "server/login/data_login_utils.h"
#include "shop/purchases/iap_service_restore.h"
#include "shop/purchases/purchase_record.h"
#include "support/fake_services.h"
#include "support/reward_test.h"
#include "support/store_test.h"
#include "ui/popups/popup_manager.h"

namespace {

using Velmora::Purchasing::IAPServiceAlreadyRestored;
using Velmora::Purchasing::IAPServiceRestore;

const GameRewards kForty{{{.type = REWARD_TYPE::GEM, .quantity = 40}}};

class PurchaseTest : public RewardTest {
protected:
    PurchaseTest() : store(platform::Store::Replace<ScriptedStore>()) {
        FirebaseController::Instance()->Initialize(nullptr);
    }

    void Connect() {
        IAPManager::Instance()->InitProductPrice();
        ASSERT_TRUE(RunUntil([] { return IAPManager::IsInited(); }));
    }

    void Buy(const std::string& product = "gems_40", const GameRewards& rewards = kForty, Json additional = {}) {
        IAPManager::Instance()->BuyProduct(
            PurchasePack::IAP_Pack, product, rewards, [this] { gemsAtSuccess = Gems(); },
            [this](PurchaseFailureReason reason) { failures.push_back(reason); }, "IAP", true, 1.99f, {}, {},
            additional);
    }

    static int Count(PurchaseState state) {
        return static_cast<int>(std::ranges::count(PurchaseRecords::All(), state, &PurchaseRecord::state));
    }
    static DataCurrency& Currency() { return *DataManager::GetDataCurrency(); }

    ScriptedStore& store;
    RecordedAnalytics& analytics = platform::Analytics::Replace<RecordedAnalytics>();
    int gemsAtSuccess = -1;
    std::vector<PurchaseFailureReason> failures;
};

TEST_F(PurchaseTest, APaidPurchaseIsGrantedInTheFrameOfItsSuccessAndOnlyOnce) {
    Connect();
    Buy();
    ASSERT_EQ(store.asked.size(), 1u);
    EXPECT_TRUE(IAPManager::Instance()->IsProcessingPurchase());
    const platform::StorePurchase paid = store.Paid("T1");
    store.listener->OnPurchaseComplete(paid, true);
    // The goods are in before the window's success runs, and with them the record.
    EXPECT_EQ(gemsAtSuccess, 40);
    EXPECT_EQ(PurchaseRecords::FindByTransaction("T1")->state, PurchaseState::Granted);
    EXPECT_EQ(Currency().BuyInAppCount(), 1);
    EXPECT_FLOAT_EQ(Currency().TotalMoneySpent(), 1.99f);
    EXPECT_EQ(Currency().LastBuyProductId(), "gems_40");
    EXPECT_EQ(analytics.Count("FIRST_PURCHASE"), 1);
    EXPECT_EQ(analytics.Last("BUY_IAP")["price"], "1.99");
    EXPECT_FALSE(IAPManager::Instance()->IsProcessingPurchase());
    // The store may forget it only once the frame that stores the grant has ended.
    EXPECT_TRUE(store.confirmed.empty());
    RunFrames(2);
    EXPECT_EQ(store.confirmed, std::vector<std::string>{"T1"});

    // Reported again, as after a kill before the confirmation: confirmed, not paid.
    store.listener->OnPurchaseComplete(paid, false);
    store.listener->OnPurchaseComplete(paid, true);
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(Currency().BuyInAppCount(), 1);
    EXPECT_EQ(Count(PurchaseState::AwaitingGrant), 0);
    EXPECT_EQ(analytics.Count("FIRST_PURCHASE"), 1);
}

TEST_F(PurchaseTest, AReceiptThatDoesNotVerifyPaysNothing) {
    Connect();
    Buy();
    platform::StorePurchase forged = store.Paid("T1");
    forged.receipt = "good:T2";
    store.listener->OnPurchaseComplete(forged, true);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::Unknown});
    store.listener->OnPurchaseComplete(forged, false);
    EXPECT_EQ(Count(PurchaseState::AwaitingGrant), 0);
    EXPECT_EQ(Count(PurchaseState::Granted), 0);
    EXPECT_TRUE(store.confirmed.empty());
}

TEST_F(PurchaseTest, AStoreThatIsNotReadyReleasesTheCaller) {
    Buy();
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::PurchasingUnavailable});
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIPurchaseCancelled));
    EXPECT_TRUE(store.asked.empty());

    failures.clear();
    IAPManager::Instance()->BuyProduct(
        PurchasePack::IAP_Pack, "", kForty, {}, [this](PurchaseFailureReason r) { failures.push_back(r); }, "", true,
        0);
    EXPECT_TRUE(failures.empty());
}

TEST_F(PurchaseTest, AFailureForgetsTheWindowSoThatALaterPaymentOnlyWaitsForTheGrantStep) {
    Connect();
    Buy();
    store.listener->OnPurchaseFailed("gems_40", platform::StoreFailure::ExistingPurchasePending);
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::ExistingPurchasePending});
    EXPECT_FALSE(IAPManager::Instance()->IsProcessingPurchase());
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIMsgBox));

    // The payment is approved while nothing is being bought.
    store.listener->OnPurchaseComplete(store.Paid("T1"), true);
    EXPECT_EQ(gemsAtSuccess, -1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Count(PurchaseState::AwaitingGrant), 1);
    EXPECT_EQ(analytics.Last("PURCHASE_FAIL")["reason"], "ExistingPurchasePending");

    // And a new purchase may start.
    Buy("gems_110");
    EXPECT_EQ(store.asked.size(), 2u);
}

TEST_F(PurchaseTest, EachFailureTellsThePlayerItsReason) {
    Connect();
    const std::pair<platform::StoreFailure, const char*> cases[] = {
        {platform::StoreFailure::UserCancelled, UIConstants::UIPurchaseCancelled},
        {platform::StoreFailure::PaymentDeclined, UIConstants::UIMsgBox},
        {platform::StoreFailure::Unknown, UIConstants::UIMsgBox},
    };
    for (const auto& [failure, window] : cases) {
        Buy();
        store.listener->OnPurchaseFailed("gems_40", failure);
        EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(window)) << static_cast<int>(failure);
        PopupManager::Instance()->ClearAllPopWindows();
        RunFrames();
    }
    EXPECT_EQ(analytics.Count("PURCHASE_FAIL"), 3);
    EXPECT_EQ(analytics.Last("PURCHASE_FAIL")["location"], "GAMEPLAY");
}

TEST_F(PurchaseTest, TheGrantStepPaysAwaitingRecordsInOrderAndOneBoxAWalk) {
    Connect();
    int booked = 0;
    IAPServiceAlreadyRestored::SetActionForPurchasePack("test_pack", [&](const PurchaseRecord&) {
        return Velmora::Purchasing::ActionForPurchasePack{[&] { ++booked; }};
    });
    Buy("hearts_2h", {}, Json({{"book_as", "test_pack"}}));
    store.listener->OnPurchaseFailed("hearts_2h", platform::StoreFailure::ExistingPurchasePending);
    Buy("gems_40");
    store.listener->OnPurchaseFailed("gems_40", platform::StoreFailure::ExistingPurchasePending);
    PopupManager::Instance()->ClearAllPopWindows();
    store.listener->OnPurchaseComplete(store.Paid("T1", store.asked[0].second), false);
    store.listener->OnPurchaseComplete(store.Paid("T2"), false);
    EXPECT_EQ(Count(PurchaseState::AwaitingGrant), 2);

    int continued = 0;
    IAPManager::CanAutoPop([&] { ++continued; })();
    // Both booked at their table prices, the rewardless one's bookkeeping run, the gems in at once.
    EXPECT_EQ(booked, 1);
    EXPECT_EQ(Currency().BuyInAppCount(), 2);
    EXPECT_FLOAT_EQ(Currency().TotalMoneySpent(), 0.99f + 1.99f);
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(Count(PurchaseState::AwaitingGrant), 0);
    EXPECT_EQ(analytics.Last("IAP_REWARD_FROM_RESTORE")["is_restore"], "1");
    EXPECT_EQ(continued, 0);
    ClaimGift();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Gems(), 40);

    IAPManager::CanAutoPop([&] { ++continued; })();
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(Gems(), 40);
}

TEST_F(PurchaseTest, TheOperatorChoosesForWhomTheGrantStepRuns) {
    DataLoginUtils::SetSyncUserId(77);
    struct Case {
        int enable;
        std::vector<std::string> ids;
        bool runs;
    };
    for (const Case& c : {Case{1, {}, true}, Case{0, {}, false}, Case{0, {"12", "77"}, true}, Case{1, {"12"}, false}}) {
        IAPManager::OnFireBaseGlobalRemoteConfigFetched(
            {.enable_in_app_purchase_restore = c.enable, .user_ids_off_restore = c.ids});
        EXPECT_EQ(IAPServiceRestore::IsEnabled(), c.runs) << c.enable << " " << c.ids.size();
    }
}

TEST_F(PurchaseTest, PricesComeFromTheStoreThenTheLastRunThenTheTable) {
    EXPECT_EQ(IAPManager::GetIAPData("gems_40").price, "$1.99");
    EXPECT_EQ(IAPManager::GetIAPData("gems_40").productName, "Unknown");
    EXPECT_EQ(IAPManager::GetIAPData("no_such_pack").price, "");
    store.catalogue = {{"gems_40", true, Decimal::FromText("1500"), "KRW", "Gems (Velmora)"},
                       {"gems_110", false, Decimal::FromText("5"), "EUR", "Hidden"}};
    store.offersNothing = true;
    Connect();
    const IAPData gems = IAPManager::GetIAPData("gems_40");
    EXPECT_EQ(gems.price, "₩1,500");
    EXPECT_EQ(gems.productName, "Gems");
    EXPECT_EQ(IAPManager::currency, "₩");
    EXPECT_TRUE(IAPManager::IsProductInited("gems_40"));
    EXPECT_FALSE(IAPManager::IsProductInited("gems_110"));
    EXPECT_EQ(IAPManager::GetIAPData("gems_110").price, "$4.99");
    const Json cache = Json::Parse(Files::Read(Files::DataPath("iap.json")));
    EXPECT_EQ(cache["gems_40"]["price"].AsString(), "₩1,500");
    EXPECT_FALSE(cache.Has("gems_110"));
}

TEST_F(PurchaseTest, AStoreWithNothingToSellRaisesThePricesEventOnce) {
    store.offersNothing = true;
    int raised = 0;
    IAPManager::onIAPEvent.Add(Callback<>([&] {
        ++raised;
        (void)IAPManager::GetIAPData("gems_40");
    }));
    Connect();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(IAPManager::GetIAPData("gems_40").price, "$1.99");
    EXPECT_FALSE(Files::Exists(Files::DataPath("iap.json")));
    IAPManager::onIAPEvent.RemoveAll(nullptr);
}

}  // namespace
