/*
 * Runs purchases through the desktop store's simulated dialog and checks the prices and titles
 * shown with them. A typical test connects the store, calls Buy, waits for the dialog or for a
 * failure, and then reads the fixture's counters, the gems and the stored purchase record. A
 * purchase left pending takes a longer path over several starts, where the grant step pays and the
 * window's success callback does not run. The tests on IAPUtils alone need no store: they pass
 * prices, currency codes and titles straight to its functions.
 */
#include "engine/io/files.h"
#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/iap_utils.h"
#include "shop/purchases/purchase_record.h"
#include "ui/popups/popup_manager.h"

namespace {

// The rewards come from the caller and not from the product id, so a purchase of any id made with
// this value is worth 40 gems. A balance of exactly 40 then proves a single grant.
const GameRewards kForty{{{.type = REWARD_TYPE::GEM, .quantity = 40}}};

class DesktopStoreTest : public RewardTest {
protected:
    // Returns before the outcome is known. The callbacks write to the fixture later, so a test has
    // to run frames until paid or failures changes.
    void Buy() {
        IAPManager::Instance()->BuyProduct(
            PurchasePack::IAP_Pack, "gems_40", kForty, [this] { ++paid; },
            [this](PurchaseFailureReason reason) { failures.push_back(reason); }, "IAP", true, 1.99f);
    }

    // As a quit and a new start do to the store and the purchase entry.
    static void Restart() {
        // The order matters: the manager's node goes first and frames run to finish its removal,
        // then the store is reset, and only then is the manager asked for again and its prices
        // loaded. Purchase records outlive all this, which the pending test depends on.
        Destroy(IAPManager::Instance()->node());
        RunFrames();
        platform::Store::Reset();
        IAPManager::Instance()->InitProductPrice();
        RunFrames(3);
    }

    // EXPECT_EQ does not stop the test, so an empty list still reaches the return. Started is then
    // a mere placeholder that avoids front() on an empty vector; the size check has already failed
    // the test.
    static PurchaseState StateOfOnlyRecord() {
        const std::vector<PurchaseRecord> records = PurchaseRecords::All();
        EXPECT_EQ(records.size(), 1u);
        return records.empty() ? PurchaseState::Started : records.front().state;
    }

    // Counts runs of the window's success callback, not grants. Gems paid by the grant step after
    // a restart leave it at 0.
    int paid = 0;
    std::vector<PurchaseFailureReason> failures;
};

// A script's way back to play presses what closes windows, and the store's Buy would close its dialog: it must never
// pay for something on the player's behalf.
TEST_F(DesktopStoreTest, LeavingTheDialogBuysNothing) {
    ConnectStore("");
    // The counter paid is not reset between rounds, so one payment fails its own round and those
    // after it. Clearing the windows at the end of a round lets the next wait for btnFourth see a
    // new dialog and not a leftover.
    for (int attempt = 0; attempt < 6; ++attempt) {
        Buy();
        ASSERT_TRUE(RunUntil([] { return Shows("btnFourth"); }));
        RunScript("try leave 4");
        Settle();
        EXPECT_EQ(paid, 0);
        EXPECT_FALSE(Shows("btnFourth"));
        PopupManager::Instance()->ClearAllPopWindows();
        Settle();
    }
    // Nor does it leave a payment pending, which the store might approve later.
    const std::optional<std::string> ledger = Files::TryRead(Files::DataPath("store.json"));
    // A missing ledger passes, since nothing was then written. The message dereferences the
    // optional only when the check fails, and it can fail only if the ledger holds text.
    EXPECT_TRUE(!ledger || ledger->find("pending") == std::string::npos) << *ledger;
}

// Takes one purchase through each answer in turn: btnNegative cancels, btnThird declines,
// btnPositive pays. The failures add up over the test, so their final order also proves which
// button gave which reason, and 40 gems show that the two refused purchases paid nothing.
TEST_F(DesktopStoreTest, TheDialogsAnswersBuyCancelAndDecline) {
    ConnectStore("");
    Buy();
    ASSERT_TRUE(RunUntil([] { return Shows("btnFourth"); }));
    EXPECT_EQ(TextOf("txtMessage"), "Simulated purchase: no money is charged.\n40 Gems (Velmora)\n1.99 USD");
    Settle();
    Tap("btnNegative");
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->IsActivePopup(UIConstants::UIPurchaseCancelled); }));
    PopupManager::Instance()->ClearAllPopWindows();
    Buy();
    ASSERT_TRUE(RunUntil([] { return Shows("btnThird"); }));
    Settle();
    Tap("btnThird");
    // Waits for two because the cancelled purchase has already left one entry in the list.
    ASSERT_TRUE(RunUntil([&] { return failures.size() == 2; }));
    PopupManager::Instance()->ClearAllPopWindows();
    Buy();
    ASSERT_TRUE(RunUntil([] { return Shows("btnPositive"); }));
    Settle();
    Tap("btnPositive");
    ASSERT_TRUE(RunUntil([&] { return paid == 1; }));
    EXPECT_EQ(failures, (std::vector{PurchaseFailureReason::UserCancelled, PurchaseFailureReason::PaymentDeclined}));
    EXPECT_EQ(Gems(), 40);
}

// An answer that the store does not know, here "bye", neither buys nor fails by itself: the dialog
// comes up and paid stays 0. The second half lets the store buy unasked but makes a write fail,
// and the purchase must then end as Unknown with no gems.
TEST_F(DesktopStoreTest, AMisspeltAnswerAsksAndAPaymentItCannotRecordIsNotTaken) {
    ConnectStore("bye");
    Buy();
    ASSERT_TRUE(RunUntil([] { return Shows("btnFourth"); }));
    EXPECT_EQ(paid, 0);
    Settle();
    Tap("btnNegative");
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    PopupManager::Instance()->ClearAllPopWindows();

    // The cancellation from the first half is still in the list and would end the next wait at
    // once.
    failures.clear();
    Settings::Set("store_answer", "buy");
    Buy();
    // Armed after Buy, so that writes made inside that call go through and the failure strikes
    // while the store handles the purchase.
    Files::FailNthWrite(1);
    RunFrames(1);
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::Unknown});
    EXPECT_EQ(Gems(), 0);
}

// A purchase left pending is paid only once the store approves it: a start alone approves nothing.
TEST_F(DesktopStoreTest, APurchaseLeftPendingIsPaidOnceByTheGrantStepOfTheStartAfterTheStoreApprovesIt) {
    ConnectStore("pending");
    Buy();
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::ExistingPurchasePending});
    EXPECT_EQ(StateOfOnlyRecord(), PurchaseState::Started);
    PopupManager::Instance()->ClearAllPopWindows();

    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(StateOfOnlyRecord(), PurchaseState::Started) << "approved by a start alone";
        // CanAutoPop returns a callable, and the second pair of brackets runs it. This is the
        // grant step, and it must pass over a record that is still Started.
        IAPManager::CanAutoPop([] {})();
        EXPECT_EQ(Gems(), 0);
    }
    PopupManager::Instance()->ClearAllPopWindows();

    Settings::Set("store_pending", "approve");
    Restart();
    // Approval alone moves the record to AwaitingGrant and pays nothing; the gems come from the
    // grant step that follows.
    EXPECT_EQ(StateOfOnlyRecord(), PurchaseState::AwaitingGrant);
    EXPECT_EQ(Gems(), 0);
    int continued = 0;
    IAPManager::CanAutoPop([&] { ++continued; })();
    // The gems and the Granted state are in before the gift is claimed. The claim only lets the
    // continuation run, so closing the game with the box open could not lose the goods.
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(StateOfOnlyRecord(), PurchaseState::Granted);
    ClaimGift();
    EXPECT_EQ(continued, 1);
    // The purchase had already failed as pending for its window, so the late grant must not call
    // that window's success.
    EXPECT_EQ(paid, 0);

    Restart();
    IAPManager::CanAutoPop([&] { ++continued; })();
    // With nothing left to grant, the continuation runs without a gift to claim: the count goes
    // from 1 to 2 while the gems stay at 40 and the purchase count at 1.
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(DataManager::GetDataCurrency()->BuyInAppCount(), 1);
}

TEST_F(DesktopStoreTest, PricesInTheCurrencyOfTheSettingWhenTheFontsDrawIt) {
    Settings::Set("store_currency", "EUR");
    ConnectStore();
    EXPECT_EQ(IAPManager::GetIAPData("gems_40").price, "€1.83");
    EXPECT_EQ(IAPManager::GetIAPData("gems_40").isoCurrencyCode, "EUR");
    EXPECT_EQ(IAPManager::currency, "€");
    // Each currency on offer needs a symbol that the game's fonts can draw, so adding one to the
    // store's list means checking its glyphs as well.
    for (const platform::StoreCurrency& currency : platform::DesktopStoreCurrencies()) {
        EXPECT_TRUE(IAPUtils::FontsDraw(IAPUtils::GetCurrencySymbol(currency.code))) << currency.code;
    }
}

// A price reads in the one form of every language, the French one included.
TEST_F(DesktopStoreTest, APriceReadsInOneFormWhateverTheLanguage) {
    // The language changes after the prices are loaded, and neither the loaded price nor newly
    // formatted ones may take on French separators. The price written to iap.json has the same
    // form.
    Settings::Set("store_currency", "EUR");
    ConnectStore();
    Terms::SetLanguage("French");
    EXPECT_EQ(IAPManager::GetIAPData("gems_40").price, "€1.83");
    EXPECT_EQ(IAPUtils::FormatPriceBeforeDiscount({"p", Decimal::FromText("1500"), "KRW", "₩1,500", "P"}, 40),
              "₩2,500");
    EXPECT_EQ(IAPUtils::FormatPrice("$", Decimal::FromText("1234.5")), "$1,234.50");
    EXPECT_NE(Files::Read(Files::DataPath("iap.json")).find("€1.83"), std::string::npos);
    Terms::SetLanguage("English");
    EXPECT_EQ(IAPManager::GetIAPData("gems_40").price, "€1.83");
}

// A currency without a usable price must not leave the shop empty or mix a foreign symbol with a
// dollar amount: the whole price goes back to dollars.
TEST_F(DesktopStoreTest, ACurrencyItCannotPriceInFallsBackToDollars) {
    Settings::Set("store_currency", "AED");
    ConnectStore();
    EXPECT_EQ(IAPManager::GetIAPData("gems_110").price, "$4.99");
}

TEST(IAPUtils, StrikesThroughThePriceBeforeTheDiscountAsTheStoresDecimalDoes) {
    const struct {
        const char* price;
        int discount;
        const char* before;
    } cases[] = {
        {"8.8", 20, "$11"},
        {"1500", 40, "$2,500"},
        {"9.99", 50, "$19.98"},
        {"1.99", 60, "$4.98"},
        {"4.99", 99, "$499.00"},
        {"5", 0, ""},
        {"5", 100, ""},
        {"5", -20, ""},
        // Cut to a whole number only where the price charged reaches 1000.
        {"999.99", 50, "$1,999.98"},
        {"1234.5", 50, "$2,469"},
    };
    for (const auto& c : cases) {
        const IAPData data{"p", Decimal::FromText(c.price), "USD", "$" + std::string(c.price), "P"};
        EXPECT_EQ(IAPUtils::FormatPriceBeforeDiscount(data, c.discount), c.before) << c.price << " " << c.discount;
    }
    EXPECT_EQ(IAPUtils::FormatPriceBeforeDiscount({"p", Decimal::FromText("1500"), "KRW", "₩1,500", "P"}, 40),
              "₩2,500");
}

// The store lists each product under the game's own name for it, not its id.
TEST_F(DesktopStoreTest, TheStoreNamesAProductAsTheGameDoes) {
    const struct {
        const char *id, *title;
    } cases[] = {{"gems_40", "40 Gems"},
                 {"starter_welcome_6", "Welcome to Seafood Shack"},
                 {"coins_4", "Coins for Corner Deli"},
                 {"bundle_lunch", "Lunch Hamper"},
                 {"flavor_pack", "Flavor Pack"},
                 {"no_such_pack", ""}};
    for (const auto& c : cases) EXPECT_EQ(IAPUtils::ProductTitle(c.id), c.title) << c.id;
    ConnectStore("");
    // The rewards are still 40 gems, yet the dialog must show the starter pack's title: the name
    // follows the product id and not the goods.
    IAPManager::Instance()->BuyProduct(
        PurchasePack::Starter_Pack, "starter_welcome_6", kForty, [] {}, [](PurchaseFailureReason) {}, "IAP", true,
        1.99f);
    ASSERT_TRUE(RunUntil([] { return Shows("btnFourth"); }));
    EXPECT_EQ(TextOf("txtMessage"),
              "Simulated purchase: no money is charged.\nWelcome to Seafood Shack (Velmora)\n1.99 USD");
}

TEST(IAPUtils, NamesCurrenciesAndCutsTitles) {
    EXPECT_EQ(IAPUtils::GetCurrencySymbol("USD"), "$");
    EXPECT_EQ(IAPUtils::GetCurrencySymbol("XYZ"), "XYZ");
    EXPECT_EQ(IAPUtils::GetCurrencySymbol("SAR"), "ر.س.\u200f ");
    // A code without a known symbol stands in as its own symbol, and a whole amount below ten is
    // padded to two digits, so 5 becomes 05.
    EXPECT_EQ(IAPUtils::FormatPrice(IAPUtils::GetCurrencySymbol("XYZ"), Decimal(5)), "XYZ05");
    // Only the last bracketed part goes, with the spaces around the result: " Big Box  (A)
    // (Velmora)" keeps its "(A)" and its inner double space. A title that is nothing but brackets
    // becomes empty.
    for (const auto& [title, name] :
         std::vector<std::pair<std::string, std::string>>{{"Gems (Velmora)", "Gems"},
                                                          {"Pack(X)", "Pack"},
                                                          {" Big Box  (A) (Velmora)", "Big Box  (A)"},
                                                          {"Plain", "Plain"},
                                                          {"(Velmora)", ""}}) {
        EXPECT_EQ(IAPUtils::CutTitle(title), name) << title;
    }
}

}  // namespace

namespace {

// Symbols such as the one for SAR carry the mark U+200F. It must add no width, or prices holding
// it would be laid out wider than they look.
TEST_F(DesktopStoreTest, TheRightToLeftMarkOfASymbolDrawsNothing) {
    const Ref<Text> plain = Node::Create("plain")->AddComponent<Text>();
    const Ref<Text> marked = Node::Create("marked")->AddComponent<Text>();
    plain->SetText("$05");
    marked->SetText("$\u200f05\u200f");
    // Without this check, two texts that both measured 0 would pass the comparison below.
    EXPECT_GT(plain->PreferredWidth(), 0);
    EXPECT_FLOAT_EQ(marked->PreferredWidth(), plain->PreferredWidth());
}

}  // namespace
