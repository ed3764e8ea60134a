/*
 * Takes a running level through a sync, the win screen's Great and Cancel buttons, the pause
 * popup's Back button and a repeated pause request. The tests enter a level through the
 * PlayingTest fixture, call the handler on Level() directly and let game time pass before reading
 * the outcome. That outcome lies in static state of GameplayManager, LoadRestaurantManager and
 * HeartController, plus the windows on screen.
 */
#include "data/hearts/heart_controller.h"
#include "harness/playing_test.h"
#include "level/popups/gameplay_popup_base_controller.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

namespace {

using namespace Gameplay;

bool IsPaused() {
    // The flag is a BOOL_EXTRA and not a bool, so it is compared with TRUE; whatever else it holds
    // counts as not paused.
    return GameplayManager::IsPausedOrStoppedAllMotions == Vostrel::BOOL_EXTRA::TRUE;
}

TEST_F(PlayingTest, ASyncThatKeepsTheSaveResumesTheLevelAndOneThatReplacesItEndsIt) {
    Enter(kCoins);
    Level().OnShowSyncPopup();
    EXPECT_TRUE(IsPaused());
    Level().OnSync(true, false);
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(GameplayManager::LevelStarted);

    Level().OnActivePopup(GAMEPLAY_POPUP_TYPE::PAUSE, true);
    Settle();
    // With its first argument false the same handler ends the level, even from under an open pause
    // popup, and the popup goes with it.
    Level().OnSync(false, false);
    RunFor(5);
    EXPECT_FALSE(GameplayManager::LevelStarted);
    EXPECT_FALSE(GameplayManager::IsShowingGameplayPopup());
    EXPECT_EQ(GameplayManager::PreviousGameplayState, PREVIOUS_GAMEPLAY_STATE::QUIT_GAMEPLAY);
    EXPECT_FALSE(LoadRestaurantManager::IsLoadedRestaurant(1));
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
}

TEST_F(PlayingTest, GreatLeavesTheRestaurantLoadedAndCancelUnloadsIt) {
    Enter(kCoins);
    drive::Autoplay();
    Await("UIGameWin", 10);
    Level().OnLevelCompletedButtonPressed_Great();
    RunFrames(2);
    EXPECT_TRUE(Shows("UILoadingScene2"));
    RunFor(10);
    EXPECT_TRUE(LoadRestaurantManager::IsLoadedRestaurant(1));
    EXPECT_EQ(GameplayManager::LastPlayModeIsEndless, Vostrel::BOOL_EXTRA::FALSE);

    // Restaurant 1 was still loaded when the first half ended, so the unloaded state checked below
    // comes from this run's Cancel.
    Enter(kCoins);
    DeclineOffer();
    Level().OnLevelCompletedButtonPressed_Cancel();
    RunFor(10);
    EXPECT_FALSE(LoadRestaurantManager::IsLoadedRestaurant(1));
}

TEST_F(PlayingTest, BackFromThePauseEndsAnEndlessLevelWithoutTheLostHeartQuestion) {
    Enter(kEndless);
    Level().OnActivePopup(GAMEPLAY_POPUP_TYPE::PAUSE, true);
    Settle();
    Level().OnPausePopupButtonPressed_Back();
    Await("UIGameLoseEndless", 10);
    EXPECT_FALSE(Shows("UILoseHeart"));
    EXPECT_EQ(GameplayManager::PreviousGameplayState, PREVIOUS_GAMEPLAY_STATE::QUIT_GAMEPLAY);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
}

TEST_F(PlayingTest, APauseAskedForDuringThePauseOpensItAgain) {
    Enter(kCoins);
    Level().OnActivePopup(GAMEPLAY_POPUP_TYPE::PAUSE, true);
    Settle();
    // Kept for its address alone. The second request must put another controller in Instance(), so
    // this pointer is compared and not followed.
    const GameplayPopupBaseController* first = GameplayPopupBaseController::Instance().Get();
    Level().OnActivePopup(GAMEPLAY_POPUP_TYPE::PAUSE, true);
    Settle();
    EXPECT_TRUE(Shows("UIPauseGame"));
    EXPECT_NE(GameplayPopupBaseController::Instance().Get(), first);
    EXPECT_TRUE(IsPaused());
}

}  // namespace
