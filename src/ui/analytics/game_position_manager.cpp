/*
 * Keeps its own trail of positions and the present scene and window, and sends them through
 * GameAnalyticManager.
 */
#include "ui/analytics/game_position_manager.h"

#include "foundation/diagnostics/debug_utils.h"
#include "ui/analytics/game_analytic_manager.h"

COMPONENT_FIELDS(GamePositionManager);

void GamePositionManager::TrackPosition(std::string_view pos) {
    listPosition.Push(std::string(pos));
    // "STEP" and "POS" are the same properties that GameAnalyticManager sets from its own trail,
    // so whichever class reports last decides their value.
    GameAnalyticManager::SetUserProperty("STEP", GetStringParams());
}

void GamePositionManager::TrackScene(std::string_view sceneCode) {
    CURRENT_SCENE = sceneCode;
    TrackPopup("");
}

void GamePositionManager::TrackPopup(std::string_view popupCode) {
    CURRENT_POPUP = popupCode;
    const std::string position = CURRENT_POPUP.empty() ? CURRENT_SCENE : CURRENT_SCENE + "_" + CURRENT_POPUP;
    GameAnalyticManager::SetUserProperty("POS", position);
    DebugUtils::Log("Track POS : " + position);
}

std::string GamePositionManager::GetStringParams() const {
    return Strings::Join(listPosition, "");
}
