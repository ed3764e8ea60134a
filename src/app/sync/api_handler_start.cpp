/*
 * Sets two function hooks on APIHandler, which must be filled before anything there calls them.
 */
#include "app/sync/api_handler_start.h"

#include "app/boot/game_manager.h"
#include "server/api/api_handler.h"
#include "social/profile/api_user_trophy_manager.h"

void HandDownRequestsStart() {
    APIHandler::readServerFile = GameManager::ParseRemoteServerFile;
    APIHandler::askFirstRecords = [] { APIUserTrophyManager::GetPlayerTrophy(); };
}
