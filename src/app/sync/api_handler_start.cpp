#include "app/boot/game_manager.h"
#include "data/remote/firebase_controller.h"
#include "server/api/api_constants.h"
#include "server/api/api_handler.h"
#include "social/profile/api_user_trophy_manager.h"

void APIHandler::Start() {
    GameManager::ParseRemoteServerFile();
    APIConstants::InitAPIServerCfg();
    FirebaseController::ParseAPITracking();
    APIUserTrophyManager::GetPlayerTrophy();
}
