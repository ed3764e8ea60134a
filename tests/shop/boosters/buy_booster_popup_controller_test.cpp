/*
 * Sets every booster's packs to 90, 170 and 250 gems, so that the wallet alone decides what the
 * buy popup offers. One test reads the offer from the labels; the other opens the popup over the
 * level's goal and follows the wallet, the close callback and the top bar's states through a
 * shortfall, a buy and a close. Those three stages share one wallet and one handedBack count, so
 * their order matters.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "harness/game_test.h"
#include "level/goal/level_goal_controller.h"
#include "level/play/gameplay_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

using BuyBoosterTest = GameTest;

// 200 gems cover the pack at 170 but not the one at 250, so x2 is offered. 50 gems cover none, and
// the smallest pack is still shown with its price.
TEST_F(BuyBoosterTest, OffersTheLargestPackThatThePlayerCanAfford) {
    for (BoosterItemCfg& row : GameConfigManager::Instance()->tableBooster->datas) {
        row.costX1 = 90;
        row.costX2 = 170;
        row.costX3 = 250;
    }
    for (const auto& [gems, pack, price] :
         {std::tuple{250, "Buy x3", "250"}, {200, "Buy x2", "170"}, {100, "Buy x1", "90"}, {50, "Buy x1", "90"}}) {
        DataManager::GetDataCurrency()->SetGems(gems);
        PopupManager::Open(UIConstants::UIBuyBooster);
        Settle();
        EXPECT_EQ(TextOf("txtBuy"), pack);
        EXPECT_EQ(TextOf("gemNeededText"), price);
        PopupManager::Instance()->ClearAllPopWindows();
        RunFrames();
    }
}

// Opened from the level's goal, a buy takes its gems and hands back to the goal once, a shortfall buys nothing and
// leaves the popup open, and a close hands back once although the close button runs the close twice; either way the
// goal keeps the top bar it had.
TEST_F(BuyBoosterTest, FromTheGoalABuyOrACloseHandsBackOnceAndAShortfallBuysNothing) {
    for (BoosterItemCfg& row : GameConfigManager::Instance()->tableBooster->datas) {
        row.costX1 = 90;
        row.costX2 = 170;
        row.costX3 = 250;
    }
    DataManager::SetRestaurantLevels(1, 14);
    const auto goal = PopupManager::Open<LevelGoalController>(UIConstants::UILevelGoal);
    goal->SetData({.isFinish = 15, .numCus = 9}, 5, 2, -1, nullptr);
    Settle();
    // The popup is not told which booster to sell when it opens; that is set here, and has to be
    // set first.
    Gameplay::GameplayManager::Instance()->CurrentBuyBoosterPopupType = BOOST_TYPE::TEFLON;
    DataCurrency& wallet = *DataManager::GetDataCurrency();
    wallet.SetTeflonBooster(0);
    const auto states = [] { return Count(UITopbarManager::Instance()->topBarStates); };
    int handedBack = 0;
    const auto open = [&] {
        PopupManager::Open(UIConstants::UIBuyBooster, {}, [&] { ++handedBack; });
        Settle();
    };
    const auto isOpen = [] { return PopupManager::Instance()->IsActivePopup(UIConstants::UIBuyBooster); };

    wallet.SetGems(50);
    open();
    Tap("buyButton");
    Settle();
    EXPECT_EQ(wallet.TeflonBooster(), 0);
    EXPECT_EQ(wallet.Gems(), 50);
    EXPECT_TRUE(isOpen()) << "the gem road opens over it";
    PopupManager::Instance()->ClearAllPopWindows();
    RunFrames();
    // Clearing the windows took the goal away as well and may have run the callback, so the count
    // starts again for the buy.
    handedBack = 0;

    const auto reopenedGoal = PopupManager::Open<LevelGoalController>(UIConstants::UILevelGoal);
    reopenedGoal->SetData({.isFinish = 15, .numCus = 9}, 5, 2, -1, nullptr);
    Settle();
    // Taken with the goal open and the popup not yet, as the level that both the buy and the close
    // must return to.
    const int withGoal = states();
    ASSERT_GT(withGoal, 0) << "the map under the goal shows a bar of its own";
    wallet.SetGems(200);
    open();
    Tap("buyButton");
    Settle();
    EXPECT_EQ(wallet.TeflonBooster(), 2);
    // The pack of two at 170 was bought: 200 - 170 = 30.
    EXPECT_EQ(wallet.Gems(), 30);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(states(), withGoal);

    open();
    // The path picks out this popup's own close button, as the goal is open below it.
    Tap("UIBuyBooster/root/btnClose");
    Settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(handedBack, 2) << "once for the close";
    EXPECT_EQ(states(), withGoal) << "the close runs twice but gives back only the bar it pushed";
}

}  // namespace
