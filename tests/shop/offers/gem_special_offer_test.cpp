/*
 * Checks when the gem special offer opens by itself, and what buying it or closing it does to the
 * gems, the boosters and the popup chain. Each test sets the gem balance and the loss count, then
 * runs the closure that CanAutoPopup returns; that closure either opens the window or calls the
 * continuation it was given. The loss count is a static of the manager, while the cooldown is text
 * under KEY_TIME in the common save data, so a test has to put both back before the offer can open
 * again.
 */
#include "data/config/game_config_manager.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/save/data_common.h"
#include "data/save/data_restaurant.h"
#include "foundation/time/date_time_utils.h"
#include "harness/reward_test.h"
#include "shop/special_offers/gem_special_offer_manager.h"
#include "shop/special_offers/table_gem_special_offer.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// The shipped offer: the deli's level 6 open (its fifth won), 200 gems, two losses in a row, 60 gems for a life and
// three boosters.
class GemSpecialOfferTest : public RewardTest {
protected:
    // The loss count is static and outlives a test, so it is zeroed here; otherwise losses left by
    // an earlier test could open the offer.
    GemSpecialOfferTest() {
        GemSpecialOfferManager::countLevelLose = 0;
        DataManager::SetRestaurantLevels(4, 5);
    }

    static DataCommon& Common() { return *DataManager::GetDataModel().common; }
    static TableGemSpecialOffer& Table() { return *GameConfigManager::Instance()->tableGemSpecialOffer; }
    static void SetGems(int gems) { DataManager::GetDataCurrency()->SetInt("pg", gems); }
    // Runs the chain's step: whether the window opened, and counts the next step.
    bool Pops(int* next = nullptr) {
        // CanAutoPopup only builds the step, and the trailing call runs it. The count of
        // continuation calls, rather than a flag, also catches a step that goes on twice.
        int ran = 0;
        GemSpecialOfferManager::CanAutoPopup([&, next] {
            ++ran;
            if (next) ++*next;
        })();
        const bool open = PopupManager::Instance()->IsActivePopup(UIConstants::UIGemSpecialOffer);
        // One outcome excludes the other: an open window holds the chain back, and a closed one
        // has let it go on exactly once.
        EXPECT_NE(open, ran == 1);
        return open;
    }
    static void Close() { PopupManager::Instance()->DestroyUIPopup(UIConstants::UIGemSpecialOffer); }
};

TEST_F(GemSpecialOfferTest, ItNeedsTheGemsTheLossesTheGateAndNoCooldown) {
    struct Case {
        int gems;
        int losses;
        int level;
        int enable;
        bool pops;
    };
    // Levels only ever rise, so the gate's case comes first.
    DataManager::GetDataRes(4)->SetLevels(3);
    // The third row meets every condition exactly and is the one that pops. The others each miss a
    // single one: level 4 instead of 5, 199 gems instead of 200, one loss instead of two, and the
    // table switched off.
    for (const Case& c : std::vector<Case>{{500, 2, 4, 1, false},
                                           {199, 2, 5, 1, false},
                                           {200, 2, 5, 1, true},
                                           {500, 1, 5, 1, false},
                                           {500, 2, 5, 0, false}}) {
        // The row that pops starts the cooldown, so it is cleared for each row; otherwise the
        // later rows would be refused for the wrong reason.
        Common().SetString(GemSpecialOfferManager::KEY_TIME, "");
        SetGems(c.gems);
        GemSpecialOfferManager::countLevelLose = c.losses;
        DataManager::SetRestaurantLevels(4, c.level);
        Table().enable = c.enable;
        EXPECT_EQ(Pops(), c.pops) << c.gems << " " << c.losses << " " << c.level << " " << c.enable;
        Close();
    }
    // A pop resets the count and holds the offer back two days.
    Table().enable = 1;
    Common().SetString(GemSpecialOfferManager::KEY_TIME, "");
    GemSpecialOfferManager::countLevelLose = 2;
    ASSERT_TRUE(Pops());
    Close();
    EXPECT_EQ(GemSpecialOfferManager::countLevelLose, 0);
    EXPECT_NEAR(GemSpecialOfferManager::GetTimeCoolDownRemain(), Table().cool_down_show, 1);
    // The count is put back to two, so only the cooldown can refuse the next pops.
    GemSpecialOfferManager::countLevelLose = 2;
    EXPECT_FALSE(Pops());
    // One second short of the end still refuses, and two more seconds land one second past it. The
    // count is not set again in between, so a refused step must leave it as it was.
    Clock::JumpWallClock(GemSpecialOfferManager::GetTimeCoolDownRemain() - 1);
    EXPECT_FALSE(Pops());
    Clock::JumpWallClock(2);
    EXPECT_TRUE(Pops());
    Close();
    // An unreadable cooldown is none.
    Common().SetString(GemSpecialOfferManager::KEY_TIME, "later");
    // The last pop zeroed the count, so it has to be set again before the unreadable time can be
    // tried.
    GemSpecialOfferManager::countLevelLose = 2;
    EXPECT_TRUE(Pops());
}

TEST_F(GemSpecialOfferTest, ABuySpendsAndPaysInOneFrameAndTheClaimGoesOnWithTheChain) {
    SetGems(250);
    GemSpecialOfferManager::countLevelLose = 2;
    int next = 0;
    ASSERT_TRUE(Pops(&next));
    Settle();
    // The boosters are compared with the stock held before the buy, since the account may already
    // own some.
    const int teflon = DataManager::GetDataCurrency()->TeflonBooster();
    Tap("btnBuy");
    // Spent and paid before the box has shown anything.
    EXPECT_EQ(Gems(), 250 - Table().price);
    EXPECT_EQ(DataManager::GetDataCurrency()->TeflonBooster(), teflon + 3);
    // The pop had started the cooldown for showing; after the buy the time left is the one for a
    // purchase.
    EXPECT_NEAR(GemSpecialOfferManager::GetTimeCoolDownRemain(), Table().cool_down_purchase, 1);
    // The chain waits for the gift to be claimed, not just for the payment.
    EXPECT_EQ(next, 0);
    ClaimGift();
    ASSERT_TRUE(RunUntil([&] { return next == 1; }));
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIGemSpecialOffer));
    // Checked again after the claim: still 250 - 60 = 190 gems and three boosters more, so the
    // claim neither charges nor pays a second time.
    EXPECT_EQ(Gems(), 250 - Table().price);
    EXPECT_EQ(DataManager::GetDataCurrency()->TeflonBooster(), teflon + 3);
}

TEST_F(GemSpecialOfferTest, TooFewGemsBuyNothingAndClosingAsksFirst) {
    SetGems(200);
    GemSpecialOfferManager::countLevelLose = 2;
    int next = 0;
    ASSERT_TRUE(Pops(&next));
    Settle();
    // The offer does not open for a player this poor, so the gems are lowered to 59 only once the
    // window is up.
    SetGems(Table().price - 1);
    Tap("btnBuy");
    Settle();
    EXPECT_EQ(Gems(), Table().price - 1);
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIGemSpecialOffer));

    // The close button asks first. No leaves the window open and the chain waiting; yes closes the
    // window and lets the chain go on.
    Tap("btnClose");
    Settle();
    Tap("btnNo");
    EXPECT_FALSE(Plays("Sound_Click_Button")) << "the panel's buttons play no click";
    Settle();
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIGemSpecialOffer));
    EXPECT_EQ(next, 0);
    Tap("btnClose");
    Settle();
    Tap("btnYes");
    ASSERT_TRUE(RunUntil([&] { return next == 1; }));
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIGemSpecialOffer));
}

TEST_F(GemSpecialOfferTest, TheChainsNextWindowKeepsTheTopBarItPushed) {
    SetGems(250);
    // A copy taken before any offer opens. Both passes are measured against it.
    const std::vector<TopBarState> map = UITopbarManager::Instance()->topBarStates;
    const TopBarState next{.showGem = true, .blockClick = true};
    for (const bool buy : {false, true}) {
        Common().SetString(GemSpecialOfferManager::KEY_TIME, "");
        GemSpecialOfferManager::countLevelLose = 2;
        // The continuation stands in for the next window and pushes its own bar state as soon as
        // the offer lets the chain go on.
        GemSpecialOfferManager::CanAutoPopup([] { UITopbarManager::Instance()->ShowTopBarGem(); })();
        Settle();
        ASSERT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIGemSpecialOffer));
        if (buy) {
            Tap("btnBuy");
            ClaimGift();
        } else {
            Tap("btnClose");
            Settle();
            Tap("btnYes");
        }
        ASSERT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UIGemSpecialOffer); }));
        // Exactly one state more than at the start: the offer's own state must be gone and the
        // pushed one must still be last.
        std::vector<TopBarState> expected = map;
        expected.push_back(next);
        EXPECT_EQ(UITopbarManager::Instance()->topBarStates, expected) << (buy ? "bought" : "missed");
        // The second pass expects the same list again, so the state pushed here has to come off
        // first.
        UITopbarManager::Instance()->UpdateTopBarState();
    }
}

}  // namespace
