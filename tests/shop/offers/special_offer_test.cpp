/*
 * Follows the special offer through its life: its first start, its repeated pops, its end, its
 * return after days in a row, and its closing or purchase. SpecialOfferManager keeps part of its
 * state in statics and part in the common save data; Reset clears the first and so plays a restart
 * of the game, while the save carries on. Time passes only through jumps of the wall clock, which
 * add up within a test. The window tests start the offer first, then open its popup directly and
 * press its buttons.
 */
#include "data/config/game_config_manager.h"
#include "data/save/data_common.h"
#include "engine/net/network.h"
#include "foundation/time/date_time_utils.h"
#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "server/network/internet_manager.h"
#include "shop/feedback/table_fake_iap.h"
#include "shop/purchases/iap_service_restore.h"
#include "shop/special_offers/special_offer_controller.h"
#include "shop/special_offers/special_offer_manager.h"
#include "shop/special_offers/special_offer_miss_out.h"
#include "shop/special_offers/table_special_offer.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

// The shipped offer: the deli's level 10, anyone, a day long, two days in a row to start again.
class SpecialOfferTest : public RewardTest {
protected:
    SpecialOfferTest() {
        SpecialOfferManager::Reset();
        // The parsed list of days is a static kept apart from the save, so it is dropped as well;
        // otherwise days from an earlier test could be counted here.
        SpecialOfferManager::listDayInRow.reset();
        DataManager::SetRestaurantLevels(4, 10);
        Settings::Set("server_url", "http://127.0.0.1:9");
        engine::Network::SetEnabled(true);
        InternetManager::Instance();
    }
    ~SpecialOfferTest() override { engine::Network::SetEnabled(false); }

    static DataCommon& Common() { return *DataManager::GetDataModel().common; }
    static TableSpecialOffer& Table() { return *GameConfigManager::Instance()->tableSpecialOffer; }
    static bool PopsInANewRun() {
        // CanAutoPopup answers yes at most once in a run of the game. Resetting first makes the
        // question that of a fresh start with the same save.
        SpecialOfferManager::Reset();
        return SpecialOfferManager::CanAutoPopup();
    }
    static void Purchases(int count) { DataManager::GetDataCurrency()->SetBuyInAppCount(count); }
    static void RecordDayAt(int dayOffset) {
        // The jump counts from the current time, not from a fixed day: calls with 1, 2 and 1
        // record days 1, 3 and 4.
        Clock::JumpWallClock(dayOffset * 86400.0);
        SpecialOfferManager::CheckDayInRow();
    }
};

TEST_F(SpecialOfferTest, ThePurchaseCountDecidesTheFirstStart) {
    struct Case {
        int showInappCount;
        int purchases;
        bool starts;
    };
    // -1 lets anyone start, whatever they bought. 0 means players without a purchase, so one
    // purchase already refuses. A positive number is a minimum: with 2, one purchase is too few
    // and two are enough.
    for (const Case& c :
         std::vector<Case>{{-1, 0, true}, {-1, 5, true}, {0, 0, true}, {0, 1, false}, {2, 1, false}, {2, 2, true}}) {
        // With the shown mark and the start time cleared, each row is a first start again rather
        // than a running offer.
        Common().SetInt(SpecialOfferManager::KEY_SHOW, 0);
        Common().SetString(SpecialOfferManager::KEY_TIME, "");
        Table().show_inapp_count = c.showInappCount;
        Purchases(c.purchases);
        EXPECT_EQ(PopsInANewRun(), c.starts) << c.showInappCount << " " << c.purchases;
        EXPECT_EQ(SpecialOfferManager::CanShowButton(), c.starts);
    }
}

TEST_F(SpecialOfferTest, ARunningOfferPopsAgainOnlyAfterTheLeaveIntervalAndNeverAfterItsEnd) {
    ASSERT_TRUE(PopsInANewRun());
    // Asked again in the same run, without a reset, the offer keeps quiet even though it is
    // running.
    EXPECT_FALSE(SpecialOfferManager::CanAutoPopup());
    // Without a leave time it stays quiet; the leave time is emptied whichever way.
    EXPECT_FALSE(PopsInANewRun());
    SpecialOfferManager::SetTimeLeaveGame();
    // One second short of the interval refuses, and the full interval pops.
    Clock::JumpWallClock(Table().show_popup_after_quiting - 1);
    EXPECT_FALSE(PopsInANewRun());
    EXPECT_EQ(Common().GetString(SpecialOfferManager::KEY_TIME_LEAVE_GAME), "");
    // The refused question has used up the leave time, so a new one must be written before the
    // next try.
    SpecialOfferManager::SetTimeLeaveGame();
    Clock::JumpWallClock(Table().show_popup_after_quiting);
    EXPECT_TRUE(PopsInANewRun());

    // The whole countdown passes here, so the offer is over. A fresh leave time and a full
    // interval follow, so only the end can be what refuses the pop.
    Clock::JumpWallClock(Table().count_down);
    SpecialOfferManager::SetTimeLeaveGame();
    Clock::JumpWallClock(Table().show_popup_after_quiting);
    EXPECT_FALSE(PopsInANewRun());
    EXPECT_EQ(Common().GetString(SpecialOfferManager::KEY_TIME_LEAVE_GAME), "");
    EXPECT_FALSE(SpecialOfferManager::CanShowButton());
    // The end is written to the save by this call; a later start by days in a row comes after it.
    SpecialOfferManager::CheckIfNeedIgnoredTime();
    EXPECT_NE(Common().GetString(SpecialOfferManager::KEY_IGNORED_TIME), "");
}

TEST_F(SpecialOfferTest, DaysInARowAreCountedAndARunOfThemStartsTheOfferAgain) {
    ASSERT_TRUE(PopsInANewRun());
    // One second past the countdown, so the offer has surely ended before days are recorded.
    Clock::JumpWallClock(Table().count_down + 1);
    SpecialOfferManager::CheckIfNeedIgnoredTime();
    // The run-out day is not counted.
    SpecialOfferManager::CheckDayInRow();
    // The result is an index and not a count: -1 is no day recorded, 0 the first day of a run, 1
    // the second.
    EXPECT_EQ(SpecialOfferManager::GetDayInRow(), -1);
    RecordDayAt(1);
    // A second check on the same day must not add a day.
    SpecialOfferManager::CheckDayInRow();
    EXPECT_EQ(SpecialOfferManager::GetDayInRow(), 0);
    // A gap of a day starts a new run.
    RecordDayAt(2);
    EXPECT_EQ(SpecialOfferManager::GetDayInRow(), 0);
    RecordDayAt(1);
    // The second day in a row gives 1, which meets the shipped two days, so the next fresh run
    // starts the offer again.
    EXPECT_EQ(SpecialOfferManager::GetDayInRow(), 1);
    EXPECT_TRUE(PopsInANewRun());
    // The new start empties the list, so the same days cannot start the offer twice.
    EXPECT_EQ(SpecialOfferManager::GetDayInRow(), -1);
    EXPECT_TRUE(SpecialOfferManager::CanShowButton());

    // An unreadable list is an empty one.
    Common().SetString(SpecialOfferManager::KEY_DAY_IN_ROW, "{[");
    // Drops the list already parsed, so that the next question has to read the broken text.
    SpecialOfferManager::listDayInRow.reset();
    EXPECT_EQ(SpecialOfferManager::GetDayInRow(), -1);
}

TEST_F(SpecialOfferTest, EveryThirdCloseAsksFirstAndOnlyYesClosesTheOffer) {
    ASSERT_TRUE(PopsInANewRun());
    const auto open = [] {
        const auto offer = PopupManager::Open<SpecialOfferController>(UIConstants::UISpecialOffer);
        Settle();
        return offer;
    };
    // The first two closes take the window away without a question; the third, below, asks.
    for (int close = 0; close < 2; ++close) {
        open()->OnClickBtnClose();
        Settle();
        EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOffer));
    }
    open()->OnClickBtnClose();
    Settle();
    // The count goes back to zero when the question appears, not when it is answered, so answering
    // no also begins a new round of three.
    EXPECT_EQ(SpecialOfferManager::GetMissOutCount(), 0);
    ASSERT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOfferMissOut));
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOffer));
    Tap("btnNo");
    Settle();
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOffer));

    const auto offer = PopupManager::Instance()->GetActiveUIPopup(UIConstants::UISpecialOffer);
    // Two counted misses make the next close the third again, without opening and closing the
    // window twice more.
    SpecialOfferManager::IncreaseMissOutCount();
    SpecialOfferManager::IncreaseMissOutCount();
    offer->OnClickBtnClose();
    Settle();
    Tap("btnYes");
    ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOffer); }));
    // Yes must take away both windows, the question as well as the offer under it.
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOfferMissOut));
}

TEST_F(SpecialOfferTest, ABuyPaysAndMarksInOneFrameAndALatePurchaseIsMarkedAlike) {
    ASSERT_TRUE(PopsInANewRun());
    ConnectStore();
    const int before = Gems();
    PopupManager::Open<SpecialOfferController>(UIConstants::UISpecialOffer);
    Settle();
    Tap("btnBuy");
    EXPECT_FALSE(Plays("Sound_Click_Button")) << "the buy press plays no click";
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    // Paid by the time the claim button shows, before anything has been claimed.
    EXPECT_EQ(Gems(), before + 220);
    EXPECT_TRUE(SpecialOfferManager::IsBuy());
    EXPECT_EQ(SpecialOfferManager::GetMissOutCount(), 0);
    ClaimGift();
    ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOffer); }));
    // The window closing after a purchase is not counted as a miss.
    EXPECT_EQ(SpecialOfferManager::GetMissOutCount(), 0);
    EXPECT_FALSE(SpecialOfferManager::CanShowButton());

    // Clears the mark and takes the action used for a purchase that arrives outside the window. It
    // must set the same mark, or the offer would still count as not bought.
    Common().SetInt(SpecialOfferManager::KEY_BUY, 0);
    const auto book = Velmora::Purchasing::IAPServiceAlreadyRestored::GetActionForPurchasePack(
        {.purchase_pack = PurchasePack::Special_Offer});
    ASSERT_TRUE(book.onBuyAction);
    book.onBuyAction();
    EXPECT_TRUE(SpecialOfferManager::IsBuy());
}

// The survey alone follows this offer's purchase: without it, the e-mail gift code's offer, which other purchases make
// in its place, stays unopened and still due.
TEST_F(SpecialOfferTest, ItsPurchaseIsFollowedByTheSurveyAloneAndNeverByTheGiftCodeOffer) {
    // The survey is switched off, so a window that still follows the purchase would have to come
    // from somewhere else.
    GameConfigManager::Instance()->tableFakeIAP->enableFeedBackPopup = 0;
    ASSERT_TRUE(PopsInANewRun());
    ConnectStore();
    PopupManager::Open<SpecialOfferController>(UIConstants::UISpecialOffer);
    Settle();
    Tap("btnBuy");
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    ClaimGift();
    ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOffer); }));
    // Leaves a second for a window that would open after the offer has closed.
    RunFor(1);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIEmailGift));
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIBuyFeedBack));
    // The gift code's offer is still due, so its absence above is not just a case of having
    // nothing to show.
    EXPECT_TRUE(EmailGiftCodeManager::CanAutoPopupEmail());
}

// The offer gives its top bar back before the chain's next step runs, so the next window keeps the bar it pushed.
TEST_F(SpecialOfferTest, TheChainsNextWindowKeepsTheTopBarItPushed) {
    // A survey after the bought pass could bring its own bar state into the comparison, so it is
    // switched off.
    GameConfigManager::Instance()->tableFakeIAP->enableFeedBackPopup = 0;
    ASSERT_TRUE(PopsInANewRun());
    ConnectStore();
    const std::vector<TopBarState> map = UITopbarManager::Instance()->topBarStates;
    // The shop's bar, which differs from the offer's own.
    const TopBarState next{.showAddGem = true, .showGem = true, .showAllBoost = true};
    for (const std::string way : {"closed", "missed", "bought"}) {
        // Starting from zero, the "closed" pass is a first close and goes through without a
        // question.
        SpecialOfferManager::ResetMissOutCount();
        if (way == "missed") {
            // Stops one short of the interval: with an interval of 3 it adds 2, so the next close
            // is the one that asks.
            for (int close = 1; close < Table().show_miss_out_interval; ++close) {
                SpecialOfferManager::IncreaseMissOutCount();
            }
        }
        // The callback takes the place of the chain's next step and pushes the shop's bar.
        PopupManager::Open<SpecialOfferController>(UIConstants::UISpecialOffer, {},
                                                   [] { UITopbarManager::Instance()->ShowTopBarShop(); });
        Settle();
        if (way == "bought") {
            Tap("btnBuy");
            ClaimGift();
        } else {
            Tap("btnClose");
            Settle();
            if (way == "missed") Tap("btnYes");
        }
        ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOffer); }));
        // Whichever way the offer ends, its own state must be gone and the pushed one must be
        // last.
        std::vector<TopBarState> expected = map;
        expected.push_back(next);
        EXPECT_EQ(UITopbarManager::Instance()->topBarStates, expected) << way;
        // Takes the pushed state off, as the next pass compares with the same starting list.
        UITopbarManager::Instance()->UpdateTopBarState();
    }
}

}  // namespace
