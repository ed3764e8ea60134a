/*
 * Posts each report as a request built from its arguments. Nothing is returned, so the caller does
 * not learn from these calls whether a report arrived.
 */
#include "ui/facade/game_hub_view.h"

#include "server/api/api_handler.h"
#include "server/player/player_requests.h"

void GameHubView::SendAPIUserQuitGame(int rest_id, const std::string& lvlFormat) {
    APIHandler::SendPost(APIUserQuitGame(rest_id, lvlFormat));
}

void GameHubView::SendAPIUserLastLevel(int rest_id, const std::string& lvlFormat) {
    APIHandler::SendPost(APIUserLastLevel(rest_id, lvlFormat));
}

void GameHubView::SendAPIUserJoinNewsletter(const std::string& userName, const std::string& email) {
    APIHandler::SendPost(APIUserJoinNewsletter(userName, email));
}
