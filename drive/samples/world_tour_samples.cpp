/*
 * Registers samples for the world tour windows, built in layers. GiveTour() writes a running tour,
 * its star track and some progress, ChooseLevel() adds a chosen level on top, and EndLevel() adds
 * the result of playing it. Each sample calls the layer that its window needs and then opens the
 * window. The state lives in static members and in the save, so the layers must run in that order
 * and before the window opens.
 */
#include "data/records/data_world_tour.h"
#include "data/records/data_world_tour_progress.h"
#include "data/save/data_manager.h"
#include "drive/sample.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/popups/popup_manager.h"
#include "world_tour/screens/ui_level_goal_world_tour.h"
#include "world_tour/tour/world_tour_manager.h"

namespace {

using Gameplay::GameplayManager;

// The café, the deli and the seafood shack on a tour of a week, with five steps on the star track.
void GiveTour() {
    WorldTourData tour;
    tour.event_data = WorldTourEventData{
        .id = 1,
        .status = 1,
        .time_to = DateTime::UtcNow().AddDays(7).ToString("yyyy/MM/dd HH:mm:ss"),
        .file_version = 1,
        .file_url = "/files/world_tour/wt1.json",
    };
    // The order of the restaurants is given by unlock_index, and each has its own three levels.
    // Level 2 of restaurant 1, which ChooseLevel() picks, is in the first list.
    tour.rest_data = std::vector<WorldTourResData>{{.rest_id = 1, .unlock_index = 1, .levels = {1, 2, 3}},
                                                   {.rest_id = 4, .unlock_index = 2, .levels = {3, 5, 9}},
                                                   {.rest_id = 6, .unlock_index = 3, .levels = {2, 3, 4}}};
    WorldTourManager::worldTourData = tour;
    const auto reward = [](REWARD_TYPE type, int quantity) {
        return GameRewardItem{.type = type, .quantity = quantity};
    };
    // The steps go up by stars: 0, 2, 4, 7 and 9. The third gives two rewards at once.
    WorldTourManager::ApplyRewardConfig({
        {.star = 0, .reward = {reward(REWARD_TYPE::RESTAURANT, 1)}, .is_reward_rest = 1},
        {.star = 2, .reward = {reward(REWARD_TYPE::GEM, 5)}, .gift_type = 1},
        {.star = 4,
         .reward = {reward(REWARD_TYPE::RESTAURANT, 1), reward(REWARD_TYPE::HEART, 3600)},
         .gift_type = 2,
         .is_reward_rest = 1},
        {.star = 7, .reward = {reward(REWARD_TYPE::RESTAURANT, 1)}, .is_reward_rest = 1},
        {.star = 9, .reward = {reward(REWARD_TYPE::GEM, 50)}, .gift_type = 3},
    });
    DataModel& model = DataManager::GetDataModel();
    DataManager::SetRestaurantLevels(1, 20);
    // The three levels hold 2, 1 and 0 stars, and the total on the next line is their sum, 3. That
    // puts the player past the step at 2 stars and short of the one at 4. The total is stored
    // separately, so a change to one needs a change to the other.
    model.dataWorldTour->SetModelData({.rest_id = 1, .lvl1 = 2, .lvl2 = 1, .lvl3 = 0});
    model.dataWorldTourProgress->SetTotalStars(3);
    WorldTourManager::SetClaimIndex(1);
    // The introduction was seen, and the map's tour lesson after it done.
    model.tutorial->SetInt("world_tour", 1);
    WorldTourManager::SetShowTutIntro();
}

// Restaurant 1, level 2 and tier 2 are written to separate fields and passed again to
// MakeTourRow(), so they must be changed together. The restaurant's gameplay data is loaded before
// the row is made.
void ChooseLevel() {
    GiveTour();
    Gameplay::GameplayDataManager::Instance()->CheckAndLoad(1);
    WorldTourManager::currentRest = 1;
    WorldTourManager::currentLvl = 2;
    WorldTourManager::worldTourLvl = 2;
    WorldTourManager::currentTier = 2;
    WorldTourManager::currentGamePlayDataRow = WorldTourManager::MakeTourRow(1, 2, 2);
}

// The level is set up first and the results are written over it afterwards, so OnSetupLevel()
// can't undo them. The ending is stored before the window opens.
void EndLevel(const char* window, int coins, Gameplay::PREVIOUS_GAMEPLAY_STATE ending) {
    ChooseLevel();
    WorldTourManager::SetPlayWorldTour();
    GameplayManager::CurrentRestaurant = 1;
    GameplayManager::CurrentLevel = 2;
    GameplayManager::CurrentClass = 2;
    Gameplay::GameplayDataManager::Instance()->OnSetupLevel();
    GameplayManager::Coin = coins;
    // Integer division rounds down, so the combo takes what is left and the three parts add up to
    // the total. 240 coins become 168, 48 and 24, and 65 would become 45, 13 and 7.
    GameplayManager::CoinByFood = coins * 7 / 10;
    GameplayManager::CoinByTips = coins * 2 / 10;
    GameplayManager::CoinByCombo = coins - GameplayManager::CoinByFood - GameplayManager::CoinByTips;
    GameplayManager::ServedCusNumber = GameplayManager::ServedFoodNumber = GameplayManager::LikeNumber = 6;
    GameplayManager::PreviousGameplayState = ending;
    PopupManager::Open(window);
}

const drive::Sample kTour(UIConstants::UIWorldTour, [] {
    GiveTour();
    PopupManager::Open(UIConstants::UIWorldTour);
});

const drive::Sample kGoal(UIConstants::UILevelGoalWorldTour, [] {
    ChooseLevel();
    if (const auto goal = PopupManager::Open<UILevelGoalWorldTour>(UIConstants::UILevelGoalWorldTour)) {
        // ChooseLevel() has just made this row, which is why it must run before the window gets
        // it.
        goal->SetData(*WorldTourManager::currentGamePlayDataRow);
    }
});

const drive::Sample kBuyLives(UIConstants::UIBuyHeartWorldTour, [] {
    GiveTour();
    // GiveTour() leaves the hearts alone, so they are emptied here, with the heart time set to 20
    // minutes ago.
    DataManager::GetDataModel().dataWorldTourProgress->SetTotalHearts(0);
    DataManager::GetDataModel().dataWorldTourProgress->SetString(
        "time_heart", DateTime::Now().AddSeconds(-1200).ToString("yyyy/MM/dd HH:mm:ss"));
    PopupManager::Open(UIConstants::UIBuyHeartWorldTour);
});

// Opens without any of the layers above, on whatever tour state is there.
const drive::Sample kLivesWon(UIConstants::UIRewardHeartWorldTour,
                              [] { PopupManager::Open(UIConstants::UIRewardHeartWorldTour); });

const drive::Sample kWin(UIConstants::UIGameWinWorldTour, [] {
    EndLevel(UIConstants::UIGameWinWorldTour, 240, Gameplay::PREVIOUS_GAMEPLAY_STATE::WON);
});

const drive::Sample kLose(UIConstants::UIGameLoseWorldTour, [] {
    EndLevel(UIConstants::UIGameLoseWorldTour, 60, Gameplay::PREVIOUS_GAMEPLAY_STATE::BURNT);
});

}  // namespace
