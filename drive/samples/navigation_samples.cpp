/*
 * Shows the restaurant list and the window for a newly unlocked restaurant. The list sample writes
 * a half-played map into the save before it opens the window, then scrolls to restaurant 4. The
 * unlock sample writes no progress: it shows the map's top bar and hands the window the reward for
 * restaurant 4.
 */
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "drive/sample.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/navigation/ui_unlock_new_rest.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

using Map = APIItemMapSupport;

// The café done, the deli half way, the seafood shack open but not on the device, the sushi bar still locked.
void PlayHalfTheMap() {
    for (const int restId : {1, 4}) Map::UpdateKeyUnlockForRest(restId);
    // The stages run 2, 3, 1 and repeat, so the finished restaurant shows a mix of results.
    for (int level = 1; level <= 20; ++level) DataManager::SetLevelStage(1, level, level % 3 + 1);
    DataManager::SetRestaurantLevels(1, 20);
    DataManager::SetRestaurantKeys(1, 20);
    DataManager::GetDataRes(1)->SetStars(40);
    Map::SetKeyClaimGiftUnlockRest(1);
    // Nine levels at stage 1 agree with the nine stars set below.
    for (int level = 1; level <= 9; ++level) DataManager::SetLevelStage(4, level, 1);
    DataManager::SetRestaurantLevels(4, 9);
    DataManager::SetRestaurantKeys(4, 9);
    DataManager::GetDataRes(4)->SetStars(9);
    // Restaurant 6 gets its unlock key but no levels, keys or stars.
    Map::UpdateKeyUnlockForRest(6);
}

const drive::Sample kSamples[] = {
    {UIConstants::UINavigation,
     [] {
         PlayHalfTheMap();
         if (const auto list = PopupManager::Open<UINavigation>(UIConstants::UINavigation)) list->ScrollToRest(4);
     }},
    {UIConstants::UIUnlockNewRest,
     [] {
         UITopbarManager::Instance()->ShowTopbarMap();
         if (const auto window = PopupManager::Open<UIUnlockNewRest>(UIConstants::UIUnlockNewRest))
             window->Init(4, Map::GetRewardUnlockRest(4), {}, {});
     }},
};

}  // namespace
