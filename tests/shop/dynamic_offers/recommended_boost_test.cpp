/*
 * Loses levels on purpose and checks which booster offer follows, when its boosters are paid and
 * what holds it back. OnGameLose counts the loss, CheckAndShowPopup then decides and opens the
 * window, and the window's handlers claim, buy or close. The counters behind this carry over from
 * one loss to the next, so the loss must be counted before the offer is asked for. The fixture
 * sets up a player who is due an offer, and the tests change one condition at a time or play a run
 * of losses.
 */
#include "shop/dynamic_offers/dynamic_offers_recommended_boosters.h"

#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "level/play/gameplay_manager.h"
#include "shop/dynamic_offers/ui_dynamic_offers_recommended_boost.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/rules/upgrade_utils.h"

namespace {

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;
using Offer = DynamicOffersRecommendedBoosters;

class BoosterOfferTest : public RewardTest {
protected:
    BoosterOfferTest() {
        // The level, tier and last result are static and outlive a test, so each test sets them
        // afresh.
        GameplayManager::CurrentRestaurant = 1;
        GameplayManager::CurrentLevel = 1;
        GameplayManager::CurrentClass = 1;
        GameplayManager::PreviousGameplayState = PREVIOUS_GAMEPLAY_STATE::BURNT;
        // A player far enough on for every booster, with nothing to upgrade.
        DataManager::SetRestaurantLevels(1, 20);
        for (int level = 1; level <= 20; ++level) DataManager::SetLevelStage(1, level, 3);
        DataManager::GetDataCurrency()->SetBooster(BOOST_TYPE::TEFLON, 0, {});
        DataCurrency& currency = *DataManager::GetDataCurrency();
        // Spends whatever the player starts with and then adds 9, one short of the 10 gems at
        // which the offer stops.
        currency.CostGem(currency.Gems(), {});
        currency.AddGem(9, {});
    }

    static int Teflon() { return DataManager::GetDataCurrency()->GetBooster(BOOST_TYPE::TEFLON); }
    // Callers check the result, as it is empty when the window is not up.
    static Ref<UIDynamicOffersRecommendedBoost> Window() {
        return PopupManager::Instance()
            ->GetActiveUIPopup(UIConstants::UIDynamicOffersRecommendedBoost)
            .As<UIDynamicOffersRecommendedBoost>();
    }
    // Loses the level and lets the lose screen ask: which panel opened, or none. The player claims a free gift and
    // spends it, closes the video's panel, and leaves the paid one.
    static std::string LoseAndAsk() {
        Offer::OnGameLose();
        if (!Offer::CheckAndShowPopup()) return "none";
        RunFrames(2);
        const Ref<UIDynamicOffersRecommendedBoost> window = Window();
        if (!window) return "no window";
        const std::string shown = window->freeGo->IsActiveSelf()  ? "free"
                                  : window->adsGo->IsActiveSelf() ? "video"
                                                                  : "paid";
        if (shown == "free") {
            window->OnPressed_Claim();
            // A booster in hand stops the next offer, so the claimed one is taken away again.
            DataManager::GetDataCurrency()->SetBooster(BOOST_TYPE::TEFLON, 0, {});
        } else if (shown == "video") {
            window->OnPressed_UserClose();
        }
        // The paid panel is removed here without its close handler, which would ask the player a
        // question first.
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIDynamicOffersRecommendedBoost);
        RunFrames(2);
        return shown;
    }
};

// The assertions first make sure that nothing else holds the offer back. In loop 1 each loss
// brings a panel, in loop 2 every second loss and in loop 3 every third: the free panel of loop 3
// comes at the twelfth loss, after two without an offer, and the last two losses are again too few
// for the video.
TEST_F(BoosterOfferTest, TheOfferLoopsFreeVideoAndPaidAndThenAsksForMoreLosses) {
    ASSERT_TRUE(GameUtils::IsBoostUnlocked(BOOST_TYPE::TEFLON));
    ASSERT_EQ(Offer::PickBoostToOffer().front(), BOOST_TYPE::TEFLON);
    ASSERT_LT(DataManager::GetDataCurrency()->Gems(), 10);
    ASSERT_EQ(UpgradeUtils::CanShowRedDotNewLogic(1, 1, 1), 0);
    ASSERT_EQ(Offer::IsMeetCondition().front(), BOOST_TYPE::TEFLON);
    std::vector<std::string> offers;
    for (int loss = 0; loss < 14; ++loss) offers.push_back(LoseAndAsk());
    const std::vector<std::string> expected = {"free", "video", "paid",                           // loop 1, every loss
                                               "none", "free",  "none", "video", "none", "paid",  // loop 2
                                               "none", "none",  "free", "none",  "none"};         // loop 3
    EXPECT_EQ(offers, expected);
    EXPECT_EQ(Offer::LoopCount(), 3);

    // The count is per level and tier.
    GameplayManager::CurrentClass = 2;
    EXPECT_EQ(Offer::GetLoseCountCurrentLevel(), 0);
    Offer::OnGameLose();
    GameplayManager::CurrentClass = 1;
    // These are the two losses since the offer at the twelfth, as the count starts again with each
    // offer. The loss just counted for tier 2 is not among them.
    EXPECT_EQ(Offer::GetLoseCountCurrentLevel(), 2);
}

// Each condition is undone before the next is tried, so each refusal has one cause. Nine gems and
// one more make ten, which is enough to stop the offer, and taking that one back restores it.
TEST_F(BoosterOfferTest, NoOfferWithABoosterInHandTenGemsOrALossItCannotHelp) {
    // No offer is reported as a list that starts with BOOST_TYPE_COUNT and not as an empty one, so
    // front() can be read either way.
    const auto nothing = [] { return Offer::IsMeetCondition().front() == BOOST_TYPE::BOOST_TYPE_COUNT; };
    EXPECT_FALSE(nothing());
    DataManager::GetDataCurrency()->AddBooster(BOOST_TYPE::TEFLON, 1, {});
    EXPECT_TRUE(nothing());
    DataManager::GetDataCurrency()->MinusBooster(BOOST_TYPE::TEFLON, 1, {});
    DataManager::GetDataCurrency()->AddGem(1, {});
    EXPECT_TRUE(nothing());
    DataManager::GetDataCurrency()->CostGem(1, {});
    EXPECT_FALSE(nothing());
    GameplayManager::PreviousGameplayState = PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_CUS;
    EXPECT_TRUE(nothing());
    EXPECT_FALSE(Offer::CheckAndShowPopup());
    // A refused offer must not count as shown, or the cycle would move on without the player
    // seeing anything.
    EXPECT_EQ(Offer::ShowedFreePopupCount(), 0);
}

// The window is opened directly, past the loss rules, and has no close button for a free gift.
TEST_F(BoosterOfferTest, TheFreeGiftIsThePlayersInTheFrameOfTheClaimAndOnlyOnce) {
    UIDynamicOffersRecommendedBoost::ShowPopup({BOOST_TYPE::TEFLON}, true, false);
    RunFrames(2);
    const Ref<UIDynamicOffersRecommendedBoost> window = Window();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->btnClose->IsActiveInTree());
    window->OnPressed_Claim();
    // Stored before any effect plays, so a kill now loses nothing.
    EXPECT_EQ(Teflon(), 1);
    EXPECT_EQ(Offer::TotalGotBoostCount(), 1);
    // A second press must not pay again; two seconds then give the effect time to add a booster
    // wrongly.
    window->OnPressed_Claim();
    RunFor(2);
    EXPECT_EQ(Teflon(), 1);
}

TEST_F(BoosterOfferTest, AGiftIsCountedSeenAsItOpensAndItsBoostersArePaidWithTheClaim) {
    Offer::OnGameLose();
    ASSERT_TRUE(Offer::CheckAndShowPopup());
    // Counted as the popup opens, claimed or not: a game killed now offers the video gift at the next loss.
    EXPECT_EQ(Offer::ShowedFreePopupCount(), 1);
    RunFrames(2);
    Ref<UIDynamicOffersRecommendedBoost> window = Window();
    ASSERT_TRUE(window && window->freeGo->IsActiveSelf());
    EXPECT_EQ(Teflon(), 0);
    window->OnPressed_Claim();
    EXPECT_EQ(Teflon(), 1);
    EXPECT_EQ(Offer::ShowedFreePopupCount(), 1);
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIDynamicOffersRecommendedBoost);
    RunFrames(2);

    // The video gift closed unwatched still moves the cycle on, once.
    DataManager::GetDataCurrency()->SetBooster(BOOST_TYPE::TEFLON, 0, {});
    Offer::OnGameLose();
    ASSERT_TRUE(Offer::CheckAndShowPopup());
    EXPECT_EQ(Offer::ShowedFreePopupCount(), 2);
    RunFrames(2);
    window = Window();
    ASSERT_TRUE(window && window->adsGo->IsActiveSelf());
    window->OnPressed_UserClose();
    RunFrames(2);
    // The count went to 2 as the window opened, and the close adds nothing to it.
    EXPECT_EQ(Offer::ShowedFreePopupCount(), 2);
    EXPECT_EQ(Teflon(), 0);
}

// The scripted store has to be in place before prices are asked for, and the purchase waits until
// the store is ready.
TEST_F(BoosterOfferTest, ThePaidPackIsGrantedWithItsPurchaseAndTheEffectAddsNothing) {
    auto& store = platform::Store::Replace<ScriptedStore>();
    IAPManager::Instance()->InitProductPrice();
    ASSERT_TRUE(RunUntil([] { return IAPManager::IsInited(); }));
    UIDynamicOffersRecommendedBoost::ShowPopup({BOOST_TYPE::TEFLON}, false, false);
    RunFrames(2);
    const Ref<UIDynamicOffersRecommendedBoost> window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->numBoostTxt_Buy->GetText(), "x2");
    window->OnPressed_Buy();
    // The second press comes while the first purchase is still open and must not ask the store
    // again.
    window->OnPressed_Buy();
    ASSERT_EQ(store.asked.size(), 1u);
    store.listener->OnPurchaseComplete(store.Paid("T1"), true);
    // The boosters are there as soon as the purchase is reported, before a frame has run. The
    // three seconds that follow let the effect play without adding to them.
    EXPECT_EQ(Teflon(), 4);
    EXPECT_EQ(Offer::TotalGotBoostCount(), 4);
    RunFor(3);
    EXPECT_EQ(Teflon(), 4);
}

// Closing the pack does not close it at once but opens a question above it.
TEST_F(BoosterOfferTest, ThePackKeepsItsTitleAndLeavingItAsksNoOrYes) {
    UIDynamicOffersRecommendedBoost::ShowPopup({BOOST_TYPE::TEFLON}, false, false);
    RunFrames(2);
    const Ref<UIDynamicOffersRecommendedBoost> window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleText->GetText(), "Booster Pack");
    window->OnPressed_UserClose();
    RunFrames(2);
    // The labels are crossed over: the button named btnYes reads "No" and means staying, so
    // tapping it leaves the pack open.
    EXPECT_EQ(TextOf("txtYes"), "No");
    EXPECT_EQ(TextOf("txtNo"), "Yes");
    Tap("btnYes");
    RunFrames(2);
    EXPECT_TRUE(Window());
}

}  // namespace
