/*
 * Posts a request for the player's team and stores the team from a successful reply.
 */
#include "social/teams/social_data_manager.h"

#include "server/api/api_handler.h"
#include "social/teams/team_requests.h"

void SocialDataManager::LoadTeamDatas(Action callBack) {
    APIHandler::SendPost(APITeamMe(), [](const std::shared_ptr<APIResultBase>& result) {
        const auto* reply = dynamic_cast<const APITeamMeResult*>(result.get());
        // A failed reply, or one of another type, leaves the previously stored team in place.
        if (reply && reply->IsSucessRequest()) teamData = reply->teamDatas;
    });
    if (callBack) callBack();
}
