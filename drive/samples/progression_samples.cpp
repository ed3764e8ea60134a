/*
 * Shows the key and level windows to a player who has just won the first three levels of
 * restaurant 1. WinFirstLevels writes that progress before anything opens, and AfterFirstLevels
 * builds one sample for each popup path.
 */
#include "data/save/data_manager.h"
#include "drive/sample.h"
#include "progression/key_prompts/ui_require_key_level.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr char kLevelSelect[] = "Prefabs/UI/Map/LevelSelect";

void WinFirstLevels() {
    APIItemMapSupport::UpdateKeyUnlockForRest(1);
    // Levels 1, 2 and 3 get stages 3, 2 and 1.
    for (int level = 1; level <= 3; ++level) DataManager::SetLevelStage(1, level, 4 - level);
    DataManager::SetRestaurantLevels(1, 3);
    DataManager::SetRestaurantKeys(1, 3);
    APILevelSupport::GetListLevelRecoment();
}

drive::Sample AfterFirstLevels(const char* path) {
    // The lambda copies only the pointer, so path must point to text that outlives the sample, as
    // a constant does.
    return {path, [path] {
                WinFirstLevels();
                const auto keyWindow = PopupManager::Open<UIRequireKeyLevel>(path);
                // With no UIRequireKeyLevel returned, the window stays as it opened.
                if (keyWindow) keyWindow->Init(APIItemMapSupport::GetRewardByLevel(1, 5));
            }};
}

const drive::Sample kSamples[] = {
    AfterFirstLevels(UIConstants::UIRequireKeyLevel),
    AfterFirstLevels(UIConstants::UIRequireKeyRestaurant),
    AfterFirstLevels(UIConstants::UIPopupSelectLevel),
    AfterFirstLevels(UIConstants::UIPopupReplayLevel),
    {kLevelSelect,
     [] {
         WinFirstLevels();
         // Level select is placed under the popup canvas by hand, not opened as a popup.
         Templates::Instantiate(kLevelSelect, PopupManager::Instance()->uiCanvas->node());
     }},
};

}  // namespace
