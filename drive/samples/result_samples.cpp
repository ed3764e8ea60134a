/*
 * Shows the windows for a win, a loss and the end of an endless run. ShowResult sets up the play
 * state as if a level had just ended and opens the window last; the samples differ only in window,
 * coins and ending.
 */
#include "data/save/data_manager.h"
#include "drive/sample.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/results/winning_streak_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

// Late enough for boosters and upgrades to be open.
constexpr int kLevel = 15;

void ShowResult(const char* window, int coins, PREVIOUS_GAMEPLAY_STATE ending) {
    GameplayManager::CurrentLevel = kLevel;
    // Saves 14 finished levels, which makes 15 the level just played.
    DataManager::SetRestaurantLevels(GameplayManager::CurrentRestaurant, kLevel - 1);
    // CurrentLevel is set above, before the data is loaded and the level set up from it.
    Gameplay::GameplayDataManager::Instance()->CheckAndLoad(GameplayManager::CurrentRestaurant);
    Gameplay::GameplayDataManager::Instance()->OnSetupLevel();
    // The results are written after OnSetupLevel, so the setup cannot replace them.
    GameplayManager::Coin = coins;
    GameplayManager::ServedCusNumber = GameplayManager::ServedFoodNumber = GameplayManager::LikeNumber = 3;
    GameplayManager::PreviousGameplayState = ending;
    // Called for wins and losses alike, once the ending is stored.
    WinningStreakManager::CountWinning();
    PopupManager::Open(window);
}

const drive::Sample kWin(UIConstants::UIGameWin,
                         [] { ShowResult(UIConstants::UIGameWin, 248, PREVIOUS_GAMEPLAY_STATE::WON); });

const drive::Sample kLose(UIConstants::UIGameLose,
                          [] { ShowResult(UIConstants::UIGameLose, 36, PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_COINS); });

const drive::Sample kEndless(UIConstants::UIGameLoseEndless,
                             [] { ShowResult(UIConstants::UIGameLoseEndless, 1280, PREVIOUS_GAMEPLAY_STATE::BURNT); });

}  // namespace
