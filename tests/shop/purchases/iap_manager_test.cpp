/*
 * Tests the purchase manager against a scripted store, with each test playing the store's part by
 * calling the listener itself. A purchase is asked for, then reported as paid or failed; a payment
 * whose window still waits is granted at once, while a later one is kept as an awaiting record
 * until the grant step that CanAutoPop returns. The store gets its confirmation only after the
 * grant has been saved. Other tests cover where prices come from, how late purchases are booked,
 * and the analytics and thanks that follow from total spending.
 */
#include "shop/purchases/iap_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/remote/firebase_controller.h"
#include "data/remote/global_remote_config.h"
#include "data/save/data_common.h"
#include "engine/io/files.h"
#include "harness/fake_services.h"
#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "server/login/data_login_utils.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "shop/purchases/iap_service_restore.h"
#include "shop/purchases/purchase_record.h"
#include "shop/purchases/purchase_unicorn_controller.h"
#include "ui/popups/popup_manager.h"

namespace {

using Velmora::Purchasing::IAPServiceAlreadyRestored;
using Velmora::Purchasing::IAPServiceRestore;

const GameRewards kForty{{{.type = REWARD_TYPE::GEM, .quantity = 40}}};

// Holds the scripted store and the recording analytics, and keeps the outcome of purchases made
// through Buy. Nothing is connected at the start, so a test that leaves out Connect sees the
// manager as it is before the store is ready.
class PurchaseTest : public RewardTest {
protected:
    // The members are initialised before this body runs, so both the scripted store and the
    // recording analytics are in place when Firebase is initialised and the first frames run.
    PurchaseTest() : store(platform::Store::Replace<ScriptedStore>()) {
        FirebaseController::Instance()->Initialize(nullptr);
        RunFrames();
    }

    // The ASSERT leaves only this helper when it fails, so the calling test still goes on, already
    // marked as failed.
    void Connect() {
        IAPManager::Instance()->InitProductPrice();
        ASSERT_TRUE(RunUntil([] { return IAPManager::IsInited(); }));
    }

    // Only asks the store: the outcome comes when the test calls the listener. The success
    // callback notes the gems at that very moment, which lets a test tell goods granted before the
    // window's success from goods granted after it. Keys in additional, such as book_as, can steer
    // how a late purchase is booked.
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
    // The value -1 means that the success callback has not run, which a plain 0 could not tell
    // apart from a success with no gems granted.
    int gemsAtSuccess = -1;
    std::vector<PurchaseFailureReason> failures;
};

// Follows one payment from request to confirmation, and then repeats the report. The transaction
// id is what makes the grant happen once: a second report of T1 finds its record Granted and must
// change neither the gems nor the purchase count nor the first-purchase event.
TEST_F(PurchaseTest, APaidPurchaseIsGrantedInTheFrameOfItsSuccessAndOnlyOnce) {
    Connect();
    Buy();
    ASSERT_EQ(store.asked.size(), 1u);
    EXPECT_TRUE(IAPManager::Instance()->IsProcessingPurchase());
    const platform::StorePurchase paid = store.Paid("T1");
    // No frame runs between this call and the checks below, so the grant, the record, the
    // bookkeeping and the end of processing all have to happen inside the listener's call.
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
    // Sent with both values of the flag, since neither may lead to a second grant.
    store.listener->OnPurchaseComplete(paid, true);
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(Currency().BuyInAppCount(), 1);
    EXPECT_EQ(Count(PurchaseState::AwaitingGrant), 0);
    EXPECT_EQ(analytics.Count("FIRST_PURCHASE"), 1);
}

// A window that closed before the payment came back may fail as it shows the success: the payment is still granted
// once, ends its processing and is confirmed to the store.
TEST_F(PurchaseTest, AWindowThatFailsToShowTheSuccessLeavesThePaymentGrantedAndConfirmed) {
    Connect();
    // The exception must stay inside the manager. If it got out of the listener's call, the steps
    // after the window's success, ending the processing and confirming to the store, would be
    // skipped.
    IAPManager::Instance()->BuyProduct(
        PurchasePack::IAP_Pack, "gems_40", kForty, [] { throw std::runtime_error("the window's parts are gone"); },
        [](PurchaseFailureReason) {}, "IAP", true, 1.99f, {}, {}, {});
    store.listener->OnPurchaseComplete(store.Paid("T1"), true);
    EXPECT_EQ(Gems(), 40);
    EXPECT_FALSE(IAPManager::Instance()->IsProcessingPurchase());
    RunFrames(2);
    EXPECT_EQ(store.confirmed, std::vector<std::string>{"T1"});
}

// Confirming tells the store to forget the payment, so it must wait for a save that worked. If the
// write failed and the store had been told, a restart would have neither the gems on disk nor a
// payment to report again.
TEST_F(PurchaseTest, AfterAFailedWriteOfTheSaveTheStoreForgetsNothingUntilTheNextStart) {
    Connect();
    Prefs::Troubled().Raise(Prefs::Trouble::CannotWrite, "prefs.db");
    Buy();
    store.listener->OnPurchaseComplete(store.Paid("T1"), true);
    RunFrames(3);
    EXPECT_TRUE(store.confirmed.empty());
    // The next start finds it granted, and confirms it.
    store.listener->OnPurchaseComplete(store.Paid("T1"), false);
    EXPECT_EQ(store.confirmed, std::vector<std::string>{"T1"});
    EXPECT_EQ(Gems(), 40);
}

TEST_F(PurchaseTest, AReceiptThatDoesNotVerifyPaysNothing) {
    Connect();
    Buy();
    platform::StorePurchase forged = store.Paid("T1");
    // The receipt belongs to T2 while the payment claims T1. A receipt has to match its own
    // transaction, or one real receipt could pay for many purchases.
    forged.receipt = "good:T2";
    store.listener->OnPurchaseComplete(forged, true);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::Unknown});
    // A repeat of the same report must not bring the payment in by the later route either: no
    // record becomes awaiting or granted, and the store is not told to forget it.
    store.listener->OnPurchaseComplete(forged, false);
    EXPECT_EQ(Count(PurchaseState::AwaitingGrant), 0);
    EXPECT_EQ(Count(PurchaseState::Granted), 0);
    EXPECT_TRUE(store.confirmed.empty());
}

TEST_F(PurchaseTest, AStoreThatIsNotReadyReleasesTheCaller) {
    // There is no Connect here, so the request must be refused inside the call, with the failure
    // callback run and nothing asked of the store. A window waiting for either callback would
    // otherwise stay blocked.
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

// A failure drops both callbacks, because the window may be gone by the time the money arrives.
// The late payment then finds no one waiting and stops at AwaitingGrant, even though this same run
// of the game started the purchase.
TEST_F(PurchaseTest, AFailureForgetsTheWindowSoThatALaterPaymentOnlyWaitsForTheGrantStep) {
    Connect();
    Buy();
    store.listener->OnPurchaseFailed("gems_40", platform::StoreFailure::ExistingPurchasePending);
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::ExistingPurchasePending});
    EXPECT_FALSE(IAPManager::Instance()->IsProcessingPurchase());
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIMsgBox));

    // The payment is approved while nothing is being bought.
    store.listener->OnPurchaseComplete(store.Paid("T1"), true);
    // Still at its first value, which proves that the old success callback was not called.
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
        // Two of the cases expect the same message box, so one left open by the declined payment
        // would make the Unknown case pass without showing anything.
        PopupManager::Instance()->ClearAllPopWindows();
        RunFrames();
    }
    EXPECT_EQ(analytics.Count("PURCHASE_FAIL"), 3);
    EXPECT_EQ(analytics.Last("PURCHASE_FAIL")["location"], "GAMEPLAY");
}

// Two purchases fail as pending and are paid later, and one run of the grant step handles both.
// The first has no rewards and only bookkeeping to run; the second brings gems and a gift box. The
// continuation has to wait for that box.
TEST_F(PurchaseTest, TheGrantStepPaysAwaitingRecordsInOrderAndOneBoxAWalk) {
    Connect();
    int booked = 0;
    // Registers bookkeeping under a name of the test's own, which the purchase below picks through
    // book_as in its additional data.
    IAPServiceAlreadyRestored::SetActionForPurchasePack("test_pack", [&](const PurchaseRecord&) {
        return Velmora::Purchasing::ActionForPurchasePack{[&] { ++booked; }};
    });
    Buy("hearts_2h", {}, Json({{"book_as", "test_pack"}}));
    store.listener->OnPurchaseFailed("hearts_2h", platform::StoreFailure::ExistingPurchasePending);
    Buy("gems_40");
    store.listener->OnPurchaseFailed("gems_40", platform::StoreFailure::ExistingPurchasePending);
    PopupManager::Instance()->ClearAllPopWindows();
    // By now the second purchase has been asked for as well, so the first request's own entry is
    // passed along to tie T1 to hearts_2h.
    store.listener->OnPurchaseComplete(store.Paid("T1", store.asked[0].second), false);
    store.listener->OnPurchaseComplete(store.Paid("T2"), false);
    EXPECT_EQ(Count(PurchaseState::AwaitingGrant), 2);

    int continued = 0;
    IAPManager::CanAutoPop([&] { ++continued; })();
    // Both booked at their table prices, the rewardless one's bookkeeping run, the gems in at once.
    EXPECT_EQ(booked, 1);
    EXPECT_EQ(Currency().BuyInAppCount(), 2);
    // The total is 0.99 for the hearts and 1.99 for the gems, so the purchase without rewards
    // counts as money spent too.
    EXPECT_FLOAT_EQ(Currency().TotalMoneySpent(), 0.99f + 1.99f);
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(Count(PurchaseState::AwaitingGrant), 0);
    EXPECT_EQ(analytics.Last("IAP_REWARD_FROM_RESTORE")["is_restore"], "1");
    EXPECT_EQ(continued, 0);
    // The claim adds no gems, as they went in during the walk. It only closes the box and lets the
    // continuation run.
    ClaimGift();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Gems(), 40);

    // No awaiting record is left, so the continuation runs at once and nothing is paid again.
    IAPManager::CanAutoPop([&] { ++continued; })();
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(Gems(), 40);
}

// Each case says whether a record gives enough to book the purchase later. A starter pack needs a
// numeric rest_id and a current_pack; a coin pack needs only rest_id, which may be the text "4" or
// come from the gift's analytic data. A name in book_as is used even when the pack's own kind is a
// plain one.
TEST_F(PurchaseTest, EachKindBooksItsLatePurchasesAsItsWindowWould) {
    // A starter pack or a coin pack needs to know whose it was; without that its goods come alone.
    const std::pair<PurchaseRecord, bool> cases[] = {
        {{.purchase_pack = PurchasePack::Starter_Pack, .additional_data = Json({{"rest_id", 4}, {"current_pack", 1}})},
         true},
        {{.purchase_pack = PurchasePack::Starter_Pack, .additional_data = Json({{"rest_id", 4}})}, false},
        {{.purchase_pack = PurchasePack::Starter_Pack,
          .additional_data = Json({{"rest_id", "x"}, {"current_pack", 1}})},
         false},
        {{.purchase_pack = PurchasePack::Coin_Pack, .additional_data = Json({{"rest_id", "4"}})}, true},
        {{.purchase_pack = PurchasePack::Coin_Pack, .gift_analytic_data = Json({{"rest_id", 6}})}, true},
        {{.purchase_pack = PurchasePack::Coin_Pack}, false},
        {{.purchase_pack = PurchasePack::Special_Offer_V2}, true},
        {{.purchase_pack = PurchasePack::Bundle_Pack}, false},
        {{.purchase_pack = PurchasePack::IAP_Pack, .additional_data = Json({{"book_as", "Piggy_Bank"}})}, true},
    };
    for (const auto& [record, books] : cases) {
        EXPECT_EQ(static_cast<bool>(IAPServiceAlreadyRestored::GetActionForPurchasePack(record).onBuyAction), books)
            << EnumName(record.purchase_pack) << " " << record.additional_data.Write();
    }

    // A late piggy bank empties the bank without its window.
    DataManager::GetDataModel().store->SetInt("gp_amount", 120);
    // The record is put in directly, as though an earlier run had left it awaiting. The store is
    // not connected in this test, so the 4.99 booked below is the table's price for piggy_large.
    PurchaseRecords::Put({.purchase_id = "p",
                          .transaction_id = "T1",
                          .purchase_pack = PurchasePack::Piggy_Bank,
                          .product_id = "piggy_large",
                          .state = PurchaseState::AwaitingGrant});
    IAPManager::CanAutoPop({})();
    EXPECT_EQ(GemPackManager::GetGemPackAmount(), 0);
    EXPECT_FLOAT_EQ(Currency().TotalMoneySpent(), 4.99f);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIGemPack));
}

// With an empty list the flag decides for everyone. Once the list holds ids, being in it decides:
// user 77 gets the step with the flag at 0 when listed, and does not get it with the flag at 1
// when only 12 is listed.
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

// Before the store connects, a known product shows its table price under the name "Unknown", and
// an id that the table lacks has an empty price. Once connected, the store's price, currency and
// shortened title take over for the products it can sell.
TEST_F(PurchaseTest, PricesComeFromTheStoreThenTheLastRunThenTheTable) {
    EXPECT_EQ(IAPManager::GetIAPData("gems_40").price, "$1.99");
    EXPECT_EQ(IAPManager::GetIAPData("gems_40").productName, "Unknown");
    EXPECT_EQ(IAPManager::GetIAPData("no_such_pack").price, "");
    // The second entry is marked as not available. Its 5 EUR must therefore be ignored: gems_110
    // keeps the table's $4.99, does not count as inited and stays out of the cache file.
    store.catalogue = {{"gems_40", true, Decimal::FromText("1500"), "KRW", "Gems (Velmora)"},
                       {"gems_110", false, Decimal::FromText("5"), "EUR", "Hidden"}};
    store.offersNothing = true;
    // A product that the table lacks, asked for twice before the store is ready, is fetched once it is.
    int added = 0;
    // The request is repeated to show that waiting products are kept once each: connecting leads
    // to a single fetch of event_pack. Neither callback runs for these early requests, so added
    // stays 0.
    IAPManager::Instance()->IntializeNewProduct("event_pack", [&] { ++added; }, {});
    IAPManager::Instance()->IntializeNewProduct("event_pack", [&] { ++added; }, {});
    Connect();
    EXPECT_EQ(store.fetched, std::vector<std::string>{"event_pack"});
    EXPECT_EQ(IAPManager::GetIAPData("event_pack").price, "€2.49");
    EXPECT_EQ(added, 0);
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

// Listeners need the event even when the store brings no prices, or a shop waiting for it would
// not fill in. The price then comes from the table, and no cache file is written.
TEST_F(PurchaseTest, AStoreWithNothingToSellRaisesThePricesEventOnce) {
    store.offersNothing = true;
    int raised = 0;
    // Reads a price from within the event, as a shop window would. The read must not raise the
    // event again, which the count of 1 confirms.
    IAPManager::onIAPEvent.Add(Callback<>([&] {
        ++raised;
        (void)IAPManager::GetIAPData("gems_40");
    }));
    Connect();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(IAPManager::GetIAPData("gems_40").price, "$1.99");
    EXPECT_FALSE(Files::Exists(Files::DataPath("iap.json")));
    // The event is a static member and outlives the test, while the callback refers to the local
    // raised, so it must be taken off before the function returns.
    IAPManager::onIAPEvent.RemoveAll(nullptr);
}

TEST_F(PurchaseTest, APurchaseThatOutlastsTenSecondsSaysItIsStillWorking) {
    Connect();
    Buy();
    // A message box is told apart from others by its window name followed by its message key, so
    // this looks for the one box and not for just any message.
    const std::string box = std::string(UIConstants::UIMsgBox) + "purchase_processing_message";
    RunFor(9);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(box));
    // This brings the wait to 11 seconds, past the limit of ten; at 9 the box had to be absent.
    // The payment then has to close the box by itself.
    RunFor(2);
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(box));
    store.listener->OnPurchaseComplete(store.Paid("T1"), true);
    RunFrames();
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(box));
    EXPECT_EQ(Gems(), 40);

    // The same 11 seconds now pass without a box, since the remote setting turns off the message
    // while the purchase itself goes on.
    IAPManager::OnFireBaseGlobalRemoteConfigFetched({.enable_processing_purchase_msgbox = 0});
    Buy();
    RunFor(11);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(box));
}

// The spending is rounded first and then placed in the highest bucket it reaches: 19.4 becomes 19
// and sends nothing, 49.6 becomes 50 and counts as 50, and 120 stays in the 50 bucket, the top one
// here.
TEST_F(PurchaseTest, TheLifetimeRevenueIsSentInTheBucketOfTheRoundedSpending) {
    const std::pair<float, const char*> cases[] = {
        {19.4f, ""},
        {20, "lifetime_rev_20"},
        {30.5f, "lifetime_rev_30"},
        {49.6f, "lifetime_rev_50"},
        {120, "lifetime_rev_50"},
    };
    for (const auto& [spent, event] : cases) {
        // Without this, the search below would find the event of an earlier case, as it takes the
        // first match.
        analytics.events.clear();
        Currency().SetTotalMoneySpent(spent);
        IAPManager::OnTrackingPurchaseFinished();
        const auto sent = std::ranges::find_if(
            analytics.events, [](const RecordedAnalytics::Entry& e) { return e.name.starts_with("lifetime_rev_"); });
        EXPECT_EQ(sent == analytics.events.end() ? "" : sent->name, event) << spent;
    }
}

// The limit is strict: a total of 32.0 brings no popup, while 32.01 does. Showing it starts the
// interval, so the need is gone right away and returns only when the wall clock has moved past the
// interval from the global table.
TEST_F(PurchaseTest, TheBigSpenderIsThankedAtMostOnceAnInterval) {
    DataCommon& common = *DataManager::GetDataModel().common;
    Currency().SetTotalMoneySpent(32.0f);
    EXPECT_FALSE(PurchaseUnicornController::NeedShowUnicornPopup());
    Currency().SetTotalMoneySpent(32.01f);
    // A stored time that cannot be read must count as never shown; otherwise a damaged save would
    // keep the popup away for good.
    common.SetString("unicorn_time", "not a date");
    int next = 0;
    PurchaseUnicornController::CheckShowUnicornPopup([&] { ++next; })();
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIPurchaseUnicorn));
    // The next step is held back while the popup is open, so that two windows do not come up on
    // top of each other.
    EXPECT_EQ(next, 0);
    EXPECT_FALSE(PurchaseUnicornController::NeedShowUnicornPopup());
    Clock::JumpWallClock(GameConfigManager::Instance()->tableGlobal->unicorn_popup_show_interval + 1);
    EXPECT_TRUE(PurchaseUnicornController::NeedShowUnicornPopup());
    PopupManager::Instance()->ClearAllPopWindows();
    PurchaseUnicornController::CheckShowUnicornPopup([&] { ++next; })();
    EXPECT_EQ(next, 1);
}

}  // namespace
