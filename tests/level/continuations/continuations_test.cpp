/*
 * Plays levels until they fail, by time, by burnt food, by a leaving customer or by a direct call
 * to the level, and checks the offer to continue. A test enters a level, answers the offer with
 * TakeOffer or DeclineOffer, and then looks at gems, boosters, analytics and the state of the
 * level. The offer's price moves along a list held in the global configuration, which some tests
 * replace.
 */
#include "app/guide/tutorial_map_manager.h"
#include "app/map/topbar_map.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "foundation/countdowns/countdown.h"
#include "harness/playing_test.h"
#include "level/customers/customers_manager.h"
#include "ui/guide/tutorial_model.h"

namespace {

using namespace Gameplay;

class ContinuationTest : public PlayingTest {
protected:
    // Balances expected further down are counted from these 100 gems, unless a test sets its own.
    ContinuationTest() { Wallet().SetGems(100); }
};

// The first deal takes the balance from 100 to 90, and the second paid one takes it from 90 to 75,
// so the price rises from 10 to 15. The booster deal between them costs no gems.
TEST_F(ContinuationTest, MoreTimeGrowsDearerWithEachPurchaseButNotWithABooster) {
    Enter(kTimed);
    TakeOffer();
    EXPECT_EQ(Wallet().Gems(), 90);
    EXPECT_EQ(Level().timeCountdown->Current, 30);
    EXPECT_EQ(analytics.Last("BUY_BOOST_GAMEPLAY")["show_times"], "0");

    // The booster is granted while the extra time runs, so the next offer finds it in stock and
    // says Continue.
    Wallet().SetBooster(BOOST_TYPE::NMT, 1, {});
    Await("warningPopupDealButton");
    EXPECT_EQ(TextOf("warningPopupDealText"), "Continue");
    TakeOffer();
    EXPECT_EQ(Wallet().GetBooster(BOOST_TYPE::NMT), 0);

    TakeOffer();
    EXPECT_EQ(Wallet().Gems(), 75);
    // Three deals were made but two are reported: spending a held booster is not a purchase.
    EXPECT_EQ(analytics.Count("BUY_BOOST_GAMEPLAY"), 2);
}

TEST_F(ContinuationTest, MoreCustomersComeInAndCanBeServed) {
    Enter(kCoins);
    TakeOffer();
    EXPECT_EQ(CustomersManager::Instance()->RemainCustomersCount(), 3);
    // Nobody was served before the offer, so the three served are the three who were added.
    drive::Autoplay();
    EXPECT_EQ(GameplayManager::ServedCusNumber, 3);
}

// Nothing served, the offer must not say the goal is close, nor that the offer alone reaches it.
TEST_F(ContinuationTest, TheOfferDoesNotCallAGoalCloseThatIsNot) {
    for (const int level : {kDishes, kTimed}) {
        SCOPED_TRACE(level);
        Enter(level);
        Await("warningPopupDealButton");
        const std::string reason = TextOf("warningPopupReasonText");
        EXPECT_EQ(reason.find("So close"), std::string::npos) << reason;
        EXPECT_EQ(reason.find("to reach your goal"), std::string::npos) << reason;
        // Ends the level before the loop enters the next one.
        DeclineOffer();
    }
}

// The offer puts the top bar's gems over the level; the HUD's combo meter stays, and neither covers the other.
TEST_F(ContinuationTest, TheComboMeterStaysClearOfTheGemsWhileTheOfferShows) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(Format("at {}x{}", width, height));
        Enter(kTimed);
        const TopbarMap* bar = MapTopbarAt(width, height);
        ASSERT_TRUE(bar);
        Await("warningPopupDealButton");
        // If the gem button were hidden, the clearance check below would have nothing real to
        // compare.
        ASSERT_TRUE(bar->btnAddGem->node().IsActiveInTree());
        EXPECT_TRUE(Shows("comboBar"));
        EXPECT_TRUE(Shows("comboDial"));
        ExpectComboClearOfTheGems(*bar);
        // Pictures are written only when the variable names a folder; getenv gives null otherwise.
        if (const char* folder = std::getenv("VELMORA_SHOTS"))
            Shot(Format("{}/offer_{}x{}.png", folder, width, height));
        DeclineOffer();
    }
}

TEST_F(ContinuationTest, ASecondChanceSavesBurntFoodAndTheLevelCanStillBeWon) {
    Enter(kNoBurning);
    // The dough is left alone after the tap, so it cooks and then burns, which brings up the
    // offer.
    TapItem("Dough");
    TakeOffer();
    // The deal turns the burnt doughnut back to cooked, but the count of burnt food keeps the
    // incident.
    EXPECT_EQ(GameplayManager::BurntCount, 1);
    EXPECT_EQ(RestaurantController::Instance()->GetHierachyItem("Doughnut").GetPart(0)->State(), "cooked");
    drive::Autoplay();
    Await("UIGameWin", 10);
}

TEST_F(ContinuationTest, ASecondChanceKeepsTheCustomerWhoWasLeaving) {
    Enter(kNoLeaving);
    TakeOffer();
    RunFor(1);
    // A customer about to leave has run out of patience, so a bar above 0.9 one second after the
    // deal shows that it was refilled.
    EXPECT_GT(CustomersManager::Instance()->CurrentOrderedActiveBubbles().front()->BarFillAmount(), 0.9f);
    drive::Autoplay();
    Await("UIGameWin", 10);
}

TEST_F(ContinuationTest, BinningFoodLosesALevelThatForbidsIt) {
    Enter(kNoTrash);
    TapItem("Dough");
    // Burning is no failure in this level, so the food can burn first and be binned afterwards.
    ASSERT_TRUE(RunUntil([] { return GameplayManager::BurntCount == 1; }, 30));
    TapItem("Doughnut", true);
    DeclineOffer();
    EXPECT_EQ(GameplayManager::PreviousGameplayState, PREVIOUS_GAMEPLAY_STATE::TRASHED);
}

TEST_F(ContinuationTest, WithTheGoalMetOnlyTheFirstFailureAsks) {
    Enter(kNoBurning);
    // Enough coins to meet the goal. The first burn still offers a second chance, while the next
    // one ends the level as won.
    Level().OnAddCoin(1000);
    Level().OnBurnt(nullptr);
    TakeOffer();
    Level().OnBurnt(nullptr);
    EXPECT_EQ(GameplayManager::PreviousGameplayState, PREVIOUS_GAMEPLAY_STATE::WON);
}

// A first offer waits for the popup over the level; once one has shown, a later one that comes under a popup is
// dropped.
TEST_F(ContinuationTest, OnceAnOfferHasShownALaterOneUnderAnotherPopupIsDropped) {
    Enter(kNoBurning);
    Level().OnActivePopup(GAMEPLAY_POPUP_TYPE::LOST_HEART, true);
    Level().OnBurnt(nullptr);
    // Gives the offer time to appear, so that its absence shows it is waiting and not merely late.
    Settle();
    EXPECT_FALSE(Shows("warningPopupDealButton"));
    Tap("btnClose");
    TakeOffer();

    Level().OnActivePopup(GAMEPLAY_POPUP_TYPE::LOST_HEART, true);
    Level().OnBurnt(nullptr);
    Tap("btnClose");
    // Long enough for a waiting offer to come up, as the first one did after its popup was closed.
    RunFor(2);
    EXPECT_FALSE(GameplayManager::IsShowingGameplayPopup());
    EXPECT_TRUE(GameplayManager::LevelStarted);
    // The second burn is counted even though its offer was dropped, and the level goes on.
    EXPECT_EQ(GameplayManager::BurntCount, 2);
}

TEST_F(ContinuationTest, TooFewGemsChangeNothingAndAFreeOfferIsNoPurchase) {
    Wallet().SetGems(9);
    Enter(kTimed);
    Await("warningPopupDealButton");
    // The handler is called directly so that its answer can be read: nothing paid, and the full
    // price of 10 against the 9 gems held.
    const ContinuationDeal deal = Level().OnWarningPopupButtonPressed_Deal(false);
    EXPECT_FALSE(deal.paid);
    EXPECT_EQ(deal.gemNeed, 10);
    EXPECT_EQ(Wallet().Gems(), 9);

    Global().gemsToContinueWhenNMT = {0};
    // Nine gems and one make the ten shown as the balance, and the open offer now names the new
    // price of zero as free.
    Wallet().AddGem(1, {});
    EXPECT_EQ(TextOf("warningPopupGemText"), "10");
    EXPECT_EQ(TextOf("warningPopupDealText"), "Free");
    TakeOffer();
    EXPECT_EQ(analytics.Count("BUY_BOOST_GAMEPLAY"), 0);
    // A free deal still moves the price list on by one step.
    EXPECT_EQ(Level().WarningPopupUseGemsIndex_NMT, 1);
}

// The second chance calls a free deal free even to a player who holds its booster, and the deal takes the booster.
TEST_F(ContinuationTest, AFreeSecondChanceSaysFreeOverAHeldBoosterAndStillUsesIt) {
    Global().gemsToContinueWhenNSC = {0};
    Wallet().SetBooster(BOOST_TYPE::NSC, 1, {});
    Enter(kNoBurning);
    TapItem("Dough");
    Await("warningPopupDealButton");
    EXPECT_EQ(TextOf("warningPopupDealText"), "Free");
    // The marks of a held booster stay hidden, since the label already says that the deal is free.
    EXPECT_FALSE(Shows("iconNumber"));
    EXPECT_FALSE(Shows("iconAdd"));
    EXPECT_FALSE(Shows("use1BoostBtnPart"));
    TakeOffer();
    EXPECT_EQ(Wallet().GetBooster(BOOST_TYPE::NSC), 0);
    EXPECT_EQ(Wallet().Gems(), 100);
}

TEST_F(ContinuationTest, TheOfferShowsAndTakesTapsWithoutItsFocusTutorial) {
    // With this tutorial gone from the list, the offer must make its button tappable without it.
    std::erase_if(TutorialMapManager::ListTutorial,
                  [](const auto& tutorial) { return tutorial->key_tut == "t_mode_gp"; });
    Enter(kTimed);
    TakeOffer();
    EXPECT_TRUE(Level().timeCountdown->IsCountdowning());
}

TEST_F(ContinuationTest, TheFirstOffersTutorialPointsItsHoleAtTheDealButton) {
    // Zero marks the tutorial as not yet seen, so it starts with the first offer.
    DataManager::GetDataModel().tutorial->SetInt("nmt_tut", 0);
    Enter(kTimed);
    Await("warningPopupDealButton");
    RunFor(6);  // Longer than a step whose target is missing lasts.
    ASSERT_TRUE(TutorialMapManager::Instance()->_currentTut);
    EXPECT_EQ(TutorialMapManager::Instance()->_currentTut->key_tut, "nmt_tut");
    EXPECT_LT(Distance(ScreenCenter(Find("focusCircle1")), ScreenCenter(Find("warningPopupDealButton"))), 12.f);
}

TEST_F(ContinuationTest, AListedLevelIsLostWithoutAnOfferAndALateWinIsIgnored) {
    // The list is filled before the level is entered; for a level on it, running out of time goes
    // straight to the lose window.
    Global().levels_dont_show_nmt_nmc = {LevelConfigure(1, kTimed, 1)};
    Enter(kTimed);
    Await("UIGameLose");
    EXPECT_FALSE(GameplayManager::IsShowingGameplayPopup());
    // Input must be left on, or the lose window could not be tapped.
    EXPECT_TRUE(Input::Enabled());
    // A win that arrives after the loss must not replace the recorded reason.
    Level().OnLevelCompleted(true);
    EXPECT_EQ(GameplayManager::PreviousGameplayState, PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_COINS);
}

}  // namespace
