#include "data/rules/game_utils.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"

using Gameplay::GameplayManager;

bool GameUtils::IsCompletedLevel(int resId, int levelId) {
    return IsCompletedLevel(resId, levelId, APIItemMapSupport::GetMaxStageRestaurant(resId));
}

bool GameUtils::IsReplayLevel(int resId, int levelId) {
    return IsCompletedLevel(resId, levelId);
}

int GameUtils::GetReplayLevelScore() {
    return GameplayManager::Coin - APILevelSupport::lastLevelPlayedScore;
}
