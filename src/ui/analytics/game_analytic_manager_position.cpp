/*
 * Keeps the trail of visited places and the present scene and window, and reports them as the
 * "STEP" and "POS" properties.
 */
#include "foundation/diagnostics/debug_utils.h"
#include "ui/analytics/game_analytic_manager.h"

void GameAnalyticManager::TrackPosition(std::string_view pos) {
    listPosition.Push(std::string(pos));
    SetUserProperty("STEP", GetListPopupParams());
    DebugUtils::LogError("listPosition : " + GetListPopupParams());
}

void GameAnalyticManager::TrackScene(std::string_view sceneCode) {
    currentScene = sceneCode;
    // The scene joins the trail without sending "STEP"; it goes out with the next TrackPosition.
    listPosition.Push(currentScene);
    // An empty code closes the window of the scene before, so "S2_TA" becomes plain "S3".
    TrackPopup("");
}

void GameAnalyticManager::TrackPopup(std::string_view popupCode) {
    currentPopup = popupCode;
    const std::string position = currentPopup.empty() ? currentScene : currentScene + "_" + currentPopup;
    SetUserProperty("POS", position);
    DebugUtils::LogError("Track POS : " + position);
}

std::string GameAnalyticManager::GetListPopupParams() {
    return Strings::Join(listPosition, "");
}
