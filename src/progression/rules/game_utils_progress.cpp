/*
 * Scores a replay against the earlier result: 120 coins after 100 give 20, and fewer coins give a
 * negative number.
 */
#include "data/rules/game_utils.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_level_support.h"

using Gameplay::GameplayManager;

int GameUtils::GetReplayLevelScore() {
    return GameplayManager::Coin - APILevelSupport::lastLevelPlayedScore;
}
