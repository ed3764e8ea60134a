/*
 * Drives the shop window and the piggy bank window by taps, swipes and simulated time, and checks
 * what shows, what is paid and what is reported. The shop tests open the window on a chosen tab
 * through one fixture helper, and the bank tests build on the same fixture with a save prepared
 * for the bank. A test that buys connects the fake store first, taps, waits for the gem balance to
 * change and only then claims the box, since the goods must arrive before the box does. Amounts
 * are often checked again after the claim, so that a second payment would show. The struck-through
 * price is tested last as a plain function, with no window.
 */
#include <set>

#include "data/config/game_config_manager.h"
#include "data/remote/firebase_controller.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/core/strings.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "harness/fake_services.h"
#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "level/booster_shop/booster_item.h"
#include "shop/piggy_bank/gem_pack_controller.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "shop/piggy_bank/table_piggy_bank.h"
#include "shop/purchases/iap_data.h"
#include "shop/store/bundle_base.h"
#include "shop/store/bundle_controller.h"
#include "shop/store/iap_item.h"
#include "shop/store/store_args.h"
#include "shop/store/store_controller.h"
#include "shop/store/store_gift_controller.h"
#include "shop/store/store_gift_manager.h"
#include "shop/store/table_store_common.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

class StoreWindowTest : public RewardTest {
protected:
    StoreWindowTest() {
        // A server on this machine counts as a connection, which every buy button asks for.
        Network::SetEnabled(true);
        Settings::Set("server_url", "http://127.0.0.1:9");
    }

    // Opens the shop on the given tab and lets it settle before returning, so a test can look up
    // nodes and tap at once. The callback goes to the popup manager as the window's continuation,
    // and the default is an empty one.
    Ref<StoreController> OpenShop(STORE_TYPE tab, Action onClosed = {}) {
        const auto shop =
            PopupManager::Open<StoreController>(UIConstants::UIStore, StoreArgs{.storeTab = tab}, std::move(onClosed));
        Settle();
        return shop;
    }
};

TEST_F(StoreWindowTest, TabsChangeByButtonAndBySwipeAndStopAtTheEnds) {
    const Ref<StoreController> shop = OpenShop(STORE_TYPE::BUNDLE);
    EXPECT_TRUE(Shows("bundleTab"));
    Tap("tabGem");
    RunFor(0.5f);
    EXPECT_EQ(shop->currentTab, 0);
    EXPECT_TRUE(Shows("gemTab"));
    shop->MoveBySwipeGesture(SwipeDirection::Right);
    EXPECT_EQ(shop->currentTab, 0) << "nothing before the gems";
    // The repeated 2 is the end stop: from tab 0 the swipes reach 1, then 2, and the third finds
    // no further tab.
    for (const int expected : {1, 2, 2}) {
        shop->MoveBySwipeGesture(SwipeDirection::Left);
        EXPECT_EQ(shop->currentTab, expected);
    }
    // A vertical swipe must leave the tab alone, even from the last one.
    shop->MoveBySwipeGesture(SwipeDirection::Up);
    EXPECT_EQ(shop->currentTab, 2);
    EXPECT_TRUE(Shows("boosterTab"));
}

// The gem table's own free-gem row shows as the free gem in its pair, so the second pair's second slot shows no second
// card of it but its "More"; show-more turns that slot to its pack.
TEST_F(StoreWindowTest, TheBundleTabsFreeGemShowsOnceAndItsTimesWithoutBlanks) {
    const Ref<StoreController> shop = OpenShop(STORE_TYPE::BUNDLE);
    Node& tab = Find("bundleTab");
    const auto freeGems = [&] {
        int shown = 0;
        for (const Ref<IAPItem>& slot : tab.GetComponentsInChildren<IAPItem>()) {
            // The condition adds 0 or 1, so a slot with both views on counts once, while the same
            // gem shown in two slots gives 2.
            shown += slot->viewFreeGem->IsActiveInTree() || slot->viewFreeGem_ShowAllMode->IsActiveInTree();
        }
        return shown;
    };
    EXPECT_EQ(freeGems(), 1);
    const auto pairs = tab.GetComponentsInChildren<BundleSmallItem>();
    // Stops the test here if there are fewer than two pairs, because the next check indexes the
    // second.
    ASSERT_GE(pairs.size(), 2u);
    EXPECT_TRUE(pairs[1]->iapItem[1]->viewMore->IsActiveInTree()) << "the second pair's last slot offers more";
    const auto bundles = tab.GetComponentsInChildren<BundleItemController>();
    ASSERT_FALSE(bundles.empty());
    for (const Ref<BundleItemController>& row : bundles) {
        const std::string& time = row->txtInfiniteHeart->GetText();
        // Trimming changes a text only if it has blanks at an end, so equality means there are
        // none.
        EXPECT_EQ(time, Strings::Trim(time)) << "'" << time << "'";
        // Four boosters take two rows of the grid.
        std::set<int> rows;
        for (const Ref<Node>& cell : row->gridReward->node().Children()) {
            // Cells are grouped by their lower edge. The cast drops the fraction, so edges at
            // 120.2 and 120.4 count as one row, and hidden cells are left out because they take no
            // visible place.
            if (cell->IsActiveSelf()) rows.insert(static_cast<int>(cell->WorldRect().min.y));
        }
        EXPECT_EQ(rows.size(), 2u) << row->txtName->GetText();
    }
    // The same count runs again after the switch, looking at both views of each slot, so the gem
    // may change views but must neither vanish nor double.
    tab.GetComponent<BundleController>()->OnShowMore();
    RunFor(0.5f);
    EXPECT_EQ(freeGems(), 1) << "show-more mode";
}

// A bundle's ribbon and discount tag sit below its name, whose last letters they would otherwise cover, and inside its
// card, past whose edge they would reach into the gap before the next one.
TEST_F(StoreWindowTest, ABundlesTagsKeepClearOfItsNameAndInsideItsCard) {
    OpenShop(STORE_TYPE::BUNDLE);
    const auto bundles = Find("bundleTab").GetComponentsInChildren<BundleItemController>(true);
    ASSERT_FALSE(bundles.empty());
    for (const Ref<BundleItemController>& bundle : bundles) {
        const Rect name = bundle->txtName->node().WorldRect();
        const Rect card = bundle->root->WorldRect();
        for (const Ref<Node>& tag : {bundle->imgPackType, bundle->imgDiscount}) {
            const Rect drawn = tag->WorldRect();
            EXPECT_TRUE(drawn.Intersection(name).IsEmpty()) << bundle->txtName->GetText() << " " << tag->Name();
            // Both rectangles are upright, so having the two opposite corners inside the card puts
            // the whole tag inside.
            EXPECT_TRUE(card.Contains(drawn.min) && card.Contains(drawn.max))
                << bundle->txtName->GetText() << " " << tag->Name();
        }
    }
}

// A tag that juts past its card reaches into the gap between cards or past the list's edge.
TEST_F(StoreWindowTest, ABoosterSaleTagSitsInsideItsCardClearOfItsCountBadge) {
    OpenShop(STORE_TYPE::BOOSTER);
    const auto cards = Find("boosterTab").GetComponentsInChildren<BoosterItem>(true);
    ASSERT_FALSE(cards.empty());
    for (const Ref<BoosterItem>& card : cards) {
        const Rect sale = card->imgSale->node().WorldRect();
        const Rect badge = card->imgQuantity->node().WorldRect();
        const Rect whole = card->node().WorldRect();
        // The two checks guard against each other: moving the tag away from the badge could push
        // it over the card's edge, which the next line catches.
        EXPECT_TRUE(sale.Intersection(badge).IsEmpty()) << card->txtName->GetText();
        EXPECT_TRUE(whole.Contains(sale.min) && whole.Contains(sale.max)) << card->txtName->GetText();
    }
}

TEST_F(StoreWindowTest, ASecondCloseWhileTheShopClosesDoesNothing) {
    int closed = 0;
    // Read before the shop opens, because opening pushes a state. If the second close popped once
    // more, the final count would be one lower than this.
    const int states = TopBarStates();
    const Ref<StoreController> shop = OpenShop(STORE_TYPE::BUNDLE, [&] { ++closed; });
    shop->OnClickBtnClose();
    // No time runs between the two calls, so this one arrives while the first close is still under
    // way.
    shop->OnClickBtnClose();
    RunFor(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TopBarStates(), states) << "one state pushed, one popped";
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIStore));
}

TEST_F(StoreWindowTest, TheNewPacksNoticeLeadsToTheBundleTabAndItsContinuationWaitsForTheShop) {
    int next = 0;
    PopupManager::Open(UIConstants::UINewRewardIAP, {}, [&] { ++next; });
    Settle();
    Tap("btnShop");
    Settle();
    const Ref<StoreController> shop = StoreController::Instance();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->currentTab, static_cast<int>(STORE_TYPE::BUNDLE));
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UINewRewardIAP));
    EXPECT_EQ(next, 0) << "the notice's close hands the chain to the shop";
    shop->OnClickBtnClose();
    // The wait ends as soon as the continuation has run once. The extra second and the second
    // check are there to catch a later repeat.
    EXPECT_TRUE(RunUntil([&] { return next == 1; }, 3));
    RunFor(1);
    EXPECT_EQ(next, 1);
}

TEST_F(StoreWindowTest, AGemPackBoughtInTheShopIsPaidBeforeItsBoxShows) {
    ConnectStore("buy");
    OpenShop(STORE_TYPE::IAP);
    Tap("btnBuy#1");
    // Waiting stops at the moment the balance reads 40, so the missing claim button on the next
    // line shows that payment came first.
    ASSERT_TRUE(RunUntil([] { return Gems() == 40; }));
    EXPECT_FALSE(Shows("btnClaim")) << "the box comes after the goods";
    ClaimGift();
    // Still 40, not 80: claiming the box only presents gems that were already paid.
    EXPECT_EQ(Gems(), 40);
    EXPECT_TRUE(StoreController::Instance()->justBuyInApp);
}

// A cancel reports the player's own choice, and a pack bought in the shop is what its close reports.
TEST_F(StoreWindowTest, TheShopReportsACancelAndABuyAndItsCloseSaysWhatWasBought) {
    // The recorder is put in place before the controller is initialised, so the events raised
    // later can be read back from it.
    RecordedAnalytics& analytics = platform::Analytics::Replace<RecordedAnalytics>();
    FirebaseController::Instance()->Initialize(nullptr);
    ConnectStore("cancel");
    const Ref<StoreController> shop = OpenShop(STORE_TYPE::IAP);
    Tap("btnBuy#1");
    ASSERT_TRUE(RunUntil([&] { return analytics.Count("IAP_BUY_RESULT_FAIL") == 1; }));
    EXPECT_EQ(analytics.Last("IAP_BUY_RESULT_FAIL")["buy_result"], "USER_CANCEL");
    EXPECT_EQ(analytics.Last("IAP_BUY_RESULT_FAIL")["reason"], "UserCancelled");
    EXPECT_EQ(analytics.Last("PURCHASE_FAIL")["reason"], "UserCancelled");
    ASSERT_TRUE(RunUntil([] { return Shows("UIPurchaseCancelled"); }));
    // The cancel notice is removed so that the second purchase starts from the shop alone.
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIPurchaseCancelled);

    // Turns the store that is already connected from cancelling to selling, with no second
    // connect.
    Settings::Set("store_answer", "buy");
    Tap("btnBuy#1");
    ASSERT_TRUE(RunUntil([] { return Gems() == 40; }));
    EXPECT_EQ(analytics.Last("IAP_BUY_RESULT_SUCCESS")["show_product"], "gems_40");
    EXPECT_EQ(analytics.Last("BUY_INAPP_PURCHASE")["change_type"], "BUY_WHISKS_PACKS");
    ClaimGift();
    shop->OnClickBtnClose();
    RunFor(1);
    // The shop has seen one cancelled and one completed purchase by now, and the close must report
    // the completed one.
    EXPECT_EQ(analytics.Last("IAP_POPUP_CLOSE")["is_bought"], "1");
    EXPECT_EQ(analytics.Last("IAP_POPUP_CLOSE")["show_product"], "gems_40");
}

TEST_F(StoreWindowTest, TheDailyGiftShowsClosedUntilOneWaitsAndPaysAtTheTap) {
    // With a single row in the table the draw has one possible result, 5 gems, which makes the
    // amounts below exact.
    GameConfigManager::Instance()->tableStoreCommon->dailyGiftRewards.config = {
        {.type = REWARD_TYPE::GEM, .quantity = 5, .weight = 100}};
    OpenShop(STORE_TYPE::BUNDLE);
    ASSERT_TRUE(Shows("storeGift"));
    const Ref<StoreGiftController> gift = StoreController::Instance()->storeGift;
    EXPECT_EQ(gift->imgBox->sprite, gift->spriteBoxDis);
    EXPECT_FALSE(gift->animationLight->IsActiveSelf());
    Tap("imgGiftBox");
    EXPECT_EQ(Gems(), 0) << "a closed box pays nothing";

    // Makes a gift available by writing to the save directly. The open window picks it up when it
    // refreshes, hence the 1.1 seconds before the sprite is checked.
    DataManager::GetDataModel().store->SetInt("level_win", 2);
    RunFor(1.1f);
    EXPECT_EQ(gift->imgBox->sprite, gift->spriteBox) << "the box opens at its next refresh";
    Tap("imgGiftBox");
    EXPECT_EQ(Gems(), 5) << "paid with the claim, before its box";
    // The claim is used up by the tap itself, before the box is opened, so the gift cannot be
    // taken again in between.
    EXPECT_FALSE(StoreGiftManager::Instance()->HasReward());
    EXPECT_EQ(gift->imgBox->sprite, gift->spriteBoxDis);
    ClaimGift();
    EXPECT_EQ(Gems(), 5);
}

class PiggyWindowTest : public StoreWindowTest {
protected:
    // The base constructor has already enabled the connection. The levels are set before the
    // bank's data is reset, so the reset runs with them in place.
    PiggyWindowTest() {
        DataManager::SetRestaurantLevels(1, 14);
        GemPackManager::ResetPiggyBankCurrentData();
    }
    // Returns the live save by reference, so a write through it changes the amount the bank works
    // from.
    static DataManagerBase& Store() { return *DataManager::GetDataModel().store; }
};

TEST_F(PiggyWindowTest, TheBankSellsItsGemsAndEmptiesInTheSameFrame) {
    ConnectStore("buy");
    Store().SetInt("gp_amount", 100);
    const auto bank = PopupManager::Open<GemPackController>(UIConstants::UIGemPack);
    bank->Setup();
    Settle();
    // The target depends on the amount: 30 gems read as 30/80, while 100 gems, past that first
    // mark, read as 100/120.
    EXPECT_EQ(TextOf("txtProgress"), "100/120");
    Tap("btnBuy");
    ASSERT_TRUE(RunUntil([] { return Gems() == 100; }));
    EXPECT_EQ(GemPackManager::GetGemPackAmount(), 0) << "emptied with the payment, not after the box";
    ClaimGift();
    ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UIGemPack); }));
    EXPECT_EQ(Gems(), 100);
}

TEST_F(PiggyWindowTest, ALockedBankCannotBeBoughtAndAFullOneSaysSo) {
    Store().SetInt("gp_amount", 30);
    const auto bank = PopupManager::Open<GemPackController>(UIConstants::UIGemPack);
    bank->Setup();
    Settle();
    EXPECT_EQ(TextOf("txtProgress"), "30/80");
    EXPECT_TRUE(Shows("imgUnlock"));
    EXPECT_TRUE(Shows("btnBuyDisable"));
    EXPECT_FALSE(Shows("btnBuy"));
    Store().SetInt("gp_amount", 120);
    // The open window is set up again with the new amount instead of being reopened, so its lock
    // and buy button must change in place.
    bank->Setup();
    RunFor(1.1f);
    EXPECT_EQ(TextOf("txtProgress"), "Full!");
    EXPECT_TRUE(Shows("btnBuy"));
}

// The full bank's lesson opens the window with the map's chain as its continuation, whose next window pushes a bar
// of its own: the window gives its bar back first, whether closed or bought.
TEST_F(PiggyWindowTest, TheChainsNextWindowKeepsTheTopBarItPushed) {
    ConnectStore("buy");
    // A copy, not a reference, so it keeps the starting states while the windows below push and
    // pop theirs.
    const std::vector<TopBarState> map = UITopbarManager::Instance()->topBarStates;
    for (const bool buy : {false, true}) {
        Store().SetInt("gp_amount", 100);
        const auto bank = PopupManager::Open<GemPackController>(
            UIConstants::UIGemPack, {}, [] { UITopbarManager::Instance()->ShowTopBarGemAndHeart(); });
        bank->Setup();
        Settle();
        if (buy) {
            Tap("btnBuy");
            ClaimGift();
        } else {
            Tap("UIGemPack/root/btnClose");
        }
        ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UIGemPack); }));
        ASSERT_EQ(TopBarStates(), Count(map) + 1) << (buy ? "bought" : "closed");
        // The count alone cannot prove the order. If the window gave back its bar after the
        // continuation had pushed one, it would remove the wrong bar and the total would still be
        // one above the start. The bar on top must be the continuation's, which shows the heart.
        EXPECT_TRUE(UITopbarManager::Instance()->topBarStates.back().showHeart) << (buy ? "bought" : "closed");
        // Takes off the continuation's bar, so the second pass starts from the same states as the
        // first.
        UITopbarManager::Instance()->UpdateTopBarState();
    }
}

TEST(PiggyPrice, StrikesThroughAFullPriceOnlyForADiscountThatHasOne) {
    const IAPData price{.productId = "piggy_small",
                        .localizedPrice = *Decimal::Parse("4.99"),
                        .isoCurrencyCode = "USD",
                        .price = "$4.99"};
    // The full price is the paid price divided by the share left after the discount: 4.99 at 50
    // percent off gives 4.99 / 0.5 = 9.98. The other rows have no such price: 0 takes nothing off,
    // 100 would divide by zero, 120 would give a negative price and -5 one below what is paid.
    // Each must give an empty text.
    for (const auto& [discount, shown] : {std::pair{50, std::string("$9.98")},
                                          {0, std::string()},
                                          {100, std::string()},
                                          {120, std::string()},
                                          {-5, std::string()}}) {
        const PiggyBankData row{.discount = discount, .productId = "piggy_small"};
        EXPECT_EQ(GemPackController::StruckPrice(row, price), shown) << discount;
    }
}

}  // namespace
